// SPDX-License-Identifier: MIT
// The dialog «Vyberte sloupec»: which column of a pasted, dropped or opened table becomes the
// list; for a workbook of several sheets it first asks which sheet («Vyberte list»).
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "files/table.h"
#include "files/table_columns.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace statistika::ui {

struct TableChoice {
  int table = 0;            // of the tables given
  files::TableShape shape;  // a Column (the one chosen) or a Row; never a Choice
};

// The sheet and the column, asked for only where there is a choice: a single table of one
// column or one row gives it without a dialog. source names the workbook in the question; empty
// for a text. Nothing when the person cancels.
std::optional<TableChoice> ChooseTableColumn(QWidget* parent,
                                             const std::vector<files::Table>& tables,
                                             const QString& source);

class TTableChoiceDialog : public QDialog {
 public:
  TTableChoiceDialog(const std::vector<files::Table>& tables, const QString& source,
                     QWidget* parent);
  // Once accepted.
  const TableChoice& Choice() const { return choice_; }

 private:
  void ShowSheets();
  void ShowColumns(int table);
  // The list as high as its rows, within bounds; its first columns as wide as their texts.
  void FitList();
  // Enter, a double click or the default button: the columns of the sheet selected, or the
  // column selected as the choice.
  void Advance();

  const std::vector<files::Table>& tables_;
  QString source_;
  QLabel* prompt_;
  QTreeWidget* list_;
  QPushButton* next_;
  QPushButton* back_;
  int table_ = -1;  // the sheet whose columns are shown; -1 while the sheets are
  std::vector<files::ColumnChoice> columns_;
  TableChoice choice_;
};

}  // namespace statistika::ui
