// SPDX-License-Identifier: MIT
// A reader of XML held in memory that takes it a piece at a time. Given a whole QByteArray,
// QXmlStreamReader decodes all of it at once into a text twice its size; from a device it decodes
// what it reads as it goes, which reads a workbook's megabytes of XML in half the time. The XML
// may lie in several pieces, read one after the other without being copied together.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QXmlStreamReader>
#include <vector>

namespace statistika::files {

// The bytes of pieces held elsewhere, read one after the other.
class PiecesDevice : public QIODevice {
 public:
  explicit PiecesDevice(std::vector<QByteArrayView> pieces);
  qint64 size() const override { return size_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* /*data*/, qint64 /*maxSize*/) override { return -1; }

 private:
  std::vector<QByteArrayView> pieces_;
  qint64 size_ = 0;
};

class XmlReader : public QXmlStreamReader {
 public:
  // The pieces' bytes must outlive the reader.
  explicit XmlReader(const QByteArray& bytes) : XmlReader(std::vector<QByteArrayView>{bytes}) {}
  explicit XmlReader(std::vector<QByteArrayView> pieces);
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

 private:
  PiecesDevice device_;
};

}  // namespace statistika::files
