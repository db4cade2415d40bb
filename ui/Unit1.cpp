// SPDX-License-Identifier: MIT
// The window's construction and start-up.
#include "ui/Unit1.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "process/regional_settings.h"
#include "ui/components.h"
#include "ui/contrast.h"
#include "ui/glyphs.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

template <class Control>
Control* Make(QWidget* form, std::string_view name) {
  auto* control = new Control(form);
  ApplyLayout(*control, LayoutOf(name));
  return control;
}

// A handler as a slot: whatever it throws ends in the error box, not in Qt's event loop.
auto Guarded(TForm1* form, void (TForm1::*handler)()) {
  return [form, handler] { RunGuarded([form, handler] { (form->*handler)(); }); };
}

// The panel's property that names the reading of the introductory text it shows.
constexpr char kShownReading[] = "shownIntroReading";

QString QText(const char* utf8) { return QString::fromUtf8(utf8); }
QString QName(std::string_view name) { return QString::fromUtf8(name.data(), std::ssize(name)); }

}  // namespace

TForm1::TForm1(QStringList sampleIntroPaths) : intro_(std::move(sampleIntroPaths)) {
  process::ReadRegionalDecimalSeparator();

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  resize(kClientWidth, kClientHeight);
  // The controls keep their designed places, so a smaller window would cut them off.
  setMinimumSize(kClientWidth, kClientHeight);
  CreateComponents();
  CreateHistory();
  CreateListActions();
  CreateResultsAction();
  CreateRecoveryCopy();
  WireEvents();
  FormCreate();
}

TForm1::~TForm1() {
  // The history, a child, goes after the members: its signals as it goes find no window to show.
  history_->disconnect(this);
}

void TForm1::CreateComponents() {
  Label1 = Make<QLabel>(this, "Label1");
  Label2 = Make<QLabel>(this, "Label2");
  Label3 = Make<QLabel>(this, "Label3");
  Image1 = Make<TImage>(this, "Image1");
  Label4 = Make<QLabel>(this, "Label4");
  Label5 = Make<QLabel>(this, "Label5");
  Label6 = Make<QLabel>(this, "Label6");
  Label7 = Make<QLabel>(this, "Label7");
  Label8 = Make<QLabel>(this, "Label8");
  Label9 = Make<QLabel>(this, "Label9");
  Label10 = Make<QLabel>(this, "Label10");
  Label11 = Make<QLabel>(this, "Label11");
  Label12 = Make<QLabel>(this, "Label12");
  Label13 = Make<QLabel>(this, "Label13");
  Label14 = Make<QLabel>(this, "Label14");
  Label15 = Make<QLabel>(this, "Label15");
  Memo1 = Make<QPlainTextEdit>(this, "Memo1");
  Edit1 = Make<QLineEdit>(this, "Edit1");
  Button1 = Make<QPushButton>(this, "Button1");
  Button2 = Make<TBlinkButton>(this, "Button2");
  Edit2 = Make<TValueEdit>(this, "Edit2");
  Button3 = Make<QPushButton>(this, "Button3");
  BitBtn1 = Make<QPushButton>(this, "BitBtn1");
  BitBtn2 = Make<QPushButton>(this, "BitBtn2");
  Edit3 = Make<QLineEdit>(this, "Edit3");
  Edit4 = Make<QLineEdit>(this, "Edit4");
  Edit5 = Make<QLineEdit>(this, "Edit5");
  Button4 = Make<QPushButton>(this, "Button4");
  Edit6 = Make<QLineEdit>(this, "Edit6");
  Edit7 = Make<QLineEdit>(this, "Edit7");
  Edit8 = Make<QLineEdit>(this, "Edit8");
  Edit9 = Make<QLineEdit>(this, "Edit9");
  Edit10 = Make<QLineEdit>(this, "Edit10");
  Edit11 = Make<QLineEdit>(this, "Edit11");
  Button5 = Make<QPushButton>(this, "Button5");
  Timer1 = new TTimer(kBlinkStepMs, false, this);
  Timer2 = new TTimer(kBlinkLengthMs, false, this);
  Timer3 = new TTimer(kCreditStepMs, true, this);

  // Only the value field takes typing. The others show what the program wrote: they can be
  // selected, copied and reached by Tab, but a figure typed into them would be believed.
  for (QLineEdit* shown :
       {Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11}) {
    shown->setReadOnly(true);
  }
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);
  // Lines without a blank are broken anywhere: a long one would make the word wrap slow.
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  BitBtn1->setIcon(ArrowGlyph(ArrowDirection::Up));
  BitBtn2->setIcon(ArrowGlyph(ArrowDirection::Down));
  for (QPushButton* glyphButton : {BitBtn1, BitBtn2}) {
    glyphButton->setIconSize(QSize(16, 16));
    // Held down, they step on as a scroll bar's arrows do.
    glyphButton->setAutoRepeat(true);
  }
  ColourGlyphCaptions();

  for (std::size_t i = 0; i + 1 < kTabOrder.size(); ++i) {
    setTabOrder(findChild<QWidget*>(QName(kTabOrder[i])),
                findChild<QWidget*>(QName(kTabOrder[i + 1])));
  }
  // A screen reader names each field after its label, without the label's colon.
  for (const FieldLabel& pair : kFieldLabels) {
    auto* field = findChild<QLineEdit*>(QName(pair.field));
    auto* label = findChild<QLabel*>(QName(pair.label));
    QString name = label->text();
    if (name.endsWith(u':')) name.chop(1);
    if (!pair.name.empty()) name = QName(pair.name);
    field->setAccessibleName(name);
    label->setBuddy(field);
  }
  // The glyph buttons by their captions without the blanks that pad "Dolů     ", the chart
  // surface by its heading, and the text panel by what it shows.
  BitBtn1->setAccessibleName(WithoutMnemonic(BitBtn1->text()).trimmed());
  BitBtn2->setAccessibleName(WithoutMnemonic(BitBtn2->text()).trimmed());
  Image1->setAccessibleName(Label13->text());
  Memo1->setAccessibleName(QStringLiteral("Úvodní text a seznam položek"));
  // The window opens with the keyboard on the first control of the tab order, the value field:
  // what the person types replaces its placeholder "---" and becomes the first item.
  FocusValueField();
}

