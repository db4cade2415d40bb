// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/number_text.h"
#include "ui/components.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

// Drives the form through simulated mouse and key events and reads back what it displays, while a
// polling timer records and answers the message boxes that come up meanwhile. Open() has to run
// before any helper that uses the form, as they dereference form_ unchecked. Typing, storing and
// adding build on one another, so a value reaches the list by way of Edit2 and Button2. TearDown()
// then drops the form and resets the decimal separator, which outlives it.
const QByteArray kSampleIntro =
    QByteArray("\xEF\xBB\xBF") + QStringLiteral("Úvod\nDruhý řádek").toUtf8();
// The same text without the three leading bytes; the two literals have to change together.
const QString kSampleIntroText = QStringLiteral("Úvod\nDruhý řádek");

BoxCloser::BoxCloser() {
  // A modal box blocks the test's own call but runs an event loop, in which this timer still
  // fires.
  QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
  timer_.start(5);
}

void BoxCloser::CloseOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  QStringList buttonTexts;
  for (const QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons()) {
    buttonTexts << button->text();
  }
  // Recorded before answering, since the click below ends the box.
  seen_.push_back({box->windowTitle(), box->text(), box->icon(),
                   static_cast<int>(box->buttons().size()), buttonTexts});
  QMessageBox::StandardButton wanted = answer_;
  // One queued answer is used up per box, even if the box lacks that button. With Yes and No
  // queued and answer_ at Ok, three boxes get Yes, No, Ok.
  if (!inTurn_.empty()) {
    wanted = inTurn_.front();
    inTurn_.pop_front();
  }
  if (QAbstractButton* answer = box->button(wanted)) {
    answer->click();
  } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    QTest::keyClick(box, Qt::Key_Escape);
  }
}

::testing::AssertionResult BoxCloser::ShowedOne(QMessageBox::Icon icon, const QString& text) const {
  if (seen_.size() != 1) {
    return ::testing::AssertionFailure() << seen_.size() << " boxes were seen, not one";
  }
  const SeenBox& box = seen_.front();
  if (box.text != text) {
    return ::testing::AssertionFailure() << "the box says \"" << box.text.toStdString()
                                         << "\", not \"" << text.toStdString() << '"';
  }
  if (box.icon != icon) {
    return ::testing::AssertionFailure() << "the box has icon " << box.icon << ", not " << icon;
  }
  if (box.buttons != 1 || box.title != ApplicationTitle()) {
    return ::testing::AssertionFailure()
           << "the box has " << box.buttons << " buttons and the title \""
           << box.title.toStdString() << '"';
  }
  return ::testing::AssertionSuccess();
}

void WindowFixture::TearDown() {
  form_.reset();
  core::SetDecimalSeparator(U'.');
  InWorkingFolder::TearDown();
}

void WindowFixture::WriteIntro(const QByteArray& bytes) {
  QFile file(IntroPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QString WindowFixture::IntroPath() const { return FilePath(QStringLiteral("uvod.txt")); }

TForm1& WindowFixture::Open() {
  form_ = std::make_unique<TForm1>(sampleIntroPaths_);
  // Read before the stop below, after which it would be false.
  creditWasRunning_ = form_->Timer3->isActive();
  form_->Timer3->stop();
  form_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  return *form_;
}

void WindowFixture::Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void WindowFixture::TypeInto(QLineEdit* field, const QString& text) {
  field->selectAll();
  // With no character to replace the selection, Delete has to clear it.
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  // Key by key with the character as the key's text: QTest::keyClicks knows no Czech letters.
  for (QChar c : text) {
    // 'a' becomes Key_A and '5' Key_5, while 'ř' goes as Key_unknown and arrives through the
    // event's text alone.
    const Qt::Key key =
        c.unicode() < 0x80 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
  }
}

void WindowFixture::Store(const QString& text) {
  TypeInto(form_->Edit2, text);
  Click(form_->Button2);
}

void WindowFixture::AddItem(const QString& text) {
  Click(form_->Button1);
  Store(text);
}

void WindowFixture::PasteValues(const std::vector<int>& values) {
  QString column;
  for (const int value : values) column += QString::number(value) + u'\n';
  form_->PasteList(column);
}

void WindowFixture::FillUpTo(int count) {
  // With 3 items held, a count of 100 pastes 97 zeros. The count must not be below the current
  // number, because the difference is converted to an unsigned size.
  PasteValues(std::vector<int>(static_cast<std::size_t>(count - form_->List().Count()), 0));
}

QColor WindowFixture::ChartPixel(int x, int y) const {
  const QImage* picture = form_->Image1->Picture();
  // Without a picture the result is an invalid colour, which equals none of the chart colours.
  if (picture == nullptr) return {};
  return picture->pixelColor(x, y);
}

std::vector<QString> WindowFixture::Results() const {
  const TForm1& f = *form_;
  return {f.Edit3->text(), f.Edit4->text(), f.Edit5->text(), f.Edit6->text(),
          f.Edit7->text(), f.Edit8->text(), f.Edit9->text()};
}

QStringList WindowFixture::PanelLines() const { return form_->Memo1->toPlainText().split(u'\n'); }

QString WindowFixture::ShownTitle() const {
  const QString placeholder = QStringLiteral("[*]");
  const QString title = form_->windowTitle();
  QString shown;
  for (qsizetype at = 0; at < title.size();) {
    // The doubled form is tested first, or it would be taken for two single placeholders. On a
    // modified window "a[*][*]b[*]" gives "a[*]b*", on an unmodified one "a[*]b".
    if (title.mid(at, 6) == placeholder + placeholder) {
      shown += placeholder;
      at += 6;
    } else if (title.mid(at, 3) == placeholder) {
      if (form_->isWindowModified()) shown += u'*';
      at += 3;
    } else {
      shown += title[at++];
    }
  }
  return shown;
}

QStringList WindowFixture::ItemLines() const {
  const QStringList lines = PanelLines();
  // If the heading is absent, indexOf gives -1 and mid returns the whole panel, so the item report
  // must be showing first.
  return lines.mid(lines.indexOf(QStringLiteral("Seznam jednotlivých položek")));
}

}  // namespace statistika::ui

// Defined in the global namespace because argument-dependent lookup searches there for Qt's types;
// the quotes make empty text and outer blanks visible.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QColor& color, std::ostream* out) {
  *out << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}
