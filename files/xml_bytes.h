// SPDX-License-Identifier: MIT
// A reader of XML held in memory that takes it a piece at a time. Given a whole QByteArray,
// QXmlStreamReader decodes all of it at once into a text twice its size; from a device it decodes
// what it reads as it goes, which reads a workbook's megabytes of XML in half the time.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

namespace statistika::files {

class XmlReader : public QXmlStreamReader {
 public:
  // bytes must outlive the reader.
  explicit XmlReader(const QByteArray& bytes) {
    device_.setData(bytes);
    device_.open(QIODevice::ReadOnly);
    setDevice(&device_);
  }
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

 private:
  QBuffer device_;
};

}  // namespace statistika::files
