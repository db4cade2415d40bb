// SPDX-License-Identifier: MIT
#include "files/zip_package.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace statistika::files {

namespace {

// The piece inflated at a time.
constexpr qint64 kPieceBytes = 64 * 1024;
// The general purpose flag of an entry encrypted by the zip's own scheme.
constexpr quint16 kEncryptedFlag = 0x0001;

}  // namespace

ZipPackage::ZipPackage(const QByteArray& bytes, qint64 maxUnpacked)
    : zip_(std::make_unique<QuaZip>(&device_)), left_(maxUnpacked) {
  device_.setData(bytes);
  open_ = zip_->open(QuaZip::mdUnzip);
}

ZipPackage::~ZipPackage() = default;

bool ZipPackage::Has(const QString& name) const {
  return open_ && zip_->setCurrentFile(name, QuaZip::csInsensitive);
}

ZipPackage::Entry ZipPackage::Read(const QString& name, QByteArray& contents) {
  contents.clear();
  return Read(name, [&contents](QByteArrayView piece) {
    contents.append(piece);
    return true;
  });
}

ZipPackage::Entry ZipPackage::Read(const QString& name,
                                   const std::function<bool(QByteArrayView piece)>& take) {
  if (!open_ || !zip_->setCurrentFile(name, QuaZip::csInsensitive)) return Entry::Missing;
  QuaZipFileInfo64 info;
  if (!zip_->getCurrentFileInfo(&info)) return Entry::Damaged;
  if ((info.flags & kEncryptedFlag) != 0) return Entry::Encrypted;
  // The size the header claims may be a lie: the inflating below is limited on its own.
  if (info.uncompressedSize > static_cast<quint64>(left_)) return Entry::TooLarge;

  QuaZipFile file(zip_.get());
  if (!file.open(QIODevice::ReadOnly)) return Entry::Damaged;
  char piece[kPieceBytes];
  for (;;) {
    const qint64 got = file.read(piece, kPieceBytes);
    if (got < 0) return Entry::Damaged;
    if (got == 0) break;
    if (got > left_) return Entry::TooLarge;
    left_ -= got;
    if (!take(QByteArrayView(piece, static_cast<qsizetype>(got)))) return Entry::Stopped;
  }
  // Closing checks the CRC of all that was read.
  file.close();
  if (file.getZipError() != UNZ_OK) return Entry::Damaged;
  return Entry::Read;
}

}  // namespace statistika::files
