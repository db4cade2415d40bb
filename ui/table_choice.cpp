// SPDX-License-Identifier: MIT
#include "ui/table_choice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/number_text.h"
#include "files/text_dialect.h"
#include "ui/import_messages.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

// The dialog's width, in the window's own pixels: a column's heading, its counts and its first
// values side by side. Its list is as high as a few rows at least, and as a dozen at most: then
// it scrolls.
constexpr int kDialogWidth = 640;
constexpr int kFewestRows = 4;
constexpr int kMostRows = 12;
const QString kValueSeparator = QStringLiteral("; ");

// The columns of the list of columns.
enum ColumnField { kTitle, kNumbers, kMissing, kOthers, kFirstValues, kFieldCount };

// Pairs a separator with the Czech words shown for it. The name is UTF-8 text, so it goes through
// QString::fromUtf8 on its way into the combo box.
struct SeparatorName {
  files::CellSeparator separator;
  const char* name;
};
// The order here is only the order of the combo box: each entry carries its enum value as item
// data and is looked up by that value, not by its position. A separator left out of this table
// would have no entry to select.
constexpr std::array<SeparatorName, 5> kSeparatorNames = {{
    {files::CellSeparator::Tab, "tabulátor"},
    {files::CellSeparator::Semicolon, "středník"},
    {files::CellSeparator::Comma, "čárka"},
    {files::CellSeparator::Space, "mezera"},
    {files::CellSeparator::None, "žádný, jeden sloupec"},
}};

// A name inside a label with a keyboard mnemonic: its own "&" stays a character.
QString Literal(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

QString Decimal(long long value) { return QString::fromStdString(core::IntToStr(value)); }

// A line of the list that cannot be taken: greyed, with the warning's sign and its note.
void MarkObstacle(QTreeWidgetItem& item, const QString& note, const QWidget& list) {
  // The grey is only paint. The item stays enabled and selectable, so that Advance can still
  // explain why the column is refused.
  const QColor grey = list.palette().color(QPalette::Disabled, QPalette::Text);
  for (int field = 0; field < kFieldCount; ++field) item.setForeground(field, grey);
  item.setIcon(kTitle, list.style()->standardIcon(QStyle::SP_MessageBoxWarning));
  // The note goes in front of the values already in the cell, as in "note — 1; 2; 3", so the item
  // must have its texts before it is marked.
  item.setText(kFirstValues, note + QStringLiteral(" — ") + item.text(kFirstValues));
  item.setToolTip(kTitle, note);
}

}  // namespace

