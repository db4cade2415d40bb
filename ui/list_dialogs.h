// SPDX-License-Identifier: MIT
// The dialogs that choose the file of a list. The window asks through this interface, so that a
// test can choose a file without a dialog.
#pragma once

#include <QString>

class QWidget;

namespace statistika::ui {

inline constexpr char kListFileFilters[] = "Textové soubory (*.txt *.csv);;Všechny soubory (*)";
// The name a list gets until the user names it.
inline constexpr char kSuggestedListName[] = "seznam.txt";

class ListFileDialogs {
 public:
  virtual ~ListFileDialogs() = default;

  // The file to open, starting in folder; empty when the user cancels.
  virtual QString FileToOpen(QWidget* parent, const QString& folder) = 0;
  // The file to save to, starting with suggested (a folder and a name); saving over an existing
  // file is confirmed first. Empty when the user cancels.
  virtual QString FileToSave(QWidget* parent, const QString& suggested) = 0;
};

// Qt's file dialogs: the desktop's own where it offers them, Qt's in Czech elsewhere.
class DesktopListFileDialogs final : public ListFileDialogs {
 public:
  QString FileToOpen(QWidget* parent, const QString& folder) override;
  QString FileToSave(QWidget* parent, const QString& suggested) override;
};

}  // namespace statistika::ui
