// SPDX-License-Identifier: MIT
#include "files/list_warnings.h"

namespace statistika::files {

// Decodes the clause as UTF-8, between a comma and a full stop.
QString NotDoneEnding(const char* notDone) {
  return QStringLiteral(", ") + QString::fromUtf8(notDone) + u'.';
}

}  // namespace statistika::files
