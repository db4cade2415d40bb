// SPDX-License-Identifier: MIT
#include "ui/list_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>

#include "ui/regular_file.h"

namespace statistika::ui {

namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

DroppedFile Unreadable(const QString& message) {
  return {DroppedFile::Outcome::Unreadable, {}, message};
}

DroppedFile CannotRead(const QString& path, int error) {
  // Both places are filled by one call of arg, so a file name that itself contains "%2" is not
  // mistaken for the place of the error text.
  return Unreadable(QStringLiteral("Soubor %1 nelze přečíst (%2), nic nebylo přidáno.")
                        .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(error))));
}

bool IsUtf8Text(const QByteArray& bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The byte is compared unsigned: "č" is 0xC4 0x8D, which as a signed char would be negative
    // and count as a control character.
    if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
  }
  // Stateless makes a sequence cut off at the end of the bytes an error, where a decoder with
  // state would wait for the rest.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  // The decoder works only when its result is turned into a QString, so this unused text has to be
  // made before hasError is asked.
  [[maybe_unused]] const QString text = decode(bytes);
  return !decode.hasError();
}

}  // namespace

DroppedFile ReadDroppedFile(const QString& path) {
  const FileContents file = ReadRegularFile(path, kMaxListFileBytes);
  switch (file.failure) {
    case FileContents::Failure::None:
      break;
    case FileContents::Failure::System:
      return CannotRead(path, file.error);
    case FileContents::Failure::Directory:
      return Unreadable(
          QStringLiteral("%1 je složka, ne textový soubor, nic nebylo přidáno.").arg(Quoted(path)));
    case FileContents::Failure::NotRegular:
      return Unreadable(
          QStringLiteral("%1 není obyčejný soubor, nic nebylo přidáno.").arg(Quoted(path)));
    case FileContents::Failure::TooLarge:
      // The limit is written out in the message and has to change together with kMaxListFileBytes.
      return Unreadable(
          QStringLiteral("Soubor %1 je větší než 16 MiB, nic nebylo přidáno.").arg(Quoted(path)));
  }
  if (!IsUtf8Text(file.bytes)) {
    return {DroppedFile::Outcome::NotText,
            {},
            QStringLiteral("POZOR, soubor %1 není text v kódování UTF-8, nic nebylo přidáno.")
                .arg(Quoted(path))};
  }
  // The bytes go on undecoded, just as they were read.
  return {DroppedFile::Outcome::Text, file.bytes, {}};
}

}  // namespace statistika::ui
