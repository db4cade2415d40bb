// SPDX-License-Identifier: MIT
#include "ui/list_import.h"

#include <QFileInfo>

#include "files/list_source.h"
#include "files/table_columns.h"
#include "files/table_text.h"
#include "files/table_warnings.h"
#include "ui/list_reading_boxes.h"
#include "ui/message_boxes.h"
#include "ui/table_choice.h"

namespace statistika::ui {

namespace {

const char* NotDone(ListArrival arrival) {
  return arrival == ListArrival::Opened ? files::kListNotOpened : files::kNothingAdded;
}

std::optional<ImportedList> ImportTables(QWidget* parent, const std::vector<files::Table>& tables,
                                         const QString& source, int freePlaces,
                                         ListArrival arrival) {
  const std::optional<TableChoice> choice = ChooseTableColumn(parent, tables, source);
  if (!choice) return std::nullopt;
  const files::Table& table = tables[static_cast<std::size_t>(choice->table)];
  files::TableReading read;
  switch (choice->shape.kind) {
    case files::TableShape::Kind::Column:
    case files::TableShape::Kind::Choice:
      read = files::ReadTableColumn(table, choice->shape.column, freePlaces, NotDone(arrival));
      break;
    case files::TableShape::Kind::Row:
      read = files::ReadTableRow(table, freePlaces, NotDone(arrival));
      break;
    case files::TableShape::Kind::Empty:
      read.warning = files::NoCellBelowHeadingText(table, NotDone(arrival));
      break;
  }
  if (!read.warning.isEmpty()) {
    ShowWarningBox(read.warning);
    return std::nullopt;
  }
  ImportedList list{
      std::move(read.list.values),
      std::move(read.list.heading),
      tables.size() > 1 || table.source == files::Table::Source::Sheet || table.columnCount > 1,
      {}};
  if (read.emptyCells > 0) {
    list.note = files::TakenColumnText(
        QString::fromStdString(list.heading),
        table.columnNumbers[static_cast<std::size_t>(choice->shape.column)],
        static_cast<int>(list.values.size()), read.emptyCells, arrival == ListArrival::Opened);
  }
  return list;
}

}  // namespace

std::optional<ImportedList> ImportListText(QWidget* parent, std::string_view utf8, int freePlaces,
                                           ListArrival arrival) {
  if (std::optional<files::Table> table = files::ReadTextTable(utf8)) {
    std::vector<files::Table> tables;
    tables.push_back(std::move(*table));
    return ImportTables(parent, tables, {}, freePlaces, arrival);
  }
  std::optional<files::ListText> read = ReadListTextOrWarn(utf8, freePlaces, NotDone(arrival));
  if (!read) return std::nullopt;
  return ImportedList{std::move(read->values), std::move(read->heading), false, {}};
}

std::optional<ImportedList> ImportListFile(QWidget* parent, const QString& path, int freePlaces,
                                           ListArrival arrival) {
  files::ListSource source = files::ReadListSource(path, NotDone(arrival));
  switch (source.outcome) {
    case files::ListSource::Outcome::Text:
      return ImportListText(parent, std::string_view(source.text.constData(), source.text.size()),
                            freePlaces, arrival);
    case files::ListSource::Outcome::Workbook:
      return ImportTables(parent, source.sheets, QFileInfo(path).fileName(), freePlaces, arrival);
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
