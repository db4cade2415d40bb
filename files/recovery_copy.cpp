// SPDX-License-Identifier: MIT
#include "files/recovery_copy.h"

#include <QFile>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include "core/item_list.h"
#include "core/number_text.h"
#include "files/system_error_text.h"
#include "files/whole_file.h"

namespace statistika::files {

namespace {

// Writes a list as a line-based text and reads it back strictly. RecoveryCopyText puts out the
// format line, the file, a table line where it applies, the heading, the position, the time of
// change, the count and then one item per line. ReadRecoveryCopyText takes them in that same order
// through Lines and gives up at the first that does not fit, so the two must change together.
// WriteRecoveryCopy and ReadRecoveryCopy carry that text to and from a file.
constexpr std::string_view kFormatLine = "Statistika – obnovovací kopie seznamu, verze 1";
constexpr std::string_view kFileKey = "soubor ";
constexpr std::string_view kTableLine = "tabulka ano";
constexpr std::string_view kHeadingKey = "nadpis ";
constexpr std::string_view kPositionKey = "pozice ";
constexpr std::string_view kChangedKey = "změna ";
constexpr std::string_view kCountKey = "položky ";
// "-2.2250738585072014e-308" is the longest a double's shortest digits get.
constexpr std::size_t kLongestNumber = 24;

// Each item with the shortest digits that read back to the same double, "." as its point: the
// same under any regional settings, and safe in the writer's thread.
void AppendItemLines(std::string& text, std::span<const double> items) {
  // Reserves 25 bytes an item, the longest number and its LF, so the loop does not have to grow
  // the string.
  text.reserve(text.size() + items.size() * (kLongestNumber + 1));
  for (const double item : items) {
    char digits[kLongestNumber + 8];
    // The buffer of 32 bytes is larger than the longest result, so to_chars cannot run out of room
    // and only its end pointer is used.
    text.append(digits, std::to_chars(digits, digits + sizeof digits, item).ptr);
    text += '\n';
  }
}

// Keeps a value on one line, since Lines splits at LF. The backslash is doubled as well, or a
// backslash followed by the letter n in a file name would come back as a line break.
std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Undoes Escaped. A backslash at the very end, or before anything but a backslash or n, cannot
// come from Escaped and gives nothing.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    if (text[i] == '\\') {
      plain += '\\';
    } else if (text[i] == 'n') {
      plain += '\n';
    } else {
      return std::nullopt;
    }
  }
  return plain;
}

// Accepts 0 to ItemList::kCapacity, digits only: the unsigned type makes from_chars refuse a minus
// sign, and the comparison of end refuses leftovers, as in "12x".
std::optional<int> Count(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      value > static_cast<unsigned>(core::ItemList::kCapacity)) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// The whole line must be one number. from_chars also understands "inf" and "nan", which isfinite
// turns away.
std::optional<double> Item(std::string_view digits) {
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

QString LineText(int line) { return QString::fromStdString(core::IntToStr(line)); }

// The text line by line, each ending in LF.
class Lines {
 public:
  // Only a view is kept: the text must outlive this object and the lines it returns.
  explicit Lines(std::string_view text) : rest_(text) {}

  // The next line without its LF; none at the end of the text or for a last line without LF.
  std::optional<std::string_view> Next() {
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) {
      // number_ stays at the last line that was read; Damage adds 1 to name the line that was
      // wanted.
      ended_ = true;
      return std::nullopt;
    }
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    ++number_;
    return line;
  }
  // Whether the next line is the given one, which is then read; otherwise nothing is read.
  bool NextIs(std::string_view line) {
    // The size test demands a character after the line, which keeps the index in range; that
    // character must be LF, so a longer line with the same beginning does not match.
    if (rest_.size() <= line.size() || !rest_.starts_with(line) || rest_[line.size()] != '\n') {
      return false;
    }
    Next();
    return true;
  }
  // The value after the key on the next line.
  std::optional<std::string_view> Value(std::string_view key) {
    // The line is consumed even when its key is wrong, so that Damage names this very line.
    const std::optional<std::string_view> line = Next();
    if (!line || !line->starts_with(key)) return std::nullopt;
    return line->substr(key.size());
  }
  bool AtEnd() const { return rest_.empty(); }
  // The number of the line read last, or of the line that could not be read.
  int Number() const { return number_; }
  // Why the text is no copy, at the line just read or not found.
  QString Damage() const {
    if (ended_) {
      return QStringLiteral("končí předčasně, na řádku %1").arg(LineText(number_ + 1));
    }
    return QStringLiteral("řádek %1 je poškozený").arg(LineText(number_));
  }

 private:
  std::string_view rest_;
  int number_ = 0;
  bool ended_ = false;  // a line was wanted where the text had none
};

bool IsUtf8(std::string_view text) {
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  // The conversion to QString is what runs the decoder; hasError has nothing to report before it.
  [[maybe_unused]] const QString decoded = decode(QByteArrayView(text.data(), std::ssize(text)));
  return !decode.hasError();
}

RecoveryCopyReading Damaged(QString damage) { return {false, {}, std::move(damage)}; }

}  // namespace

std::string RecoveryCopyText(const RecoveryCopy& copy) {
  std::string text;
  text += kFormatLine;
  text += '\n';
  text += kFileKey;
  text += Escaped(QFile::encodeName(copy.file).toStdString());
  text += '\n';
  // The line is written only for a table; the reader takes its absence as false.
  if (copy.fromTable) {
    text += kTableLine;
    text += '\n';
  }
  text += kHeadingKey;
  text += Escaped(copy.heading);
  text += '\n';
  text += kPositionKey;
  text += core::IntToStr(copy.position);
  text += '\n';
  text += kChangedKey;
  text += copy.changed.toUTC().toString(Qt::ISODateWithMs).toStdString();
  text += '\n';
  text += kCountKey;
  text += core::IntToStr(std::ssize(copy.items));
  text += '\n';
  AppendItemLines(text, copy.items);
  return text;
}

