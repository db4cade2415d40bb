// SPDX-License-Identifier: MIT
// The system's reasons in Czech, whatever the process's locale (the CTest entries run this
// under Czech, C and English locales).
#include "files/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>

namespace statistika::files {

namespace {

TEST(SystemErrorText, CzechWhateverTheLocale) {
  // The process's locale as the environment sets it, as the program runs.
  std::setlocale(LC_ALL, "");
  const std::pair<int, const char*> rows[] = {
      {ENOENT, "soubor nebo složka neexistuje"},
      {EACCES, "přístup odepřen"},
      {ENOSPC, "na disku není volné místo"},
      {EDQUOT, "překročena disková kvóta"},
      {EROFS, "systém souborů je jen pro čtení"},
      {EISDIR, "je to složka"},
      {ENAMETOOLONG, "název je příliš dlouhý"},
      {EFBIG, "soubor je příliš velký"},
      {EWOULDBLOCK, "prostředek je dočasně nedostupný"},
      // Numbers without a text of their own.
      {0, "systémová chyba č. 0"},
      {EHWPOISON, "systémová chyba č. 133"},
      {-5, "systémová chyba č. -5"},
  };
  for (const auto& [error, text] : rows) {
    EXPECT_EQ(SystemErrorText(error), QString::fromUtf8(text)) << error;
  }
  std::setlocale(LC_ALL, "C");
}

}  // namespace

}  // namespace statistika::files
