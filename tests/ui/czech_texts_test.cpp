// SPDX-License-Identifier: MIT
// Qt's own texts speak Czech as the program does, whatever the desktop's language: these tests
// run once more under English settings (see CMakeLists).
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "ui/value_edit.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

// Compares the texts Qt itself puts into context menus and its own file dialog with the Czech ones
// expected. Two helpers flatten a menu or a button box into a list of strings, so that one
// comparison covers wording, count and order at once. Mnemonic ampersands and the shortcuts after
// the tab are part of the compared strings, and separators are left out.
QStringList EntryTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

// Shared by the result field and the value field, which must show the same entries in the same
// order. The text panel has its own list, as its cut entry has the mnemonic on another letter:
// "Vyj&mout", not "&Vyjmout".
const QStringList kLineEditMenu{
    QStringLiteral("&Zpět\tCtrl+Z"),      QStringLiteral("&Znovu\tCtrl+Y"),
    QStringLiteral("&Vyjmout\tCtrl+X"),   QStringLiteral("&Kopírovat\tCtrl+C"),
    QStringLiteral("&Vložit\tCtrl+V"),    QStringLiteral("Smazat"),
    QStringLiteral("Vybrat vše\tCtrl+A"),
};

TEST(CzechQtTexts, FieldMenus) {
  QLineEdit resultField;
  // The caller owns the menu Qt creates here, so the unique_ptr deletes it.
  const std::unique_ptr<QMenu> resultMenu(resultField.createStandardContextMenu());
  EXPECT_EQ(EntryTexts(*resultMenu), kLineEditMenu);

  // The value field's menu is the standard one, its paste found whatever its text.
  TValueEdit valueField(nullptr);
  const std::unique_ptr<QMenu> valueMenu(valueField.CreateContextMenu());
  EXPECT_EQ(EntryTexts(*valueMenu), kLineEditMenu);
  const QAction* paste = TValueEdit::PasteAction(*valueMenu);
  // An assertion, not an expectation: the next line dereferences the pointer.
  ASSERT_NE(paste, nullptr);
  EXPECT_EQ(paste->text(), QStringLiteral("&Vložit\tCtrl+V"));
}

TEST(CzechQtTexts, TextPanelMenu) {
  QPlainTextEdit panel(QStringLiteral("text"));
  const std::unique_ptr<QMenu> menu(panel.createStandardContextMenu());
  // The parentheses around the list keep the macro from taking its commas as separators of
  // arguments.
  EXPECT_EQ(EntryTexts(*menu), (QStringList{
                                   QStringLiteral("&Zpět\tCtrl+Z"),
                                   QStringLiteral("&Znovu\tCtrl+Y"),
                                   QStringLiteral("Vyj&mout\tCtrl+X"),
                                   QStringLiteral("&Kopírovat\tCtrl+C"),
                                   QStringLiteral("&Vložit\tCtrl+V"),
                                   QStringLiteral("Smazat"),
                                   QStringLiteral("Vybrat vše\tCtrl+A"),
                               }));
}

// The button box is looked up among the dialog's child widgets, so the dialog must be built of
// Qt's widgets: set DontUseNativeDialog before calling this.
QStringList ButtonTexts(const QFileDialog& dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
    texts << button->text();
  }
  return texts;
}

// Qt's own dialog, as the desktop shows where it has no file dialog of its own.
TEST(CzechQtTexts, FileDialogs) {
  QFileDialog save;
  save.setOption(QFileDialog::DontUseNativeDialog);
  // The mode decides the accepting button: "&Uložit" here, while the second dialog keeps the
  // default mode and shows "&Otevřít".
  save.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(ButtonTexts(save), (QStringList{QStringLiteral("&Uložit"), QStringLiteral("Zrušit")}));
  EXPECT_EQ(save.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
            QStringLiteral("Název &souboru:"));
  EXPECT_EQ(save.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
            QStringLiteral("Hledat v:"));

  QFileDialog open;
  open.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(ButtonTexts(open), (QStringList{QStringLiteral("&Otevřít"), QStringLiteral("Zrušit")}));
}

}  // namespace

}  // namespace statistika::ui
