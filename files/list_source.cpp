// SPDX-License-Identifier: MIT
#include "files/list_source.h"

#include "files/list_file.h"
#include "files/regular_file.h"
#include "files/workbook_file.h"

namespace statistika::files {

// Decides whether a path holds a workbook or a text and reads it as such. The raw bytes come first
// because IsWorkbookFile is given them along with the path. Whatever is not taken as a workbook, a
// failed read included, goes to ReadDroppedFile, which reads the path again and words the message.
ListSource ReadListSource(const QString& path, const char* notDone) {
  // A file that cannot be read at all is told about as a text file is.
  const FileContents raw = ReadRegularFile(path, kMaxListFileBytes);
  if (raw.failure == FileContents::Failure::None && IsWorkbookFile(path, raw.bytes)) {
    WorkbookReading workbook = ReadWorkbook(path, raw.bytes, notDone);
    if (!workbook.warning.isEmpty())
      return {ListSource::Outcome::Refused, {}, {}, workbook.warning};
    return {ListSource::Outcome::Workbook, {}, std::move(workbook.sheets), {}};
  }
  DroppedFile file = ReadDroppedFile(path, kMaxListFileBytes, notDone);
  switch (file.outcome) {
    case DroppedFile::Outcome::Text:
      return {ListSource::Outcome::Text, std::move(file.text), {}, {}};
    case DroppedFile::Outcome::Unreadable:
      return {ListSource::Outcome::Unreadable, {}, {}, file.message};
    case DroppedFile::Outcome::NotText:
      break;
  }
  // Only NotText gets here: the file could be read, so it is Refused with a warning, not
  // Unreadable.
  return {ListSource::Outcome::Refused, {}, {}, file.message};
}

}  // namespace statistika::files
