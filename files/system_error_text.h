// SPDX-License-Identifier: MIT
// The system's reasons for a failed file operation, in Czech whatever locales the machine has:
// the C library and Qt speak the desktop's language, or English where it has no Czech.
#pragma once

#include <QString>

namespace statistika::files {

// The reason for the system's error number, as it stands in parentheses after a message:
// «soubor nebo složka neexistuje». A number without a text of its own is named by its number.
QString SystemErrorText(int error);

// The reason for a pipe, a device or a socket where a file was meant.
inline constexpr char kNotRegularFile[] = "není obyčejný soubor";

}  // namespace statistika::files
