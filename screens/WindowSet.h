#pragma once

#include <array>
#include <memory>

namespace havlo {

struct GameState;
class TForm;
class THouseholdForm;
class TMainForm;
class TFormInput;
class TFormCommunity;
class TFormFarmType;
class TFormBishopHousehold;
class TFormBishopStock;
class TCountryForm;
class TLandForm;
class TStockForm;
class WindowSet;

// The household ranks, in the chooser's order.
enum class FarmKind { Bishop, Chief, Bondi, Poor };
inline constexpr std::array<FarmKind, 4> FarmKinds{FarmKind::Bishop, FarmKind::Chief, FarmKind::Bondi, FarmKind::Poor};

// A rank's window of a kind that the ranks share, with what its rank's own
// module gives it (LandChief: the chief's land window's place and figures).
template <class Shared, FarmKind Kind> class TRankForm final : public Shared {
public:
    TRankForm(GameState& state, WindowSet& windows);
};
using TFormChiefHousehold = TRankForm<THouseholdForm, FarmKind::Chief>;
using TFormBondiHousehold = TRankForm<THouseholdForm, FarmKind::Bondi>;
using TFormPoorHousehold = TRankForm<THouseholdForm, FarmKind::Poor>;
using TFormChiefStock = TRankForm<TStockForm, FarmKind::Chief>;
using TFormBondiStock = TRankForm<TStockForm, FarmKind::Bondi>;
using TFormPoorStock = TRankForm<TStockForm, FarmKind::Poor>;
using TFormBishopLand = TRankForm<TLandForm, FarmKind::Bishop>;
using TFormChiefLand = TRankForm<TLandForm, FarmKind::Chief>;
using TFormBondiLand = TRankForm<TLandForm, FarmKind::Bondi>;
using TFormPoorLand = TRankForm<TLandForm, FarmKind::Poor>;

// The chooser's radio button and the three windows of each rank, by name.
struct RankNames {
    const char* radioButton;
    const char* household;
    const char* stock;
    const char* land;
};
const RankNames& NamesOf(FarmKind kind);

// The seventeen windows, each created once, hidden, in the order of the window
// list (the first is the main window), through which every window reaches the
// others; destroyed in the reverse order, that of the members.
class WindowSet {
public:
    explicit WindowSet(GameState& state);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    std::unique_ptr<TMainForm> MainForm;
    std::unique_ptr<TFormInput> FormInput;
    std::unique_ptr<TFormBondiHousehold> FormBondiHousehold;
    std::unique_ptr<TFormCommunity> FormCommunity;
    std::unique_ptr<TFormFarmType> FormFarmType;
    std::unique_ptr<TFormChiefHousehold> FormChiefHousehold;
    std::unique_ptr<TFormPoorHousehold> FormPoorHousehold;
    std::unique_ptr<TFormBishopHousehold> FormBishopHousehold;
    std::unique_ptr<TFormBishopStock> FormBishopStock;
    std::unique_ptr<TFormChiefStock> FormChiefStock;
    std::unique_ptr<TFormPoorStock> FormPoorStock;
    std::unique_ptr<TFormPoorLand> FormPoorLand;
    std::unique_ptr<TFormChiefLand> FormChiefLand;
    std::unique_ptr<TFormBishopLand> FormBishopLand;
    std::unique_ptr<TFormBondiStock> FormBondiStock;
    std::unique_ptr<TFormBondiLand> FormBondiLand;
    std::unique_ptr<TCountryForm> CountryForm;

    THouseholdForm* Household(FarmKind kind) const;
    TForm* Stock(FarmKind kind) const;
    TForm* Land(FarmKind kind) const;

private:
    template <class... Window> void Create(GameState& state, std::unique_ptr<Window>&... made);

    struct RankWindows {
        THouseholdForm* household;
        TForm* stock;
        TForm* land;
    };

    std::array<RankWindows, FarmKinds.size()> ranks_{};
};

} // namespace havlo
