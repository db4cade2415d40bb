// SPDX-License-Identifier: MIT
// How the warnings of a file's reading end: what was not done.
#pragma once

#include <QString>

namespace statistika::files {

// What a refused list did not do: the clause that ends each of its messages, UTF-8.
inline constexpr char kNothingAdded[] = "nic nebylo přidáno";     // a paste or a dropped file
inline constexpr char kListNotOpened[] = "seznam nebyl otevřen";  // a file opened in place
// The end of a message: ", nic nebylo přidáno."
QString NotDoneEnding(const char* notDone);

}  // namespace statistika::files
