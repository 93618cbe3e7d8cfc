#include "FarmBishop.h"

#include <QLabel>
#include <QString>

#include "BishopHousehold.h"
#include "GameState.h"
#include "StockBishop.h"
#include "WindowSet.h"

namespace havlo {

TFormBishopHousehold::TFormBishopHousehold(GameState& state, WindowSet& windows)
    : THouseholdForm(FarmKind::Bishop, {.caption = "Bishop Household", .place = {215, 351}}, windows), state_(state)
{
}

void TFormBishopHousehold::WriteDate(const QString& date) { WriteLabel(Control<QLabel>("LabelDate"), date); }

void TFormBishopHousehold::ButtonStockDetailsClick()
{
    windows_.FormBishopStock->WriteStock(BishopStockTexts(state_.Bishop),
                                         HerdFodderText(state_.Bishop, state_.Fodder));
    windows_.FormBishopStock->ShowForm();
}

void TFormBishopHousehold::ButtonDecisionNextYearGoClick()
{
    WriteDate(QString::fromStdString(AdvanceYear(state_.Bishop, state_.Scenario, state_.Fodder)));
}

} // namespace havlo
