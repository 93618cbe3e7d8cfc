#include "WindowSet.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <utility>

#include "Community.h"
#include "Country.h"
#include "FarmBishop.h"
#include "FarmBondi.h"
#include "FarmChief.h"
#include "FarmPoor.h"
#include "FarmType.h"
#include "Form.h"
#include "FrontUnit.h"
#include "Inputs.h"
#include "LandBishop.h"
#include "LandBondi.h"
#include "LandChief.h"
#include "LandPoor.h"
#include "StockBishop.h"
#include "StockBondi.h"
#include "StockChief.h"
#include "StockPoor.h"

namespace havlo {

namespace {

// In the order of FarmKind.
constexpr RankNames Ranks[] = {
    {.radioButton = "RadioButtonBishop", .household = "FormBishopHousehold",
     .stock = "FormBishopStock", .land = "FormBishopLand"},
    {.radioButton = "RadioButtonChief", .household = "FormChiefHousehold",
     .stock = "FormChiefStock", .land = "FormChiefLand"},
    {.radioButton = "RadioButtonBondi", .household = "FormBondiHousehold",
     .stock = "FormBondiStock", .land = "FormBondiLand"},
    {.radioButton = "RadioButtonPoor", .household = "FormPoorHousehold",
     .stock = "FormPoorStock", .land = "FormPoorLand"},
};

// Waits for the title's first paint, then does one step per turn of the
// event loop, so that input and paints in between wait for one step at most:
// the windows' icon first, then for each window its controls in one turn and
// its first show (TForm::PrepareFirstShow) in the next. It lives as long as
// the title, which outlives every other window.
class IdleBuilder : public QObject {
public:
    IdleBuilder(TForm& title, QIcon icon, std::vector<TForm*> order)
        : QObject(&title), icon_(std::move(icon)), order_(std::move(order))
    {
        title.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(icon_);
                QTimer::singleShot(0, this, &IdleBuilder::Step);
            });
        }
        return false;
    }

private:
    // A window reached before its turn has been made then, and one shown
    // before its turn needs no readying.
    bool SkipDone()
    {
        while (next_ < order_.size() && order_[next_]->IsPrepared())
            ++next_;
        return next_ < order_.size();
    }
    void Step()
    {
        if (!SkipDone())
            return;
        TForm& window = *order_[next_];
        if (window.IsBuilt())
            window.PrepareFirstShow();
        else
            window.EnsureBuilt();
        if (SkipDone())
            QTimer::singleShot(0, this, &IdleBuilder::Step);
    }

    QIcon icon_;
    std::vector<TForm*> order_;
    std::size_t next_ = 0;
};

} // namespace

const RankNames& NamesOf(FarmKind kind) { return Ranks[static_cast<std::size_t>(kind)]; }

template <class Window> Window* WindowSet::Create(Window*& slot, GameState& state)
{
    slot = new Window(state, *this);
    windows_.push_back(slot);
    return slot;
}

WindowSet::WindowSet(GameState& state)
{
    Create(MainForm, state);
    Create(FormInput, state);
    Create(FormBondiHousehold, state);
    Create(FormCommunity, state);
    Create(FormFarmType, state);
    Create(FormChiefHousehold, state);
    Create(FormPoorHousehold, state);
    Create(FormBishopHousehold, state);
    Create(FormBishopStock, state);
    Create(FormChiefStock, state);
    Create(FormPoorStock, state);
    Create(FormPoorLand, state);
    Create(FormChiefLand, state);
    Create(FormBishopLand, state);
    Create(FormBondiStock, state);
    Create(FormBondiLand, state);
    Create(CountryForm, state);

    ranks_ = {{
        {FormBishopHousehold, FormBishopStock, FormBishopLand},
        {FormChiefHousehold, FormChiefStock, FormChiefLand},
        {FormBondiHousehold, FormBondiStock, FormBondiLand},
        {FormPoorHousehold, FormPoorStock, FormPoorLand},
    }};
}

WindowSet::~WindowSet()
{
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        delete *it;
}

THouseholdForm* WindowSet::Household(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].household; }
TForm* WindowSet::Stock(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].stock; }
TForm* WindowSet::Land(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].land; }

void WindowSet::BuildInIdleTime(const QIcon& icon)
{
    std::vector<TForm*> order{CountryForm, FormInput, FormFarmType};
    for (FarmKind kind : FarmKinds)
        order.push_back(Household(kind));
    for (FarmKind kind : FarmKinds)
        order.push_back(Stock(kind));
    for (FarmKind kind : FarmKinds)
        order.push_back(Land(kind));
    order.push_back(FormCommunity);
    new IdleBuilder(*MainForm, icon, std::move(order));
}

} // namespace havlo
