// SPDX-License-Identifier: MIT
#include "ui/table_choice.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/number_text.h"
#include "files/table_warnings.h"

namespace statistika::ui {

namespace {

// The dialog's width, in the window's own pixels: a column's heading, its count and its first
// values side by side. Its list is as high as a few rows at least, and as a dozen at most: then
// it scrolls.
constexpr int kDialogWidth = 560;
constexpr int kFewestRows = 4;
constexpr int kMostRows = 12;
const QString kValueSeparator = QStringLiteral("; ");

// A name inside a label with a keyboard mnemonic: its own "&" stays a character.
QString Literal(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

QString Decimal(long long value) { return QString::fromStdString(core::IntToStr(value)); }

QString ColumnsText(long long count) {
  return files::CzechCount(count, "sloupec", "sloupce", "sloupců");
}

}  // namespace

std::optional<TableChoice> ChooseTableColumn(QWidget* parent,
                                             const std::vector<files::Table>& tables,
                                             const QString& source) {
  if (tables.empty()) return std::nullopt;
  if (tables.size() == 1) {
    const files::TableShape shape = files::ShapeOf(tables.front());
    if (shape.kind != files::TableShape::Kind::Choice) return TableChoice{0, shape};
  }
  TTableChoiceDialog dialog(tables, source, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

TTableChoiceDialog::TTableChoiceDialog(const std::vector<files::Table>& tables,
                                       const QString& source, QWidget* parent)
    : QDialog(parent), tables_(tables), source_(source) {
  prompt_ = new QLabel(this);
  prompt_->setWordWrap(true);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setAlternatingRowColors(true);
  list_->header()->setStretchLastSection(true);
  prompt_->setBuddy(list_);

  auto* buttons = new QDialogButtonBox(this);
  back_ = buttons->addButton(QStringLiteral("< &Zpět"), QDialogButtonBox::ResetRole);
  next_ = buttons->addButton(QStringLiteral("&Vybrat"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
  next_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { Advance(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(back_, &QPushButton::clicked, this, [this] { ShowSheets(); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { Advance(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(list_);
  layout->addWidget(buttons);

  if (tables_.size() > 1) {
    ShowSheets();
  } else {
    ShowColumns(0);
  }
  resize(kDialogWidth, minimumSizeHint().height());
}

void TTableChoiceDialog::FitList() {
  list_->resizeColumnToContents(0);
  list_->resizeColumnToContents(1);
  const int rows = std::clamp(list_->topLevelItemCount(), kFewestRows, kMostRows);
  // Half a row more, so that the last row is never cut by the frame.
  const int rowHeight = list_->sizeHintForRow(0);
  list_->setMinimumHeight(list_->header()->sizeHint().height() + rows * rowHeight + rowHeight / 2 +
                          2 * list_->frameWidth());
}

void TTableChoiceDialog::ShowSheets() {
  table_ = -1;
  setWindowTitle(QStringLiteral("Vyberte list"));
  prompt_->setText(QStringLiteral("Sešit %1 má %2 s daty. Vyberte &list, z něhož se čísla vezmou:")
                       .arg(QStringLiteral("„%1“").arg(Literal(source_)),
                            files::CzechCount(static_cast<long long>(tables_.size()), "list",
                                              "listy", "listů")));
  list_->clear();
  list_->setHeaderLabels(
      {QStringLiteral("List"), QStringLiteral("Čísel"), QStringLiteral("Sloupce")});
  int selected = -1;
  for (std::size_t k = 0; k < tables_.size(); ++k) {
    const std::vector<files::ColumnChoice> columns = files::ColumnChoices(tables_[k]);
    long long numbers = 0;
    QStringList titles;
    for (const files::ColumnChoice& column : columns) {
      numbers += column.numbers;
      titles << column.title;
    }
    new QTreeWidgetItem(list_, {tables_[k].name, Decimal(numbers), titles.join(kValueSeparator)});
    if (selected < 0 && numbers > 0) selected = static_cast<int>(k);
  }
  list_->setCurrentItem(list_->topLevelItem(std::max(selected, 0)));
  FitList();
  back_->setVisible(false);
  next_->setText(QStringLiteral("&Další >"));
  list_->setFocus();
}

void TTableChoiceDialog::ShowColumns(int table) {
  table_ = table;
  const files::Table& sheet = tables_[static_cast<std::size_t>(table)];
  columns_ = files::ColumnChoices(sheet);
  setWindowTitle(QStringLiteral("Vyberte sloupec"));
  const QString what = sheet.name.isEmpty() ? QStringLiteral("Tabulka")
                                            : QStringLiteral("List „%1“").arg(Literal(sheet.name));
  prompt_->setText(
      QStringLiteral("%1 má %2 a %3. Položkami seznamu se stanou čísla vybraného &sloupce; "
                     "prázdné buňky se vynechají.")
          .arg(what, ColumnsText(static_cast<long long>(columns_.size())),
               files::CzechCount(files::DataRowCount(sheet), "řádek", "řádky", "řádků")));
  list_->clear();
  list_->setHeaderLabels(
      {QStringLiteral("Sloupec"), QStringLiteral("Čísel"), QStringLiteral("První hodnoty")});
  for (const files::ColumnChoice& column : columns_) {
    new QTreeWidgetItem(
        list_, {column.title, Decimal(column.numbers), column.firstValues.join(kValueSeparator)});
  }
  list_->setCurrentItem(list_->topLevelItem(files::FirstChoiceWithNumbers(columns_)));
  FitList();
  back_->setVisible(tables_.size() > 1);
  next_->setText(QStringLiteral("&Vybrat"));
  list_->setFocus();
}

void TTableChoiceDialog::Advance() {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  if (row < 0) return;
  if (table_ < 0) {
    const files::TableShape shape = files::ShapeOf(tables_[static_cast<std::size_t>(row)]);
    if (shape.kind == files::TableShape::Kind::Choice) {
      ShowColumns(row);
      return;
    }
    choice_ = {row, shape};
  } else {
    choice_ = {table_,
               {files::TableShape::Kind::Column, columns_[static_cast<std::size_t>(row)].column}};
  }
  accept();
}

}  // namespace statistika::ui
