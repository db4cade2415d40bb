// SPDX-License-Identifier: MIT
#include "files/list_file.h"

#include <QDir>
#include <QStringDecoder>

#include "core/number_text.h"
#include "files/system_error_text.h"

namespace statistika::files {

namespace {

// Turns a path into a DroppedFile: ReadRegularFile fetches at most maxBytes, a failure becomes an
// Unreadable message, and bytes that do arrive must then pass IsUtf8Text or the outcome is
// NotText. Each message names the file through Quoted and closes with NotDoneEnding. Accepted
// bytes are handed on as they were read, a byte-order mark included.
QString Quoted(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

DroppedFile Unreadable(const QString& message) {
  return {DroppedFile::Outcome::Unreadable, {}, message};
}

DroppedFile CannotRead(const QString& path, int error, const char* notDone) {
  return Unreadable(
      QStringLiteral("Soubor %1 nelze přečíst (%2)").arg(Quoted(path), SystemErrorText(error)) +
      NotDoneEnding(notDone));
}

// A size as the messages name it: in MiB when it is a whole number of them.
QString SizeText(qint64 bytes) {
  const auto decimal = [](qint64 n) { return QString::fromStdString(core::IntToStr(n)); };
  // A limit of 16 * kBytesPerMiB reads "16 MiB"; one byte more would be given as a plain count of
  // bytes.
  if (bytes % kBytesPerMiB == 0) return decimal(bytes / kBytesPerMiB) + QStringLiteral(" MiB");
  return decimal(bytes) + QStringLiteral(" B");
}

bool IsUtf8Text(const QByteArray& bytes) {
  for (const char c : bytes) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast every multi-byte
    // UTF-8 character would count as a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
  }
  // Stateless makes a character cut off at the end of the bytes an error instead of a state kept
  // for a next call.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  // The decoder works only when its result is converted to a QString, so hasError needs this
  // otherwise unused text first.
  [[maybe_unused]] const QString text = decode(bytes);
  return !decode.hasError();
}

}  // namespace

DroppedFile ReadDroppedFile(const QString& path, qint64 maxBytes, const char* notDone) {
  const FileContents file = ReadRegularFile(path, maxBytes);
  switch (file.failure) {
    case FileContents::Failure::None:
      break;
    case FileContents::Failure::System:
      return CannotRead(path, file.error, notDone);
    case FileContents::Failure::Directory:
      return Unreadable(QStringLiteral("%1 je složka, ne textový soubor").arg(Quoted(path)) +
                        NotDoneEnding(notDone));
    case FileContents::Failure::NotRegular:
      return Unreadable(QStringLiteral("%1 není obyčejný soubor").arg(Quoted(path)) +
                        NotDoneEnding(notDone));
    case FileContents::Failure::TooLarge:
      return Unreadable(
          QStringLiteral("Soubor %1 je větší než %2").arg(Quoted(path), SizeText(maxBytes)) +
          NotDoneEnding(notDone));
  }
  if (!IsUtf8Text(file.bytes)) {
    return {DroppedFile::Outcome::NotText,
            {},
            QStringLiteral("POZOR, soubor %1 není text v kódování UTF-8").arg(Quoted(path)) +
                NotDoneEnding(notDone)};
  }
  return {DroppedFile::Outcome::Text, file.bytes, {}};
}

}  // namespace statistika::files
