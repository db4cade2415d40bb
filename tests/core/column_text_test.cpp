// SPDX-License-Identifier: MIT
#include "core/column_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace statistika::core {

namespace {

using Outcome = ColumnText::Outcome;

// One call of ReadColumnText with the result it must give. The rows fill the fields by position,
// so a field that is added or moved changes the meaning of every row. Fields that do not apply to
// an outcome hold 0 or "" and are not compared.
struct ColumnCase {
  const char* name;
  std::string text;
  // The most numbers the call may accept: three pieces fit into 3 places, while 2 places give
  // TooMany.
  int freePlaces;
  Outcome outcome;
  // Compared for every outcome, so a refused text must hand back no numbers at all, not even those
  // read before the bad piece.
  std::vector<double> values;
  int badLine;
  // The piece without the blanks around it but with those inside it kept: "  1  2 " is reported as
  // "1  2".
  std::string badPiece;
  // Counts all the pieces, also those past the limit that are not numbers: "1\n2\nabc\n" with one
  // free place gives 3.
  long long pieceCount;  // for TooMany
};

// Pieces of n numbers, one a line.
std::string Lines(int n) {
  std::string text;
  // Every line ends with a break, the last one too, so the count of pieces is exactly n only if
  // the empty rest after it is skipped.
  for (int i = 0; i < n; ++i) text += "1,5\n";
  return text;
}

void Check(const ColumnCase& c) {
  const ColumnText read = ReadColumnText(c.text, c.freePlaces);
  EXPECT_EQ(read.outcome, c.outcome);
  // The comparison is exact, without a tolerance. It suits the values in the tables, such as 2.5
  // or 1234.5, which a double holds exactly.
  EXPECT_EQ(read.values, c.values);
  if (c.outcome == Outcome::BadPiece) {
    EXPECT_EQ(read.badLine, c.badLine);
    EXPECT_EQ(read.badPiece, c.badPiece);
  }
  if (c.outcome == Outcome::TooMany) {
    EXPECT_EQ(read.pieceCount, c.pieceCount);
  }
}

TEST(ReadColumnText, SplitsTrimsAndReadsEveryPiece) {
  // The limit and a bad piece compete, and the order of pieces decides. With two places
  // "1\nabc\n2\n" is a BadPiece, because "abc" is the second piece and still within the limit;
  // with one place "1\n2\nabc\n" is TooMany, because "abc" lies beyond it. Some literals are split
  // in two so that a digit after a hex escape, like the 7 after \xA0, is not read as part of it.
  const ColumnCase cases[] = {
      {"Column", "1\n2,5\n3", 10, Outcome::Read, {1, 2.5, 3}, 0, "", 0},
      {"TrailingLineBreak", "1\n2\n", 10, Outcome::Read, {1, 2}, 0, "", 0},
      {"CrLfAndLoneCr", "1\r\n2\r3\r\n", 10, Outcome::Read, {1, 2, 3}, 0, "", 0},
      {"TabsInARow", "1\t2\t-3e2", 10, Outcome::Read, {1, 2, -300}, 0, "", 0},
      {"Semicolons", "0,5;1.5;2", 10, Outcome::Read, {0.5, 1.5, 2}, 0, "", 0},
      {"BlanksAroundPieces", "  1  \n 2,5 ;  \n\t3", 10, Outcome::Read, {1, 2.5, 3}, 0, "", 0},
      {"NoBreakSpacesAroundPiece",
       "\xC2\xA0"
       "7\xC2\xA0\n8",
       10,
       Outcome::Read,
       {7, 8},
       0,
       "",
       0},
      {"EmptyPiecesSkipped", "\n\n1\t\t;;\n   \n3\n\n", 10, Outcome::Read, {1, 3}, 0, "", 0},
      {"ByteOrderMark",
       "\xEF\xBB\xBF"
       "4\n5",
       10,
       Outcome::Read,
       {4, 5},
       0,
       "",
       0},
      {"EmptyText", "", 10, Outcome::Read, {}, 0, "", 0},
      {"OnlySeparators", "\r\n\t;", 0, Outcome::Read, {}, 0, "", 0},
      {"NothingRepaired", "1\n5x\n,5", 10, Outcome::BadPiece, {}, 2, "5x", 0},
      {"BadPieceAndItsLine", "1\n2\n\n3\nabc\n4", 10, Outcome::BadPiece, {}, 5, "abc", 0},
      {"LineOfCrLf", "1\r\n2\r\n1,5,3", 10, Outcome::BadPiece, {}, 3, "1,5,3", 0},
      {"BadCellInARowKeepsLine", "\n1\t2\tx y\t3", 10, Outcome::BadPiece, {}, 2, "x y", 0},
      {"BlanksInsideStay", "1\n  1  2 \n", 10, Outcome::BadPiece, {}, 2, "1  2", 0},
      // A blank inside a piece groups digits by threes; it never splits two numbers.
      {"GroupedDigits",
       "1 234,5\n2 500\n\t-1 000 000",
       10,
       Outcome::Read,
       {1234.5, 2500, -1e6},
       0,
       "",
       0},
      {"BlankBetweenTwoNumbers", "1 234\n1 2\n", 10, Outcome::BadPiece, {}, 2, "1 2", 0},
      {"CsvCells",
       "\"1 234,5\";\"\"\r\n\"-2\";\r\n\"3\"",
       10,
       Outcome::Read,
       {1234.5, -2, 3},
       0,
       "",
       0},
      {"BeyondDoubles", "1e400\n", 10, Outcome::BadPiece, {}, 1, "1e400", 0},
      {"CzechWord", "1\ndv\xC4\x9B", 10, Outcome::BadPiece, {}, 2, "dv\xC4\x9B", 0},
      {"FillsTheFreePlaces", "1\n2\n3\n", 3, Outcome::Read, {1, 2, 3}, 0, "", 0},
      {"OneTooMany", "1\n2\n3\n", 2, Outcome::TooMany, {}, 0, "", 3},
      {"FullList", "1;2", 0, Outcome::TooMany, {}, 0, "", 2},
      {"BadPieceBeyondFreePlacesOnlyCounted", "1\n2\nabc\n", 1, Outcome::TooMany, {}, 0, "", 3},
      {"BadPieceBeforeTheLimitComesFirst", "1\nabc\n2\n", 2, Outcome::BadPiece, {}, 2, "abc", 0},
      {"TenThousandFit", Lines(10000), 10000, Outcome::Read, std::vector<double>(10000, 1.5), 0, "",
       0},
      {"TenThousandAndOne", Lines(10001), 10000, Outcome::TooMany, {}, 0, "", 10001},
  };
  for (const ColumnCase& c : cases) {
    // The assertions stand in Check, so a failure would point to the same lines for every row; the
    // trace adds the name of the row until the end of its pass.
    SCOPED_TRACE(c.name);
    Check(c);
  }
}

// A heading is the first line with a piece, when it has a letter and no digit.
TEST(ReadColumnText, SkipsTheHeadingLineOnly) {
  const ColumnCase cases[] = {
      {"Word", "Hodnota\n1\n2", 10, Outcome::Read, {1, 2}, 0, "", 0},
      {"CzechWithUnit", "V\xC3\xBD\xC5\xA1ka [cm]\r\n170\r\n", 10, Outcome::Read, {170}, 0, "", 0},
      {"RowOfColumnNames", "Hodnota\tV\xC3\xA1ha\n1\t2", 10, Outcome::Read, {1, 2}, 0, "", 0},
      {"CsvNames", "\"x\";\"y\"\n1;2", 10, Outcome::Read, {1, 2}, 0, "", 0},
      {"AfterEmptyLinesAndMark",
       "\xEF\xBB\xBF"
       "\n \t;\n\xD0\x92\xD0\xB5\xD1\x81\n5",
       10,
       Outcome::Read,
       {5},
       0,
       "",
       0},  // "Вес"
      {"HeadingAlone", "Hodnota\n", 10, Outcome::Read, {}, 0, "", 0},
      // Quotes make a line with digits a text: a heading that a table gave the list.
      {"QuotedWithDigits", "\"Body 2024\"\n1\n", 10, Outcome::Read, {1}, 0, "", 0},
      {"QuotedNumber", "\"2024\"\n1\n", 10, Outcome::Read, {2024, 1}, 0, "", 0},
      {"QuotedHalfway", "\"Body\" 2024\n1\n", 10, Outcome::BadPiece, {}, 1, "\"Body\" 2024", 0},
      {"NotAPiece", "Hodnota\n1\n2", 2, Outcome::Read, {1, 2}, 0, "", 0},
      {"LinesCountedFromTheHeading", "Hodnota\n1\nabc", 10, Outcome::BadPiece, {}, 3, "abc", 0},
      {"OnlyTheFirstLine",
       "Hodnota\n1\nSou\xC4\x8D"
       "et",
       10,
       Outcome::BadPiece,
       {},
       3,
       "Sou\xC4\x8D"
       "et",
       0},
      {"NumberFirst", "1\nHodnota\n", 10, Outcome::BadPiece, {}, 2, "Hodnota", 0},
      {"DigitMeansNumber", "Rok 2020\n5", 10, Outcome::BadPiece, {}, 1, "Rok 2020", 0},
      {"MistypedNumber", "1O\n5", 10, Outcome::BadPiece, {}, 1, "1O", 0},
      {"DigitInAnotherCell", "Hodnota\t2\t5", 10, Outcome::BadPiece, {}, 1, "Hodnota", 0},
      {"NoLetter", "\xE2\x80\x94\n5", 10, Outcome::BadPiece, {}, 1, "\xE2\x80\x94", 0},  // "—"
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c);
  }
}

