// SPDX-License-Identifier: MIT
// An item is shown with every digit it holds, in the value field and in the report, as the list
// file saves it; storing the item shown, untouched, changes nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <bit>
#include <cstdint>
#include <vector>

#include "keep_list_fixture.h"

namespace statistika::ui {

namespace {

std::vector<std::uint64_t> Bits(std::span<const double> items) {
  std::vector<std::uint64_t> bits;
  for (const double item : items) bits.push_back(std::bit_cast<std::uint64_t>(item));
  return bits;
}

class ItemTextTest : public KeepListTest {
 protected:
  void PressInValueField(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    form_->Edit2->setFocus();
    QTest::keyClick(form_->Edit2, key, modifiers);
  }
  std::vector<std::uint64_t> ItemBits() const { return Bits(form_->List().Items()); }
};

// Three items that differ only in their 16th digit, pasted, saved, and the first one stored back
// untouched by Ctrl+Home and Enter.
TEST_F(ItemTextTest, EnterOnAnUntouchedItemChangesNothing) {
  QGuiApplication::clipboard()->setText(
      QStringLiteral("100000000000000,1\n100000000000000,2\n100000000000000,4\n"));
  form_->Edit2->setFocus();
  QTest::keySequence(form_->Edit2, QKeySequence::Paste);
  const std::vector<double> pasted{100000000000000.1, 100000000000000.2, 100000000000000.4};
  ASSERT_EQ(ItemBits(), Bits(pasted));
  ASSERT_TRUE(form_->SaveListFile(File(QStringLiteral("y.txt"))));
  const int steps = form_->History().count();

  PressInValueField(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 3"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("100000000000000,1"));
  PressInValueField(Qt::Key_Return);
  EXPECT_EQ(ItemBits(), Bits(pasted));
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_EQ(ShownTitle(), QStringLiteral("y.txt – Statistické výpočty"));
  EXPECT_TRUE(boxes_.Seen().empty());

  // The report lists them as they differ, beside their range.
  Click(form_->Button4);
  EXPECT_TRUE(PanelLines().contains(QStringLiteral("Rozpětí (max − min)\t0,3")));
  EXPECT_EQ(ItemLines().mid(3, 3), (QStringList{"1.\t100000000000000,1", "2.\t100000000000000,2",
                                                "3.\t100000000000000,4"}));
  EXPECT_EQ(ItemLines().mid(10, 3), (QStringList{"1.\t100000000000000,1", "2.\t100000000000000,2",
                                                 "3.\t100000000000000,4"}));
}

// An item read from a file with 17 digits keeps them through Enter and a save.
TEST_F(ItemTextTest, ItemOfAFileIsSavedAsItWasRead) {
  const QString path = File(QStringLiteral("x.txt"));
  Write(path, "0,12345678901234568\n");
  form_->OpenListFile(path);
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("0,12345678901234568"));
  const int steps = form_->History().count();
  PressInValueField(Qt::Key_Return);
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_EQ(ShownTitle(), QStringLiteral("x.txt – Statistické výpočty"));
  Press(QKeySequence::Save);
  EXPECT_EQ(Content(path), "0,12345678901234568\n");
}

struct ItemDigits {
  const char* name;
  const char* typed;
  double item;
  const char* shown;  // in the value field and the report
};

class ItemDigitsTest : public ItemTextTest, public ::testing::WithParamInterface<ItemDigits> {};

TEST_P(ItemDigitsTest, ShownWholeAndStoredBackUnchanged) {
  const ItemDigits& c = GetParam();
  AddItem(QString::fromUtf8(c.typed));
  AddItem(QStringLiteral("1"));
  ASSERT_EQ(std::bit_cast<std::uint64_t>(form_->List().Value(1)),
            std::bit_cast<std::uint64_t>(c.item));
  const int steps = form_->History().count();
  PressInValueField(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(form_->Edit2->text(), QString::fromUtf8(c.shown));
  PressInValueField(Qt::Key_Return);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(form_->List().Value(1)),
            std::bit_cast<std::uint64_t>(c.item));
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_TRUE(boxes_.Seen().empty());
  Click(form_->Button4);
  EXPECT_EQ(ItemLines()[3], QStringLiteral("1.\t") + QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemDigitsTest,
    ::testing::Values(
        ItemDigits{"Fifteen", "123456789012345", 123456789012345.0, "123456789012345"},
        ItemDigits{"FifteenWithExponent", "-6,60611525400732e-300", -6.60611525400732e-300,
                   "-6,60611525400732E-300"},
        ItemDigits{"Subnormal", "1e-320", 1e-320, "1E-320"},
        ItemDigits{"Sixteen", "100000000000000,1", 100000000000000.1, "100000000000000,1"},
        ItemDigits{"SixteenOfAThird", "0,3333333333333333", 1.0 / 3.0, "0,3333333333333333"},
        ItemDigits{"Seventeen", "0,12345678901234568", 0.12345678901234568, "0,12345678901234568"},
        ItemDigits{"SeventeenWithExponent", "-2,2250738585072014E-308", -2.2250738585072014e-308,
                   "-2,2250738585072014E-308"},
        ItemDigits{"Largest", "1,7976931348623157e308", 1.7976931348623157e308,
                   "1,7976931348623157E308"},
        // Typed with more digits than it holds, an item shows those it holds.
        ItemDigits{"MoreDigitsThanAnItemHolds", "0,1000000000000000000001", 0.1, "0,1"},
        ItemDigits{"NegativeZero", "-0", -0.0, "-0"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace statistika::ui