// A lone sheet that is already one column or one row is returned without building a dialog. An
// empty vector gives nullopt, which the caller can't tell from a cancelled dialog.
std::optional<TableChoice> ChooseSheetColumn(QWidget* parent, std::vector<files::Table> sheets,
                                             const QString& source, int freePlaces) {
  if (sheets.empty()) return std::nullopt;
  if (sheets.size() == 1) {
    // The shape is taken while the sheet is still whole; the return below moves the table out of
    // the vector.
    const files::TableShape shape = files::ShapeOf(sheets.front());
    if (shape.kind != files::TableShape::Kind::Choice)
      return TableChoice{std::move(sheets.front()), shape, false};
  }
  TTableChoiceDialog dialog(std::move(sheets), source, freePlaces, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.TakeChoice();
}

// Unlike a single sheet, a text opens the dialog even when it reads as one column, since the
// reading itself is open to change. The dialog keeps only a view of utf8, which is enough because
// it ends with this call.
std::optional<TableChoice> ChooseTextColumn(QWidget* parent, std::string_view utf8,
                                            files::TextDialect dialect, bool ambiguous,
                                            int freePlaces) {
  TTableChoiceDialog dialog(utf8, dialect, ambiguous, freePlaces, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.TakeChoice();
}

// Expects at least one sheet, as the branch for a single one opens index 0; ChooseSheetColumn
// returns earlier for none.
TTableChoiceDialog::TTableChoiceDialog(std::vector<files::Table> sheets, const QString& source,
                                       int freePlaces, QWidget* parent)
    : QDialog(parent), tables_(std::move(sheets)), source_(source), freePlaces_(freePlaces) {
  Build();
  if (tables_.size() > 1) {
    ShowSheets();
  } else {
    ShowColumns(0);
  }
  list_->setFocus();
  // The height is asked for last: FitList, run while the list was filled, has set the list's
  // minimum height that this hint includes.
  resize(kDialogWidth, minimumSizeHint().height());
}

TTableChoiceDialog::TTableChoiceDialog(std::string_view utf8, files::TextDialect dialect,
                                       bool ambiguous, int freePlaces, QWidget* parent)
    : QDialog(parent),
      freePlaces_(freePlaces),
      text_(utf8),
      ambiguous_(ambiguous),
      dialect_(dialect) {
  // Build reads text_ and dialect_, for the reading switch and its first selection, so both are
  // set in the initializer list. ReadText then needs the widgets that Build makes.
  Build();
  ReadText();
  list_->setFocus();
  resize(kDialogWidth, minimumSizeHint().height());
}

// Makes the widgets once for both steps. ShowSheets and ShowColumns later refill the same list and
// change the prompt, the title and the buttons.
void TTableChoiceDialog::Build() {
  prompt_ = new QLabel(this);
  prompt_->setWordWrap(true);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setAlternatingRowColors(true);
  list_->header()->setStretchLastSection(true);
  // The warning's sign of a column that cannot be taken, as high as the text beside it.
  const int textHeight = list_->fontMetrics().height();
  list_->setIconSize(QSize(textHeight, textHeight));
  // The buddy makes the "&" in the prompt a keyboard shortcut to the list. It is also why names
  // put into the prompt pass through Literal: "A&B" has to arrive as "A&&B".
  prompt_->setBuddy(list_);

  auto* buttons = new QDialogButtonBox(this);
  // A button of the reset role sets off neither accepted nor rejected of the box, so its click is
  // connected separately below.
  back_ = buttons->addButton(QStringLiteral("< &Zpět"), QDialogButtonBox::ResetRole);
  next_ = buttons->addButton(QStringLiteral("&Vybrat"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
  next_->setDefault(true);
  back_->setVisible(false);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { Advance(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(back_, &QPushButton::clicked, this, [this] { ShowSheets(); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { Advance(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  // Sheets leave text_ empty and get no switch; separator_ and decimal_ then stay null, and only
  // the switch's own code uses them.
  if (!text_.empty()) layout->addWidget(CreateReadingSwitch());
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

QWidget* TTableChoiceDialog::CreateReadingSwitch() {
  auto* row = new QWidget(this);
  separator_ = new QComboBox(row);
  for (const SeparatorName& name : kSeparatorNames) {
    separator_->addItem(QString::fromUtf8(name.name), static_cast<int>(name.separator));
  }
  // Both first selections are made before the signals are connected, so that setting up the switch
  // doesn't read the text.
  separator_->setCurrentIndex(separator_->findData(static_cast<int>(dialect_.separator)));
  decimal_ = new QComboBox(row);
  decimal_->addItem(QStringLiteral("čárka"), static_cast<int>(core::DecimalMark::Comma));
  decimal_->addItem(QStringLiteral("tečka"), static_cast<int>(core::DecimalMark::Point));
  decimal_->setCurrentIndex(decimal_->findData(static_cast<int>(dialect_.decimal)));

  auto* separatorLabel = new QLabel(QStringLiteral("&Oddělovač buněk:"), row);
  separatorLabel->setBuddy(separator_);
  auto* decimalLabel = new QLabel(QStringLiteral("&Desetinný oddělovač:"), row);
  decimalLabel->setBuddy(decimal_);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(separatorLabel);
  layout->addWidget(separator_);
  layout->addSpacing(separatorLabel->fontMetrics().averageCharWidth() * 2);
  layout->addWidget(decimalLabel);
  layout->addWidget(decimal_);
  layout->addStretch();

  // Another separator brings the decimal separator that suits it; the person may change that
  // afterwards.
  connect(separator_, &QComboBox::currentIndexChanged, this, [this] {
    dialect_.separator = static_cast<files::CellSeparator>(separator_->currentData().toInt());
    // The decimal mark is guessed anew for the new separator, replacing one the person may have
    // picked before.
    dialect_.decimal = files::GuessDecimalMark(text_, dialect_.separator);
    // Without the blocker, the changed index would run the other handler too and read the text
    // twice.
    const QSignalBlocker quiet(decimal_);
    decimal_->setCurrentIndex(decimal_->findData(static_cast<int>(dialect_.decimal)));
    ReadText();
  });
  connect(decimal_, &QComboBox::currentIndexChanged, this, [this] {
    dialect_.decimal = static_cast<core::DecimalMark>(decimal_->currentData().toInt());
    ReadText();
  });
  return row;
}

// Replaces the only table, so index 0 stays valid and the back button stays hidden. unequal_ must
// be set before ShowColumns, which decides by it whether there are columns to offer.
void TTableChoiceDialog::ReadText() {
  files::TextTable read = files::ReadTextTable(text_, dialect_);
  unequal_ = read.unequal;
  tables_.clear();
  tables_.push_back(std::move(read.table));
  ShowColumns(0);
}

void TTableChoiceDialog::FitList() {
  // The last column is left out because the header stretches it over the remaining width.
  for (int field = kTitle; field < kFirstValues; ++field) list_->resizeColumnToContents(field);
  // Two items still get the room of 4 rows, and 30 items get 12 and scroll.
  const int rows = std::clamp(list_->topLevelItemCount(), kFewestRows, kMostRows);
  // Half a row more, so that the last row is never cut by the frame. An empty list measures a
  // row of the header's height.
  const int rowHeight = list_->topLevelItemCount() > 0 ? list_->sizeHintForRow(0)
                                                       : list_->header()->sizeHint().height();
  // Seven rows of 20 pixels make 140, plus 10 for the half row, plus the header and both frame
  // edges. It is a minimum only, so a dialog made larger can give the list more.
  list_->setMinimumHeight(list_->header()->sizeHint().height() + rows * rowHeight + rowHeight / 2 +
                          2 * list_->frameWidth());
}

void TTableChoiceDialog::ShowSheets() {
  // The value -1 tells Advance that a row of the list now stands for a sheet and not for a column.
  table_ = -1;
  setWindowTitle(QStringLiteral("Vyberte list"));
  // Both texts go into one arg call, which fills the places in a single pass. With chained calls,
  // a "%2" inside the workbook's name would be taken for a place to fill.
  prompt_->setText(
      QStringLiteral("Sešit %1 má %2 s daty. Vyberte &list, z něhož se čísla vezmou:")
          .arg(QStringLiteral("„%1“").arg(Literal(source_)),
               CountText(static_cast<long long>(tables_.size()), {"list", "listy", "listů"})));
  list_->clear();
  list_->setColumnCount(3);
  list_->setHeaderLabels(
      {QStringLiteral("List"), QStringLiteral("Čísel"), QStringLiteral("Sloupce")});
  int selected = -1;
  for (std::size_t k = 0; k < tables_.size(); ++k) {
    const std::vector<files::ColumnChoice> columns = files::ColumnChoices(tables_[k], freePlaces_);
    long long numbers = 0;
    QStringList titles;
    for (const files::ColumnChoice& column : columns) {
      numbers += column.numbers;
      titles << column.title;
    }
    new QTreeWidgetItem(list_, {tables_[k].name, Decimal(numbers), titles.join(kValueSeparator)});
    // The first sheet with any number is preselected: counts of 0, 12 and 40 select the second. If
    // none has a number, selected stays -1 and the first sheet is taken below.
    if (selected < 0 && numbers > 0) selected = static_cast<int>(k);
  }
  list_->setCurrentItem(list_->topLevelItem(std::max(selected, 0)));
  list_->resizeColumnToContents(0);
  list_->resizeColumnToContents(1);
  FitList();
  back_->setVisible(false);
  // ShowColumns may have switched the button off for a sheet with nothing to list.
  next_->setEnabled(true);
  next_->setText(QStringLiteral("&Další >"));
  list_->setFocus();
}

// Fills the list for one table and keeps shape_ and columns_ for Advance. Unless the table is a
// single row, item k of the list is columns_[k], so nothing may sort, skip or insert items here
// without changing Advance as well.
void TTableChoiceDialog::ShowColumns(int table) {
  table_ = table;
  const files::Table& sheet = tables_[static_cast<std::size_t>(table)];
  shape_ = files::ShapeOf(sheet);
  columns_ = files::ColumnChoices(sheet, freePlaces_);
  setWindowTitle(QStringLiteral("Vyberte sloupec"));
  const QString what = sheet.name.isEmpty() ? QStringLiteral("Tabulka")
                                            : QStringLiteral("List „%1“").arg(Literal(sheet.name));
  QString prompt;
  if (ambiguous_) {
    prompt = QStringLiteral(
        "Text se dá číst více způsoby. Zkontrolujte, že sloupce a jejich "
        "hodnoty odpovídají, jinak změňte oddělovač. ");
  }
  if (unequal_) {
    prompt += QStringLiteral("Takto čtený text nelze vzít: %1.").arg(UnequalRowsReason(*unequal_));
    // With no columns the list stays empty and the button below is disabled, which leaves the
    // person to switch the reading or cancel.
    columns_.clear();
  } else if (shape_.kind == files::TableShape::Kind::Row) {
    prompt += QStringLiteral("%1 má jediný řádek s daty, jeho čísla se stanou položkami seznamu.")
                  .arg(what);
  } else {
    prompt += QStringLiteral(
                  "%1 má %2 a %3. Položkami seznamu se stanou čísla vybraného &sloupce; "
                  "prázdné buňky a chybějící hodnoty se vynechají.")
                  .arg(what,
                       CountText(static_cast<long long>(columns_.size()),
                                 {"sloupec", "sloupce", "sloupců"}),
                       CountText(files::DataRowCount(sheet), {"řádek", "řádky", "řádků"}));
  }
  prompt_->setText(prompt);
  list_->clear();
  list_->setColumnCount(kFieldCount);
  list_->setHeaderLabels({QStringLiteral("Sloupec"), QStringLiteral("Čísel"),
                          QStringLiteral("Chybí"), QStringLiteral("Jiných"),
                          QStringLiteral("První hodnoty")});
  if (shape_.kind == files::TableShape::Kind::Row && !unequal_) {
    // The one row, taken whole.
    const files::ColumnReading row = files::ReadTableRow(sheet, freePlaces_);
    // Only the preview stops at kShownValues; the count beside it is that of all the row's values.
    QStringList values;
    for (const double value : row.values) {
      if (values.size() == files::kShownValues) break;
      values << QString::fromStdString(core::ItemText(value));
    }
    new QTreeWidgetItem(list_, {QStringLiteral("Řádek %1").arg(Decimal(sheet.rowNumbers.back())),
                                Decimal(static_cast<long long>(row.values.size())),
                                {},
                                {},
                                values.join(kValueSeparator)});
    // Leaves the loop below nothing to add, so the row remains the only item. Advance doesn't look
    // into columns_ for a row.
    columns_.clear();
  }
  for (const files::ColumnChoice& column : columns_) {
    auto* item = new QTreeWidgetItem(
        list_, {column.title, Decimal(column.numbers), Decimal(column.missing),
                Decimal(column.others), column.firstValues.join(kValueSeparator)});
    for (const int field : {kNumbers, kMissing, kOthers})
      item->setTextAlignment(field, Qt::AlignRight);
    // A column with an obstacle is marked but still listed, which keeps the items in step with
    // columns_.
    if (column.obstacle != files::ColumnChoice::Obstacle::None)
      MarkObstacle(*item, ObstacleNote(column, freePlaces_), *list_);
  }
  list_->setCurrentItem(list_->topLevelItem(files::FirstTakeableChoice(columns_)));
  FitList();
  back_->setVisible(tables_.size() > 1);
  next_->setText(QStringLiteral("&Vybrat"));
  next_->setEnabled(list_->topLevelItemCount() > 0);
}

// Serves both steps. A sheet with several columns to choose from leads on to ShowColumns; a sheet
// of one column or one row, or a chosen column, fills choice_ and closes the dialog.
void TTableChoiceDialog::Advance() {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  // An empty list has no current item, and its index is then -1.
  if (row < 0) return;
  if (table_ < 0) {
    const files::TableShape shape = files::ShapeOf(tables_[static_cast<std::size_t>(row)]);
    if (shape.kind == files::TableShape::Kind::Choice) {
      ShowColumns(row);
      list_->setFocus();
      return;
    }
    const bool ofSeveral = tables_.size() > 1;
    // The table is moved out of tables_, so its entry must not be shown again; accept follows at
    // once.
    choice_ = TableChoice{std::move(tables_[static_cast<std::size_t>(row)]), shape, ofSeveral};
    accept();
    return;
  }
  // A copy, narrowed below to the chosen column. For a single row it goes into the choice as it
  // is.
  files::TableShape shape = shape_;
  if (shape.kind != files::TableShape::Kind::Row) {
    const files::ColumnChoice& column = columns_[static_cast<std::size_t>(row)];
    if (column.obstacle != files::ColumnChoice::Obstacle::None) {
      ShowWarningBox(
          ObstacleReason(tables_[static_cast<std::size_t>(table_)], column, freePlaces_));
      list_->setFocus();
      return;
    }
    // The choice carries the column's own index from ColumnChoice, not the row of the list.
    shape = {files::TableShape::Kind::Column, column.column};
  }
  const bool ofSeveral = tables_.size() > 1;
  choice_ = TableChoice{std::move(tables_[static_cast<std::size_t>(table_)]), shape, ofSeveral};
  accept();
}

// Moves the table out, so it is to be called once. Without a choice made it gives an empty
// TableChoice.
TableChoice TTableChoiceDialog::TakeChoice() { return std::move(choice_).value_or(TableChoice{}); }

}  // namespace statistika::ui