// The heading is kept as written, to be written back when the list is saved to its file.
TEST(ReadColumnText, KeepsTheHeadingAsWritten) {
  // A heading of one cell loses its outer blanks and quotes, and doubled quotes inside become
  // single ones. A line with a separator stays raw, so "\"x\";" keeps both its quotes and its
  // semicolon. The byte order mark, the empty lines before the heading and its own line break are
  // left out, and a text without a heading gives "".
  const std::pair<const char*, const char*> rows[] = {
      {"Hodnota\n1\n2", "Hodnota"},
      {"\xEF\xBB\xBF"
       "\r\nV\xC3\xBD\xC5\xA1ka [cm]\r\n170\r\n",
       "V\xC3\xBD\xC5\xA1ka [cm]"},
      {"\"x\";\r\n1;", "\"x\";"},
      {" \"Body \"\"A\"\" 2024\"\n1", "Body \"A\" 2024"},
      {"1\n2", ""},
      {"", ""},
  };
  for (const auto& [text, heading] : rows) {
    EXPECT_EQ(ReadColumnText(text, 10).heading, heading) << '"' << text << '"';
  }
}

struct TableCase {
  const char* name;
  const char* text;
  int freePlaces;
  long long columns;  // 1: read as a list
};

// Lines of several cells each are a table, refused whole: two columns x and y would otherwise be
// read as x1, y1, x2, y2. One row of cells, under a heading or not, is still a list.
TEST(ReadColumnText, RefusesATableOfSeveralColumns) {
  // The count is that of the widest line, so a single line "3;4;5" among single numbers makes
  // three columns. Empty cells do not make a table: in "1;\n;2\n\"\";3\n" each line has just one
  // filled cell, and the text stays a list. The table is reported ahead of the other refusals,
  // whether a cell is unreadable or the numbers exceed the free places.
  const TableCase rows[] = {
      {"TwoColumns", "1\t2\n3\t4\n", 10, 2},
      {"ThreeBySemicolons", "1;2;3\r\n4;5;6", 10, 3},
      {"UnderAHeading", "x\ty\n1\t2\n3\t4", 10, 2},
      {"CellsMissingInSomeLines", "1\t2\n3\n\t5", 10, 2},
      {"OneLineOfSeveral", "1\n2\n3;4;5\n6", 10, 3},
      {"BeforeABadPiece", "1\tabc\n2\t3", 10, 2},
      {"BeforeTooMany", "1\t2\n3\t4", 1, 2},
      {"Row", "1\t2\t3", 10, 1},
      {"RowUnderAHeading", "x;y;z\r\n1;2;3\r\n", 10, 1},
      {"RowAmongEmptyLines", "\n\n1\t2\n\n", 10, 1},
      {"EmptyCellsAtTheEnds", "1;\n;2\n\"\";3\n", 10, 1},
  };
  for (const TableCase& row : rows) {
    SCOPED_TRACE(row.name);
    const ColumnText read = ReadColumnText(row.text, row.freePlaces);
    EXPECT_EQ(read.columnCount, row.columns);
    if (row.columns > 1) {
      EXPECT_EQ(read.outcome, Outcome::SeveralColumns);
      EXPECT_TRUE(read.values.empty());
    } else {
      // Holds only because the rows with one column contain nothing but readable numbers that fit
      // into their places; a new list row must do the same.
      EXPECT_EQ(read.outcome, Outcome::Read);
    }
  }
}

// The same characters at which ReadColumnText splits. A true answer does not promise a number:
// "\n" is a list text, though reading only separators gives no values.
TEST(IsListText, LineBreakTabOrSemicolon) {
  const std::pair<const char*, bool> rows[] = {
      {"1\n2", true}, {"1\r", true},    {"1\t2", true}, {"1;2", true}, {"2,5", false},
      {" 7 ", false}, {"1 000", false}, {"", false},    {"\n", true},
  };
  // The quotes in the message show where the text begins and ends, which matters for rows made of
  // blanks, breaks or nothing.
  for (const auto& [text, isList] : rows) EXPECT_EQ(IsListText(text), isList) << '"' << text << '"';
}

}  // namespace

}  // namespace statistika::core
