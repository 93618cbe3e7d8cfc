#include "FarmBishop.h"

#include <QLabel>
#include <QString>

#include "BishopHousehold.h"
#include "GameState.h"
#include "StockBishop.h"
#include "WindowSet.h"

namespace havlo {

TFormBishopHousehold::TFormBishopHousehold(GameState& state, WindowSet& windows)
    : THouseholdForm(FarmKind::Bishop, windows), state_(state)
{
}

void TFormBishopHousehold::ButtonStockDetailsClick()
{
    windows_.FormBishopStock->WriteStock(BishopStockTexts(state_.Bishop),
                                         HerdFodderText(state_.Bishop, state_.Fodder));
    windows_.FormBishopStock->ShowForm();
}

void TFormBishopHousehold::ButtonDecisionNextYearGoClick()
{
    const std::string date = AdvanceYear(state_.Bishop, state_.Scenario, state_.Fodder);
    WriteLabel(*Control<QLabel>("LabelDate"), QString::fromStdString(date));
}

} // namespace havlo