void TForm1::WireEvents() {
  connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
  connect(Button2, &QPushButton::clicked, this, Guarded(this, &TForm1::Button2Click));
  connect(Button3, &QPushButton::clicked, this, Guarded(this, &TForm1::Button3Click));
  connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, &TForm1::BitBtn1Click));
  connect(BitBtn2, &QPushButton::clicked, this, Guarded(this, &TForm1::BitBtn2Click));
  connect(Button4, &QPushButton::clicked, this, Guarded(this, &TForm1::Button4Click));
  connect(Button5, &QPushButton::clicked, this, Guarded(this, &TForm1::Button5Click));
  connect(Edit2, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit2Change));
  // People type a number and press Enter: that stores it as the button does, blink or not.
  connect(Edit2, &QLineEdit::returnPressed, this, Guarded(this, &TForm1::Button2Click));
  Edit2->SetItemKeys([this](ItemKey key) { RunGuarded([this, key] { Edit2ItemKey(key); }); });
  connect(Memo1, &QPlainTextEdit::textChanged, this,
          [this] { Memo1->setProperty(kShownReading, QVariant()); });
  connect(Timer1, &QTimer::timeout, this, Guarded(this, &TForm1::Timer1Timer));
  connect(Timer2, &QTimer::timeout, this, Guarded(this, &TForm1::Timer2Timer));
  connect(Timer3, &QTimer::timeout, this, Guarded(this, &TForm1::Timer3Timer));
  WireListInput();
}

void TForm1::FormCreate() {
  resize(kClientWidth, kClientHeight);
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  // Without its introductory text the window is still whole: the error is shown once and the
  // start-up goes on.
  RunGuarded([this] { LoadIntroText(); });
  Image1->Clear();  // the chart surface comes into being, white
  for (const HintText& hint : kHints) {
    findChild<QWidget*>(QName(hint.control))->setToolTip(QText(hint.text));
  }
  list_ = core::ItemList{};
  Button5->setText(QText(kShowHistogramCaption));
}

void TForm1::LoadIntroText() {
  const files::IntroText& intro = intro_.Read();
  // The text the panel already shows would only be laid out anew, and would throw the reader
  // back to its top. Any change of the panel's text forgets which reading it shows.
  if (Memo1->property(kShownReading).toULongLong() == intro.reading) return;
  Memo1->setPlainText(intro.text);
  Memo1->setProperty(kShownReading, intro.reading);
}

void TForm1::ColourGlyphCaptions() {
  const QColor black(Qt::black);
  const QColor face = palette().color(QPalette::Button);
  const QColor caption =
      ContrastRatio(black, face) >= kTextContrast ? black : palette().color(QPalette::ButtonText);
  for (QPushButton* glyphButton : {BitBtn1, BitBtn2}) {
    QPalette own = glyphButton->palette();
    own.setColor(QPalette::ButtonText, caption);
    glyphButton->setPalette(own);
  }
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) process::ReadRegionalDecimalSeparator();
  if (event->type() == QEvent::PaletteChange) ColourGlyphCaptions();
  QWidget::changeEvent(event);
}

}  // namespace statistika::ui
