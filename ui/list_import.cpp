// SPDX-License-Identifier: MIT
#include "ui/list_import.h"

#include <QFileInfo>

#include "core/number_text.h"
#include "files/list_source.h"
#include "files/table_columns.h"
#include "files/text_list.h"
#include "ui/import_messages.h"
#include "ui/message_boxes.h"
#include "ui/table_choice.h"

namespace statistika::ui {

namespace {

const char* NotDone(ListArrival arrival) {
  return arrival == ListArrival::Opened ? files::kListNotOpened : files::kNothingAdded;
}

// The list a column's or a row's reading gives, or nothing after the warning that refuses it.
std::optional<ImportedList> TakenList(const files::Table& table, files::TableShape shape,
                                      bool ofSeveral, const files::ColumnReading& read,
                                      int freePlaces, ListArrival arrival) {
  // A refusal ends here for texts and sheets alike, so callers pass the empty result on without a
  // box of their own.
  if (read.outcome != files::ColumnReading::Outcome::Read) {
    ShowWarningBox(ColumnRefusal(table, read, freePlaces, NotDone(arrival)));
    return std::nullopt;
  }
  const bool sheet = table.source == files::Table::Source::Sheet;
  // A column of several is named in the note; so is a sheet's, which the file holds beside more.
  const bool column = shape.kind != files::TableShape::Kind::Row;
  // A text with a single column stays unnamed, while the second of three columns, or a sheet's
  // only one, gets a name. A row never does, and its shape.column is not used.
  const bool named = column && (ofSeveral || table.columnCount > 1 || sheet);
  QString name;
  if (named) {
    // shape.column is an index into the table; columnNumbers gives the number to show for it, used
    // when the column has no heading.
    const int number = table.columnNumbers[static_cast<std::size_t>(shape.column)];
    name = read.heading.empty() ? QString::fromStdString(core::IntToStr(number))
                                : QStringLiteral("„%1“").arg(QString::fromStdString(read.heading));
  }
  // A row taken from a sheet has no name but still counts as fromTable, hence the separate test of
  // sheet.
  return ImportedList{read.values, read.heading, named || sheet,
                      TakenNote(name, read, arrival == ListArrival::Opened)};
}

// Reads the chosen row or column against freePlaces, so a choice made in the dialog can still be
// refused, with the warning that TakenList shows.
std::optional<ImportedList> TakeChoice(const TableChoice& choice, int freePlaces,
                                       ListArrival arrival) {
  const files::Table& table = choice.table;
  const files::ColumnReading read =
      choice.shape.kind == files::TableShape::Kind::Row
          ? files::ReadTableRow(table, freePlaces)
          : files::ReadTableColumn(table, choice.shape.column, freePlaces);
  return TakenList(table, choice.shape, choice.ofSeveral, read, freePlaces, arrival);
}

}  // namespace

// Goes from the least asking to the most: a text whose shape is clear is taken at once, and only
// the outcome Choose opens the dialog. The text is viewed, not copied, so the caller keeps it
// alive until the return.
std::optional<ImportedList> ImportListText(QWidget* parent, std::string_view utf8, int freePlaces,
                                           ListArrival arrival, bool csvFile) {
  const files::TextListReading read = files::ReadTextList(utf8, csvFile, freePlaces);
  switch (read.outcome) {
    case files::TextListReading::Outcome::Taken:
      return TakenList(read.text.table, read.shape, false, read.reading, freePlaces, arrival);
    case files::TextListReading::Outcome::Empty:
      // An empty list is a result, not a refusal: it comes back without a box and with its
      // heading, so callers must tell empty values from nothing returned.
      return ImportedList{{}, read.reading.heading, false, {}};
    case files::TextListReading::Outcome::Unequal:
      ShowWarningBox(RefusalText(UnequalRowsReason(*read.text.unequal), NotDone(arrival)));
      return std::nullopt;
    case files::TextListReading::Outcome::Choose:
      break;
  }
  const std::optional<TableChoice> choice =
      ChooseTextColumn(parent, utf8, read.guess.dialect, read.guess.ambiguous, freePlaces);
  // Without a choice the import ends with no box from here.
  if (!choice) return std::nullopt;
  return TakeChoice(*choice, freePlaces, arrival);
}

std::optional<ImportedList> ImportListFile(QWidget* parent, const QString& path, int freePlaces,
                                           ListArrival arrival) {
  // The ending that fits arrival is passed in here, so the messages of source are shown below as
  // they stand.
  files::ListSource source = files::ReadListSource(path, NotDone(arrival));
  switch (source.outcome) {
    case files::ListSource::Outcome::Text:
      // The view points into source, which lives until this call returns. The suffix is compared
      // without case, so "DATA.CSV" also counts as a .csv file.
      return ImportListText(parent, std::string_view(source.text.constData(), source.text.size()),
                            freePlaces, arrival,
                            path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive));
    case files::ListSource::Outcome::Workbook: {
      const std::optional<TableChoice> choice = ChooseSheetColumn(
          parent, std::move(source.sheets), QFileInfo(path).fileName(), freePlaces);
      if (!choice) return std::nullopt;
      return TakeChoice(*choice, freePlaces, arrival);
    }
    case files::ListSource::Outcome::Unreadable:
      ShowErrorBox(source.message);
      break;
    case files::ListSource::Outcome::Refused:
      ShowWarningBox(source.message);
      break;
  }
  return std::nullopt;
}

}  // namespace statistika::ui
