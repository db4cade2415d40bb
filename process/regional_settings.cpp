// SPDX-License-Identifier: MIT
#include "process/regional_settings.h"

#include <QLocale>

#include "core/number_text.h"

namespace statistika::process {

// Passes the system locale's decimal symbol to the core as one code point; converting to UCS-4
// first keeps a surrogate pair from being split.
char32_t DecimalSeparatorOf(const QLocale& locale) {
  const QList<uint> symbol = locale.decimalPoint().toUcs4();
  return symbol.isEmpty() ? U'.' : static_cast<char32_t>(symbol.front());
}

void ReadRegionalDecimalSeparator() {
  core::SetDecimalSeparator(DecimalSeparatorOf(QLocale::system()));
}

}  // namespace statistika::process
