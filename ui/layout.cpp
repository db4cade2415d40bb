// SPDX-License-Identifier: MIT
#include "ui/layout.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "charts/typeface.h"
#include "ui/field_text.h"

namespace statistika::ui {

namespace {

// In creation order: a later control lies over an earlier one.
constexpr ControlLayout kControls[] = {
    {"Label1", 79, 37, 39, 26, "Položka číslo:", FontRole::Window, WordWrap},
    {"Label2", 153, 37, 44, 26, "Hodnota položky:", FontRole::Window, WordWrap},
    {"Label3", 8, 37, 46, 26, "Listování položkami", FontRole::Window, WordWrap},
    {"Image1", 8, 329, 342, 184, nullptr},
    {"Label4", 8, 8, 194, 19, "Manipulace s položkami", FontRole::Heading},
    {"Label5", 8, 144, 327, 19, "Základní statistické parametry seznamu", FontRole::Heading},
    {"Label6", 8, 205, 115, 13, "Aritmetický průměr:", FontRole::Bold},
    {"Label7", 8, 165, 42, 13, "Součet:", FontRole::Bold},
    {"Label8", 8, 245, 116, 13, "Geometrický průměr:", FontRole::Bold},
    {"Label9", 135, 165, 23, 13, "Min:", FontRole::Bold},
    {"Label10", 250, 165, 27, 13, "Max:", FontRole::Bold},
    {"Label11", 135, 205, 44, 13, "Medián:", FontRole::Bold},
    {"Label12", 250, 205, 40, 13, "Modus:", FontRole::Bold},
    {"Label13", 8, 304, 149, 19, "Grafická vyjádření", FontRole::Heading},
    {"Label14", 135, 245, 80, 13, "Sm. odchylka:", FontRole::Bold},
    {"Label15", 250, 245, 47, 13, "Rozptyl:", FontRole::Bold},
    {"Memo1", 360, 8, 424, 505, "Memo1"},
    {"Edit1", 79, 78, 65, 21, "---", FontRole::Window, Centred},
    {"Button1", 255, 47, 99, 25, "&Přidat položku"},
    {"Button2", 255, 78, 99, 25, "&Uložit položku"},
    {"Edit2", 153, 78, 96, 21, "---", FontRole::Window, Centred | Placeholder},
    {"Button3", 255, 109, 99, 25, "&Odebrat položku"},
    {"BitBtn1", 8, 66, 65, 22, "&Nahoru"},
    {"BitBtn2", 8, 87, 65, 22, "&Dolů     "},
    {"Edit3", 8, 180, 115, 21, "---"},
    {"Edit4", 8, 220, 115, 21, "---"},
    {"Edit5", 8, 260, 116, 21, "---"},
    {"Button4", 656, 520, 128, 33, "&Zobrazit seznam položek"},
    {"Edit6", 135, 180, 100, 21, "---"},
    {"Edit7", 250, 180, 100, 21, "---"},
    {"Edit8", 135, 220, 100, 21, "---"},
    {"Edit9", 250, 220, 100, 21, "---"},
    {"Edit10", 135, 260, 100, 21, "---"},
    {"Edit11", 250, 260, 100, 21, "---"},
    {"Button5", 8, 520, 345, 33, "Button5"},
};

// Sizes are in pixels, as the control positions are, so that text and places keep their proportion
// whatever the screen's points per inch. Every role but Window is bold, and only Heading is
// larger.
QFont FontFor(FontRole role) {
  QFont font(QString::fromLatin1(charts::kDesignedFamily));
  font.setPixelSize(role == FontRole::Heading ? 16 : 11);
  font.setBold(role != FontRole::Window);
  return font;
}

// Labels size themselves to their text, as designed for Tahoma: in a wider face a caption grows
// to the right (a wrapped one to its widest word and downwards) instead of being cut off.
void SizeToText(QLabel& label) {
  // The designed size is the lower bound: each step below can only enlarge it.
  QSize size = label.size();
  if (label.wordWrap()) {
    const QFontMetrics metrics(label.font());
    // A wrapped caption breaks at its spaces, so the label must be as wide as its widest word. If
    // «položky:» measures 50 pixels in a label designed 44 wide, the width becomes 50.
    for (const QString& word : label.text().split(u' ')) {
      size.setWidth(std::max(size.width(), metrics.horizontalAdvance(word)));
    }
    // The height comes after the width, since the number of lines depends on it.
    size.setHeight(std::max(size.height(), label.heightForWidth(size.width())));
  } else {
    size = size.expandedTo(label.sizeHint());
  }
  // The top left corner stays in place, so the growth goes to the right and downwards.
  label.resize(size);
}

}  // namespace

// Names are compared exactly, letter case included. The row belongs to a constant table, so the
// reference stays valid while the program runs.
const ControlLayout& LayoutOf(std::string_view name) {
  for (const ControlLayout& row : kControls) {
    if (row.name == name) return row;
  }
  // An unknown name is a mistake in the program, not something a user can cause, hence a
  // logic_error.
  throw std::logic_error("The window has no control " + std::string(name));
}

void ApplyLayout(QWidget& control, const ControlLayout& layout) {
  control.setObjectName(QString::fromUtf8(layout.name.data(), std::ssize(layout.name)));
  // The place and the font are set before the text, because SizeToText starts from this size and
  // measures with this font.
  control.setGeometry(layout.left, layout.top, layout.width, layout.height);
  // A control with the Window role gets no font of its own and so goes on inheriting its parent's.
  if (layout.font != FontRole::Window) control.setFont(FontFor(layout.font));
  // A null text, as for Image1, leaves the control's content alone.
  if (layout.text == nullptr) return;

  const QString text = QString::fromUtf8(layout.text);
  // The widget's own class decides how the text is set; a control of another class gets only its
  // name, place and font.
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(text);
    label->setWordWrap((layout.options & WordWrap) != 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Comes last, as it depends on the text and the wrapping set above.
    SizeToText(*label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    // The "&" stays in the caption: Qt turns it into the underlined letter and the Alt key.
    button->setText(text);
  } else if (auto* field = qobject_cast<QLineEdit*>(&control)) {
    // As a placeholder the «---» of Edit2 is only displayed; the field's text() stays empty until
    // something is typed.
    if ((layout.options & Placeholder) != 0) {
      field->setPlaceholderText(text);
    } else {
      SetFieldText(*field, text);
    }
    if ((layout.options & Centred) != 0) field->setAlignment(Qt::AlignCenter);
  } else if (auto* panel = qobject_cast<QPlainTextEdit*>(&control)) {
    panel->setPlainText(text);
  }
}

QFont WindowFont() { return FontFor(FontRole::Window); }

QString WithoutMnemonic(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The character after an "&" is copied without being examined, so "&&" leaves one "&": «&Dolů»
    // becomes «Dolů» and «A && B» becomes «A & B». An "&" at the very end marks nothing and is
    // kept.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

}  // namespace statistika::ui
