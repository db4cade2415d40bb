// SPDX-License-Identifier: MIT
#pragma once

class QLocale;

namespace statistika::process {

// The first character of the locale's decimal symbol, or "." where it has none.
char32_t DecimalSeparatorOf(const QLocale& locale);

// Makes the numbers the program writes use the decimal separator of the user's regional
// settings; called at start and whenever the settings change.
void ReadRegionalDecimalSeparator();

}  // namespace statistika::process
