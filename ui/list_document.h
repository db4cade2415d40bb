// SPDX-License-Identifier: MIT
// The file a list belongs to. "Nový seznam" and "Otevřít seznam…" change it together with the
// items, as one step of the history, so that taking such a step back brings back the file, the
// heading and the saved state of the list that returns.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace statistika::ui {

// A state of the window's history. Every recorded step leads to a state of its own, and taking
// steps back or making them again returns to the states they lead to, so a list is unchanged
// since it was saved exactly when the history is in the state it was saved in.
using HistoryState = std::uint64_t;
// The state of a new window, before any step.
inline constexpr HistoryState kStartState = 0;

// A write of a list into a file by the window, counted from 1; 0 stands for none yet.
using FileWrite = std::uint64_t;

struct ListDocument {
  QString file;                      // absolute; empty for a list that never went to a file
  std::string heading;               // the file's heading line, UTF-8; empty for none
  HistoryState saved = kStartState;  // the state in which the list was last opened, saved or begun
  // The window's last write into the file when the list was opened or saved there. Once another
  // write puts another list into the file, the list is no longer the file's as it was saved.
  FileWrite write = 0;
};

}  // namespace statistika::ui