RecoveryCopyReading ReadRecoveryCopyText(std::string_view utf8) {
  Lines lines(utf8);
  // A missing line also differs from kFormatLine, so an empty text is an unknown format. This
  // comes before the UTF-8 check, so a foreign file is reported by its format, not its encoding.
  if (lines.Next() != kFormatLine) return Damaged(QStringLiteral("neznámý formát"));
  if (!IsUtf8(utf8)) return Damaged(QStringLiteral("není text v kódování UTF-8"));
  RecoveryCopy copy;
  const std::optional<std::string_view> file = lines.Value(kFileKey);
  const std::optional<std::string> fileName = file ? Unescaped(*file) : std::nullopt;
  if (!fileName) return Damaged(lines.Damage());
  copy.file = QFile::decodeName(QByteArray::fromStdString(*fileName));
  copy.fromTable = lines.NextIs(kTableLine);
  // Only a list that came from a file came from a table.
  if (copy.fromTable && copy.file.isEmpty()) return Damaged(lines.Damage());

  const std::optional<std::string_view> heading = lines.Value(kHeadingKey);
  std::optional<std::string> headingText = heading ? Unescaped(*heading) : std::nullopt;
  if (!headingText) return Damaged(lines.Damage());
  copy.heading = std::move(*headingText);

  const std::optional<std::string_view> position = lines.Value(kPositionKey);
  const std::optional<int> positionNumber = position ? Count(*position) : std::nullopt;
  if (!positionNumber) return Damaged(lines.Damage());
  // The position can be judged only once the count is known, and by then Number has moved on two
  // lines.
  const int positionLine = lines.Number();
  copy.position = *positionNumber;

  const std::optional<std::string_view> changed = lines.Value(kChangedKey);
  if (!changed) return Damaged(lines.Damage());
  const QString changedText = QString::fromUtf8(changed->data(), std::ssize(*changed));
  copy.changed = QDateTime::fromString(changedText, Qt::ISODateWithMs);
  // Parsing alone would let other spellings of a time through. The value must be in UTC and give
  // the same text when formatted again, which is the form RecoveryCopyText writes.
  if (!copy.changed.isValid() || copy.changed.timeSpec() != Qt::UTC ||
      copy.changed.toString(Qt::ISODateWithMs) != changedText) {
    return Damaged(lines.Damage());
  }

  const std::optional<std::string_view> count = lines.Value(kCountKey);
  const std::optional<int> itemCount = count ? Count(*count) : std::nullopt;
  if (!itemCount) return Damaged(lines.Damage());
  // Positions start at 1, and 0 belongs to an empty list alone: with 5 items, 1 to 5 fit, while 0
  // and 6 do not.
  const bool positionFits =
      *itemCount == 0 ? copy.position == 0 : copy.position >= 1 && copy.position <= *itemCount;
  if (!positionFits) {
    return Damaged(QStringLiteral("řádek %1 je poškozený").arg(LineText(positionLine)));
  }

  // Count has capped the number at ItemList::kCapacity, so a damaged count cannot demand more
  // memory than a full list.
  copy.items.reserve(static_cast<std::size_t>(*itemCount));
  for (int k = 0; k < *itemCount; ++k) {
    const std::optional<std::string_view> line = lines.Next();
    const std::optional<double> item = line ? Item(*line) : std::nullopt;
    if (!item) return Damaged(lines.Damage());
    copy.items.push_back(*item);
  }
  // Anything after the last item is damage, even a single empty line: a count lower than the items
  // present must not drop the rest silently.
  if (!lines.AtEnd()) {
    return Damaged(QStringLiteral("za poslední položkou pokračuje řádkem %1")
                       .arg(LineText(lines.Number() + 1)));
  }
  return {true, std::move(copy), {}};
}

QString WriteRecoveryCopy(const QString& path, const RecoveryCopy& copy) {
  const std::string text = RecoveryCopyText(copy);
  return WriteWholeFile(path, QByteArrayView(text.data(), std::ssize(text)));
}

// Only a system failure is Unreadable. A folder, a file that is not regular, one beyond
// kMaxRecoveryCopyBytes and a text that does not parse are all Damaged, each with its reason.
LeftCopy ReadRecoveryCopy(const QString& path) {
  const FileContents file = ReadRegularFile(path, kMaxRecoveryCopyBytes);
  const auto damaged = [](const QString& reason) {
    return LeftCopy{LeftCopy::Outcome::Damaged, {}, reason};
  };
  switch (file.failure) {
    case FileContents::Failure::None:
      break;
    case FileContents::Failure::System:
      return {LeftCopy::Outcome::Unreadable, {}, SystemErrorText(file.error)};
    case FileContents::Failure::Directory:
      return damaged(QStringLiteral("je to složka"));
    case FileContents::Failure::NotRegular:
      return damaged(QString::fromUtf8(kNotRegularFile));
    case FileContents::Failure::TooLarge:
      return damaged(QStringLiteral("je větší než kterákoli kopie"));
  }
  RecoveryCopyReading reading =
      ReadRecoveryCopyText(std::string_view(file.bytes.constData(), file.bytes.size()));
  if (!reading.read) return damaged(reading.damage);
  return {LeftCopy::Outcome::Read, std::move(reading.copy), {}};
}

}  // namespace statistika::files
