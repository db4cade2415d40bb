// SPDX-License-Identifier: MIT
#include "files/xml_bytes.h"

#include <algorithm>
#include <cstring>

namespace statistika::files {

PiecesDevice::PiecesDevice(std::vector<QByteArrayView> pieces) : pieces_(std::move(pieces)) {
  for (const QByteArrayView piece : pieces_) size_ += piece.size();
}

qint64 PiecesDevice::readData(char* data, qint64 maxSize) {
  // Opened unbuffered, the device's position is where this read starts.
  qint64 skip = pos();
  qint64 copied = 0;
  for (const QByteArrayView piece : pieces_) {
    if (copied == maxSize) break;
    // With pieces of 5 and 3 bytes and position 6, the first is passed over, skip becomes 1 and
    // copying starts at the second's byte 1. Empty pieces are passed over too.
    if (skip >= piece.size()) {
      skip -= piece.size();
      continue;
    }
    const qint64 count = std::min(piece.size() - skip, maxSize - copied);
    std::memcpy(data + copied, piece.data() + skip, static_cast<std::size_t>(count));
    copied += count;
    skip = 0;
  }
  return copied;
}

XmlReader::XmlReader(std::vector<QByteArrayView> pieces) : device_(std::move(pieces)) {
  device_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  // The base class is constructed before device_, so the device is attached here, once open, not
  // through the base's constructor.
  setDevice(&device_);
}

}  // namespace statistika::files
