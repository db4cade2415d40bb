// SPDX-License-Identifier: MIT
#include "files/zip_package.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <sys/mman.h>

#include <cstdint>

namespace statistika::files {

namespace {

// The piece inflated at a time.
constexpr qint64 kPieceBytes = 64 * 1024;
// The general purpose flag of an entry encrypted by the zip's own scheme.
constexpr quint16 kEncryptedFlag = 0x0001;

// Huge pages for the whole 2 MiB pages inside a large buffer not yet written: its megabytes are
// then taken from the system a few pieces at a time instead of in thousands of 4 KiB pages, each
// of which costs a fault. Only advice: where the system has no huge pages it changes nothing.
void AdviseHugePages(char* data, qsizetype size) {
  constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
  if (size < static_cast<qsizetype>(2 * kHugePage)) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + static_cast<std::uintptr_t>(size)) & ~(kHugePage - 1);
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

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
  if (!open_ || !zip_->setCurrentFile(name, QuaZip::csInsensitive)) return Entry::Missing;
  QuaZipFileInfo64 info;
  if (!zip_->getCurrentFileInfo(&info)) return Entry::Damaged;
  if ((info.flags & kEncryptedFlag) != 0) return Entry::Encrypted;
  // The size the header claims may be a lie: the inflating below is limited on its own.
  if (info.uncompressedSize > static_cast<quint64>(left_)) return Entry::TooLarge;

  QuaZipFile file(zip_.get());
  if (!file.open(QIODevice::ReadOnly)) return Entry::Damaged;
  contents.reserve(static_cast<qsizetype>(info.uncompressedSize));
  AdviseHugePages(contents.data(), contents.capacity());
  char piece[kPieceBytes];
  for (;;) {
    const qint64 got = file.read(piece, kPieceBytes);
    if (got < 0) return Entry::Damaged;
    if (got == 0) break;
    if (got > left_) return Entry::TooLarge;
    left_ -= got;
    contents.append(piece, static_cast<qsizetype>(got));
  }
  // Closing checks the CRC of all that was read.
  file.close();
  if (file.getZipError() != UNZ_OK) return Entry::Damaged;
  return Entry::Read;
}

}  // namespace statistika::files
