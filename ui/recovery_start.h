// SPDX-License-Identifier: MIT
// The start after a program that did not end normally: the lists its windows left unsaved are
// offered back, one after another, before anything else opens.
#pragma once

#include <memory>
#include <vector>

#include "files/recovery_copy.h"
#include "ui/Unit1.h"

namespace statistika::ui {

// «Statistika nebyla minule řádně ukončena. Obnovit neuložený seznam?» for each copy in the
// recovery folder whose window is gone, the newest change first, naming the list's file or
// «neuložený seznam», its count of items and the time of its last change. «Obnovit» restores the
// list in a window: in first while firstIsFree and nothing went into it yet, otherwise in a new
// window, shown. «Zahodit» removes the copy once a second question made sure; «Později» (also
// Escape) keeps it for the next start. A damaged or foreign file under a copy's name is set
// aside with a message; one that cannot be read is left where it is, with a message, and never
// removed. A logout meanwhile ends the questions and keeps the copies not yet answered.
// Returns the new windows, for the caller to keep while the program runs.
std::vector<std::unique_ptr<TForm1>> OfferLeftLists(TForm1& first, bool firstIsFree);

// The question's text for a copy, e.g. for a list of a file:
//   Statistika nebyla minule řádně ukončena. Obnovit neuložený seznam?
//
//   Soubor: /home/eva/výšky.csv
//   Počet položek: 200
//   Poslední změna: 3. 5. 2024 v 14:32
// with «Soubor: neuložený seznam» for a list that never went to a file; the time is local.
QString RestoreQuestionText(const files::RecoveryCopy& copy);

}  // namespace statistika::ui
