// SPDX-License-Identifier: MIT
// The window as designed: the place, text and font of every control, the tab order and the
// hint texts. Positions are left, top, width, height in pixels within the client area.
#pragma once

#include <array>
#include <string_view>

class QFont;
class QString;
class QWidget;

namespace statistika::ui {

inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 566;
// The frame of the designed window around its client area, which makes its outer size
// 800 × 600. Window managers draw frames of their own sizes (and none offscreen), so the
// program counts with this one wherever it places something from the outer size.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 34;

enum class FontRole {
  Window,   // Tahoma, 11 pixels
  Heading,  // Tahoma, 16 pixels, bold
  Bold,     // Tahoma, 11 pixels, bold
};

enum ControlOption : unsigned {
  NoOption = 0,
  WordWrap = 1,  // labels
  Centred = 2,   // single-line fields
  // A single-line field whose text is shown greyed while the field is empty: a placeholder that
  // what is typed replaces, never text to type into.
  Placeholder = 4,
};

struct ControlLayout {
  std::string_view name;
  int left, top, width, height;
  const char* text;  // UTF-8 caption or text; in a button's, "&" marks the letter of its Alt key
  FontRole font = FontRole::Window;
  unsigned options = NoOption;
};

// The window's own font, which its controls inherit: Tahoma of 11 pixels.
QFont WindowFont();

// Gives the control its name, place, text and font from the table, and the behaviour that
// comes with its options.
void ApplyLayout(QWidget& control, const ControlLayout& layout);
// The table row of the named control; every control of the window has one.
const ControlLayout& LayoutOf(std::string_view name);
// A button's caption as it reads, without the "&" that marks its Alt key ("&&" is an "&").
QString WithoutMnemonic(const QString& caption);

// The controls that take focus with the Tab key, in that order: the value field and the button
// that stores it, never the one that removes an item, then the window as it is read, top to
// bottom and left to right, the left half before the text panel.
inline constexpr std::array<std::string_view, 19> kTabOrder{
    "Edit2",  "Button2", "Button1", "BitBtn1", "BitBtn2", "Edit1", "Button3",
    "Edit3",  "Edit6",   "Edit7",   "Edit4",   "Edit8",   "Edit9", "Edit5",
    "Edit10", "Edit11",  "Button5", "Memo1",   "Button4"};

struct HintText {
  std::string_view control;
  const char* text;  // UTF-8
};

// The tool tips, in the order the window receives them at start.
inline constexpr std::array<HintText, 20> kHints{{
    {"Edit1", "Pořadové číslo položky"},
    {"Edit2",
     "Zadejte novou hodnotu a stiskněte tlačítko \"Uložit položku\" nebo Enter; šipky nahoru a "
     "dolů listují položkami, Ctrl+Home a Ctrl+End přejdou na první a poslední"},
    {"Button1",
     "Přidá další položku s hodnotou \"0\" na konec seznamu, položku je nutno aktualizovat "
     "stiskem tlačítka \"Uložit položku\" (Alt+P)"},
    {"Button2",
     "Aktualizuje hodnoty vybrané položky (záznam aktuálních hodnot do seznamu); Alt+U, v poli "
     "hodnoty Enter"},
    {"Button3", "Odebere vybranou položku ze seznamu a posune následující položky (Alt+O)"},
    {"BitBtn1",
     "Posun na položku s indexem vyšším o 1 (Alt+N, v poli hodnoty šipka nahoru); držené "
     "tlačítko se opakuje"},
    {"BitBtn2",
     "Posun na položku s indexem nižším o 1 (Alt+D, v poli hodnoty šipka dolů); držené "
     "tlačítko se opakuje"},
    {"Edit3", "Vypočtené hodnoty"},
    {"Edit4", "Vypočtené hodnoty"},
    {"Edit5", "Vypočtené hodnoty"},
    {"Edit6", "Vypočtené hodnoty"},
    {"Edit7", "Vypočtené hodnoty"},
    {"Edit8", "Vypočtené hodnoty"},
    {"Edit9", "Vypočtené hodnoty"},
    {"Edit10",
     "Výběrová směrodatná odchylka s (součet čtverců odchylek od průměru dělený n − 1, "
     "odmocněný)"},
    {"Edit11", "Výběrový rozptyl s² (součet čtverců odchylek od průměru dělený n − 1)"},
    {"Button5", "Přepíná mezi zobrazením jednotlivých položek souboru dat a histogramem (Alt+R)"},
    {"Button4", "Zobrazí jednotlivé položky souboru dat v tabulce (Alt+Z)"},
    {"Image1", "Zobrazí grafické vyjádření řešeného úkolu ve sloupcových grafech"},
    {"Memo1", "Místo pro textové informace"},
}};

// The fields that a label names, for screen readers: by the label's text without its colon, or
// by the name given where the label abbreviates.
struct FieldLabel {
  std::string_view field;
  std::string_view label;
  std::string_view name = {};  // UTF-8
};
inline constexpr std::array<FieldLabel, 11> kFieldLabels{{
    {"Edit1", "Label1"},
    {"Edit2", "Label2"},
    {"Edit3", "Label7"},
    {"Edit4", "Label6"},
    {"Edit5", "Label8"},
    {"Edit6", "Label9"},
    {"Edit7", "Label10"},
    {"Edit8", "Label11"},
    {"Edit9", "Label12"},
    {"Edit10", "Label14", "Směrodatná odchylka"},
    {"Edit11", "Label15"},
}};

}  // namespace statistika::ui
