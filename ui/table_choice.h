// SPDX-License-Identifier: MIT
// The dialog «Vyberte sloupec»: which column of a pasted, dropped or opened table becomes the
// list; for a workbook of several sheets it first asks which sheet («Vyberte list»). For a text
// it shows the reading it took, the separator of its cells and its decimal separator, and lets
// the person switch them, its columns following at once.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "files/table.h"
#include "files/table_columns.h"
#include "files/table_text.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace statistika::ui {

struct TableChoice {
  files::Table table;       // the sheet, or the text's table as read when chosen
  files::TableShape shape;  // a Column (the one chosen) or a Row; never a Choice
  bool ofSeveral = false;   // the table was one of several sheets
};

// The sheet and the column of a workbook's sheets, asked for only where there is a choice: a
// single sheet of one column or one row gives it without a dialog. source names the workbook.
// Nothing when the person cancels.
std::optional<TableChoice> ChooseSheetColumn(QWidget* parent, std::vector<files::Table> sheets,
                                             const QString& source, int freePlaces);
// The column of a text, in the reading given or the one the person switches to. ambiguous says
// that the text honestly reads another way too. Nothing when the person cancels.
std::optional<TableChoice> ChooseTextColumn(QWidget* parent, std::string_view utf8,
                                            files::TextDialect dialect, bool ambiguous,
                                            int freePlaces);

class TTableChoiceDialog : public QDialog {
 public:
  // A workbook's sheets, named by source.
  TTableChoiceDialog(std::vector<files::Table> sheets, const QString& source, int freePlaces,
                     QWidget* parent);
  // A text, read by dialect; utf8 must outlive the dialog.
  TTableChoiceDialog(std::string_view utf8, files::TextDialect dialect, bool ambiguous,
                     int freePlaces, QWidget* parent);
  // Once accepted.
  TableChoice TakeChoice();

 private:
  void Build();
  QWidget* CreateReadingSwitch();
  // The text read again by the reading the switch shows.
  void ReadText();
  void ShowSheets();
  void ShowColumns(int table);
  // The list as high as its rows, within bounds; its first columns as wide as their texts.
  void FitList();
  // Enter, a double click or the default button: the columns of the sheet selected, or the
  // column selected as the choice; a column that cannot be taken says why and stays.
  void Advance();

  std::vector<files::Table> tables_;
  QString source_;
  int freePlaces_;
  std::string_view text_;       // the text, for a text; empty for sheets
  bool ambiguous_ = false;      // the text reads another way too
  files::TextDialect dialect_;  // the reading shown, for a text
  std::optional<files::UnequalRows> unequal_;
  QLabel* prompt_ = nullptr;
  QComboBox* separator_ = nullptr;
  QComboBox* decimal_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* back_ = nullptr;
  int table_ = -1;           // the sheet whose columns are shown; -1 while the sheets are
  files::TableShape shape_;  // of the table shown
  std::vector<files::ColumnChoice> columns_;
  std::optional<TableChoice> choice_;
};

}  // namespace statistika::ui
