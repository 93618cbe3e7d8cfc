#pragma once

#include <span>
#include <string_view>
#include <vector>

class QLabel;
class QString;
class QWidget;

namespace havlo {

// What a control of a window layout is; the widget class follows from it.
enum class ControlKind {
    Label,        // sizes itself to its text
    FixedLabel,   // keeps its box
    CentredLabel, // keeps its box, text centred; a wider text grows about the centre
    Edit,
    Button,
    GroupBox,
    RadioButton,
    Picture,      // shows its picture (or nothing) clipped to its box
    PressLabel,   // a centred label that reacts to a click, the keyboard and a screen reader
    PressPicture, // a picture that reacts likewise
};

// The text styles of the game's windows.
enum class Look {
    Window,       // "MS Sans Serif", 13 pixels: every window's own font
    Bold,
    BoldItalic17,
    Large17,
    HelpButton,   // bold "News Gothic MT", 13 pixels
    Title,        // red "Kelt", 40 pixels, on black
};

// One control of a layout, as the design gives it: positions and sizes are
// pixels of the 120-dpi design, relative to the window's client area or to the
// group box named as parent.
struct ControlSpec {
    const char* name;            // objectName; "" for a control that bears no name
    ControlKind kind;
    const char* parent;          // "" for the window itself
    int left, top, width, height; // 0 × 0 for a label that sizes itself
    const char* text = "";
    int tabOrder = -1;           // among the controls of the same parent
    int maxLength = 0;           // longest text a player may type; 0 for no limit
    Look look = Look::Window;
    const char* accessibleName = nullptr; // where the text alone does not say it
    const char* picture = nullptr;        // resource path of the picture
};

using ControlList = std::vector<ControlSpec>;

// Creates the controls of a layout on the window, in the list's order (later
// controls lie over earlier ones), and links the focus chain by tab order.
void BuildControls(QWidget& window, std::span<const ControlSpec> controls);

// Writes a label's text; a label that sizes itself follows its new text.
void WriteLabel(QLabel& label, const QString& text);

// The row named `name` of a layout, for the windows that differ from a shared one.
ControlSpec& Row(ControlList& controls, std::string_view name);

} // namespace havlo
