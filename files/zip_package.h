// SPDX-License-Identifier: MIT
// The entries of a zip file held in memory (an OpenDocument or an Office Open XML package), read
// through QuaZip with a limit on all they unpack to: a small file that would unpack to gigabytes
// (a zip bomb) is stopped while it inflates, whatever its headers claim.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

class QuaZip;

namespace statistika::files {

class ZipPackage {
 public:
  // bytes must outlive the package. maxUnpacked bounds the bytes of all entries read together.
  ZipPackage(const QByteArray& bytes, qint64 maxUnpacked);
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;
  ~ZipPackage();

  // Whether the zip's directory could be read.
  bool IsOpen() const { return open_; }
  bool Has(const QString& name) const;

  enum class Entry {
    Read,       // contents: the entry's bytes, checked against its CRC
    Missing,    // no entry of that name (names are matched without regard to case)
    Damaged,    // a compression method QuaZip cannot read, broken data, a wrong CRC
    Encrypted,  // the zip's own encryption
    TooLarge,   // the entries read would unpack to more than maxUnpacked
    Stopped,    // the one taking the pieces wanted no more
  };
  Entry Read(const QString& name, QByteArray& contents);
  // The entry's bytes a piece at a time, as they are inflated, to take, which returns whether it
  // wants more. The CRC is checked once all are taken.
  Entry Read(const QString& name, const std::function<bool(QByteArrayView piece)>& take);

 private:
  QBuffer device_;
  std::unique_ptr<QuaZip> zip_;
  bool open_ = false;
  qint64 left_;  // of maxUnpacked
};

}  // namespace statistika::files
