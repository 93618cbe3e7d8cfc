/*
 * Adapts the shared household form to the bishop, whose buttons work on the live game state. The
 * stock button fills the stock window from that state before showing it; the next-year button
 * advances the state, then writes and announces the new date.
 */
#include "FarmBishop.h"

#include <QLabel>
#include <QString>

#include "BishopHousehold.h"
#include "GameState.h"
#include "Speech.h"
#include "StockBishop.h"

namespace havlo {

namespace {

// The bishop's date stands under the decisions box, larger, empty until the
// bishop is chosen; the household's numbers are not told.
ControlList BishopHouseholdControls()
{
    ControlList controls = HouseholdControls();
    // The whole row is replaced, so its name has to be given again.
    Row(controls, "LabelDate") = {.name = "LabelDate", .kind = ControlKind::Label, .place = {444, 488},
                                  .look = Look::Large17};
    Row(controls, "LabelHouseholdNumber").text = "";
    return controls;
}

} // namespace

TFormBishopHousehold::TFormBishopHousehold(GameState& state, WindowSet& windows)
    : THouseholdForm(FarmKind::Bishop, QT_TRANSLATE_NOOP("Windows", "Bishop Household"), {215, 351}, windows,
                     BishopHouseholdControls()),
      state_(state)
{
}

void TFormBishopHousehold::WriteDate(const QString& date) { WriteLabel(Control<QLabel>("LabelDate"), date); }

void TFormBishopHousehold::ButtonStockDetailsClick()
{
    windows_.FormBishopStock->WriteStock(BishopStockTexts(state_.Bishop), HerdFodderNeed(state_.Bishop, state_.Fodder));
    windows_.FormBishopStock->ShowForm();
}

void TFormBishopHousehold::ButtonDecisionNextYearGoClick()
{
    // AdvanceYear is called once per press and its result kept, so the label and the announcement
    // share one date.
    const QString date = tr("The date is %1").arg(AdvanceYear(state_.Bishop, state_.Scenario, state_.Fodder));
    WriteDate(date);
    Announce(*this, date);
}

} // namespace havlo
