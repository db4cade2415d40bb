// SPDX-License-Identifier: MIT
// The saved list's text. Its reading back is tested with the reader of texts
// (tests/files/text_list_test.cpp).
#include "core/list_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "separator.h"

namespace statistika::core {

namespace {

struct SmallListCase {
  const char* name;
  char32_t separator;
  std::string text;
};

class SmallList : public ::testing::TestWithParam<SmallListCase> {};

// Each item as the window shows it: shortest digits, never the figures' 15, so 0.1 stays 0.1
// and 1/3 keeps its 16 digits, with the figures' exponent form.
TEST_P(SmallList, IsWrittenLineByLine) {
  const ScopedSeparator separator(GetParam().separator);
  const std::vector<double> items{1,        -2.5, 0.1, 1.0 / 3, 1e-7, 123456789012345678.0,
                                  1.5e-300, -0.0, 1e21};
  EXPECT_EQ(ListFileText(items), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, SmallList,
    ::testing::Values(
        SmallListCase{"Point", U'.',
                      "1\n-2.5\n0.1\n0.3333333333333333\n1E-7\n1.2345678901234568E17\n1.5E-300\n"
                      "-0\n1E21\n"},
        SmallListCase{"Comma", U',',
                      "1\n-2,5\n0,1\n0,3333333333333333\n1E-7\n1,2345678901234568E17\n1,5E-300\n"
                      "-0\n1E21\n"},
        // A separator beyond ASCII is written in UTF-8.
        SmallListCase{"ArabicDecimalSeparator", U'\u066B',
                      "1\n-2\u066B5\n0\u066B1\n0\u066B3333333333333333\n1E-7\n"
                      "1\u066B2345678901234568E17\n1\u066B5E-300\n-0\n1E21\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ListFileText, EmptyListIsAnEmptyText) { EXPECT_EQ(ListFileText({}), ""); }

// A heading the list was opened under is its first line again.
TEST(ListFileText, HeadingIsTheFirstLine) {
  const std::vector<double> items{1.5, -2};
  EXPECT_EQ(ListFileText(items, "V\xC3\xBD\xC5\xA1ka [cm]"), "V\xC3\xBD\xC5\xA1ka [cm]\n1.5\n-2\n");
  EXPECT_EQ(ListFileText({}, "Hodnota"), "Hodnota\n");
}

// A heading that would not read back as it is is quoted so that it does, or not written at all.
TEST(ListFileText, HeadingIsWrittenSoThatItReadsBack) {
  const std::pair<const char*, const char*> rows[] = {
      {"Body 2024", "Body 2024\n1\n"},
      {"x1", "x1\n1\n"},
      {"\"Body\" 2024", "\"\"\"Body\"\" 2024\"\n1\n"},
      {"\"x\"", "\"\"\"x\"\"\"\n1\n"},
      {"V\xC3\xBD\xC5\xA1ka, cm", "\"V\xC3\xBD\xC5\xA1ka, cm\"\n1\n"},
      {"x;y", "\"x;y\"\n1\n"},
      {"2. m\xC4\x9B\xC5\x99\x65n\xC3\xAD", "\"2. m\xC4\x9B\xC5\x99\x65n\xC3\xAD\"\n1\n"},
      {"#", "1\n"},
      {"1960", "1\n"},
      {"NA", "1\n"},
      {"a\nb", "1\n"},
      {" x", "1\n"},
  };
  for (const auto& [heading, text] : rows) {
    EXPECT_EQ(ListFileText(std::vector<double>{1}, heading), text) << heading;
  }
}

}  // namespace

}  // namespace statistika::core
