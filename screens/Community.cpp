#include "Community.h"

#include "WindowSet.h"

namespace havlo {

namespace {

using enum ControlKind;

ControlList CommunityControls()
{
    return {
        {"Image1", Picture, "", 24, 24, 353, 401},
        {"LabelImage", Label, "", 88, 80, 0, 0, "Image of community lands"},
        {"GroupBoxCommunity", GroupBox, "", 408, 24, 233, 137, "Your Community"},
        {"LabelCommunityBishopNumber", Label, "GroupBoxCommunity", 40, 24, 0, 0, "0"},
        {"LabelBishop", Label, "GroupBoxCommunity", 72, 24, 0, 0, "Bishop's Manor"},
        {"LabelCommunityChiefNumber", Label, "GroupBoxCommunity", 40, 48, 0, 0, "1"},
        {"LabelDistrictChief", Label, "GroupBoxCommunity", 72, 48, 0, 0, "District Chief"},
        {"LabelCommunityBondiNumbers", Label, "GroupBoxCommunity", 40, 72, 0, 0, "9"},
        {"LabelBondi", Label, "GroupBoxCommunity", 72, 72, 0, 0, "Free Farmers (Bondi)"},
        {"LabelCommunityTenantNumbers", Label, "GroupBoxCommunity", 40, 96, 0, 0, "15"},
        {"Label1TenantFarmers", Label, "GroupBoxCommunity", 72, 96, 0, 0, "Tenant Farmers"},
        {"GroupBoxSocialCosts", GroupBox, "", 408, 184, 233, 105, "Social Costs"},
        {"LabelSocialTithes", Label, "GroupBoxSocialCosts", 8, 32, 0, 0, "Social Tithes (tax): "},
        {"LabelSocialTitheRate", Label, "GroupBoxSocialCosts", 128, 32, 0, 0, "10% (of income)"},
        {"LabelSocialRent", Label, "GroupBoxSocialCosts", 8, 64, 0, 0, "Rents (from tenants):"},
        {"LabelSocialRentRate", Label, "GroupBoxSocialCosts", 128, 64, 0, 0, "10% (of income)"},
    };
}

} // namespace

TFormCommunity::TFormCommunity(GameState&, WindowSet&) : TForm(WindowSpec("FormCommunity"), CommunityControls()) {}

} // namespace havlo
