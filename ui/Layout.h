#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Appearance.h"

class QLabel;
class QString;
class QWidget;

namespace havlo {

// Control and window names are spelled as designed (`LabelInputrentCollection2`
// is no typo to mend): tests and the accessibility tree find the controls by them.

// What a control of a window layout is; the widget class follows from it.
enum class ControlKind {
    Label,        // sizes itself to its text
    FixedLabel,   // keeps its box
    CentredLabel, // keeps its box, text centred; a wider text grows about the centre
    Edit,
    Button,
    GroupBox,
    RadioButton,  // takes a click anywhere in its box
    Picture,      // shows its picture (or nothing) clipped to its box
    PressLabel,   // a centred label that reacts to a click, the keyboard and a screen reader
    PressPicture, // a picture that reacts likewise
};

// Pixels of the 120-dpi design, used as logical pixels.
struct Place {
    int left = 0, top = 0;
};
struct Extent {
    int width = 0, height = 0;
};

// One control, placed in the window's client area or in the group box named as
// parent; its English texts are marked QT_TRANSLATE_NOOP("Windows", ...).
struct ControlSpec {
    const char* name = "";          // objectName; "" for a control that bears no name
    ControlKind kind = ControlKind::Label;
    const char* parent = "";        // "" for the window itself
    Place place{};
    Extent size{};                  // 0 × 0 for a label that sizes itself
    const char* text = "";
    bool percent = false;           // the text is a figure, shown as a percentage (Percent)
    int tabOrder = -1;              // among the controls of the same parent; -1 for no stop
    int maxLength = 0;              // longest text a player may type or paste; 0 for the longest any box holds
    Look look = Look::Window;
    const char* accessibleName = nullptr; // where the text alone does not say it
    const char* picture = nullptr;        // resource path of the picture
    // The amount that this unit follows in the same parent: the unit keeps its
    // place while the amount's text leaves UnitGap before it, else moves right.
    const char* follows = nullptr;
};

// The least room between an amount's text and the unit that follows it.
inline constexpr int UnitGap = 3;

using ControlList = std::vector<ControlSpec>;

// Creates the controls on the window in the list's order (later ones lie over
// earlier ones) and links the focus chain by tab order; std::logic_error for a
// parent named before it is made, a name borne twice, or a unit beside no label.
void BuildControls(QWidget& window, std::span<const ControlSpec> controls);

// `figure` as the player's language writes a percentage ("75%", "75 %" in
// Danish); a figure set in by a blank (" 10") keeps it where there is room.
QString Percent(const QString& figure);

// Writes a label's text, which a label that sizes itself and its units follow.
void WriteLabel(QLabel& label, const QString& text);

// The row named `name` of a layout, for the windows that differ from a shared one.
ControlSpec& Row(ControlList& controls, std::string_view name);

} // namespace havlo
