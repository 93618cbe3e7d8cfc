/*
 * Describes a window of fixed content: a picture area with a caption label, a box counting the
 * households of the community and a box of social costs. The frame and the control list are plain
 * data handed to TForm, which builds the controls the first time the window is shown. No Wire is
 * supplied and the game state is not read, so nothing here changes while the game runs.
 */
#include "Community.h"

namespace havlo {

namespace {

using enum ControlKind;

// Without clientSize, TForm takes 696 by 480 as the outer size and subtracts the nominal frame
// from it to get the client area.
const FormSpec CommunityFrame{
    .name = "FormCommunity",
    .caption = QT_TRANSLATE_NOOP("Windows", "Your Community"),
    .place = {369, 146},
    .size = {696, 480},
    .closesWithEscape = true,
};

// Children of a group box are placed from its corner: the bishop's number at 40, 24 in the box at
// 408, 24 stands at 448, 48 in the window. Rows are 24 apart, numbers at 40 and names at 72. The
// bare digits carry no translation mark; the words do.
ControlList CommunityControls()
{
    return {
        {.name = "Image1", .kind = Picture, .place = {24, 24}, .size = {353, 401}},
        {.name = "LabelImage", .kind = Label, .place = {88, 80},
         .text = QT_TRANSLATE_NOOP("Windows", "Image of community lands")},
        {.name = "GroupBoxCommunity", .kind = GroupBox, .place = {408, 24}, .size = {233, 137},
         .text = QT_TRANSLATE_NOOP("Windows", "Your Community")},
        {.name = "LabelCommunityBishopNumber", .kind = Label, .parent = "GroupBoxCommunity", .place = {40, 24},
         .text = "0"},
        {.name = "LabelBishop", .kind = Label, .parent = "GroupBoxCommunity", .place = {72, 24},
         .text = QT_TRANSLATE_NOOP("Windows", "Bishop's Manor")},
        {.name = "LabelCommunityChiefNumber", .kind = Label, .parent = "GroupBoxCommunity", .place = {40, 48},
         .text = "1"},
        {.name = "LabelDistrictChief", .kind = Label, .parent = "GroupBoxCommunity", .place = {72, 48},
         .text = QT_TRANSLATE_NOOP("Windows", "District Chief")},
        {.name = "LabelCommunityBondiNumbers", .kind = Label, .parent = "GroupBoxCommunity", .place = {40, 72},
         .text = "9"},
        {.name = "LabelBondi", .kind = Label, .parent = "GroupBoxCommunity", .place = {72, 72},
         .text = QT_TRANSLATE_NOOP("Windows", "Free Farmers (Bondi)")},
        {.name = "LabelCommunityTenantNumbers", .kind = Label, .parent = "GroupBoxCommunity", .place = {40, 96},
         .text = "15"},
        {.name = "Label1TenantFarmers", .kind = Label, .parent = "GroupBoxCommunity", .place = {72, 96},
         .text = QT_TRANSLATE_NOOP("Windows", "Tenant Farmers")},
        {.name = "GroupBoxSocialCosts", .kind = GroupBox, .place = {408, 184}, .size = {233, 105},
         .text = QT_TRANSLATE_NOOP("Windows", "Social Costs")},
        {.name = "LabelSocialTithes", .kind = Label, .parent = "GroupBoxSocialCosts", .place = {8, 32},
         .text = QT_TRANSLATE_NOOP("Windows", "Social Tithes (tax): ")},
        {.name = "LabelSocialTitheRate", .kind = Label, .parent = "GroupBoxSocialCosts", .place = {128, 32},
         .text = QT_TRANSLATE_NOOP("Windows", "10% (of income)")},
        {.name = "LabelSocialRent", .kind = Label, .parent = "GroupBoxSocialCosts", .place = {8, 64},
         .text = QT_TRANSLATE_NOOP("Windows", "Rents (from tenants):")},
        {.name = "LabelSocialRentRate", .kind = Label, .parent = "GroupBoxSocialCosts", .place = {128, 64},
         .text = QT_TRANSLATE_NOOP("Windows", "10% (of income)")},
    };
}

} // namespace

// Both arguments go unused.
TFormCommunity::TFormCommunity(GameState&, WindowSet&) : TForm(CommunityFrame, CommunityControls()) {}

} // namespace havlo
