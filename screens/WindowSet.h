#pragma once

#include <array>
#include <vector>

class QIcon;

namespace havlo {

struct GameState;
class TForm;
class THouseholdForm;
class TMainForm;
class TFormInput;
class TFormBondiHousehold;
class TFormCommunity;
class TFormFarmType;
class TFormChiefHousehold;
class TFormPoorHousehold;
class TFormBishopHousehold;
class TFormBishopStock;
class TFormChiefStock;
class TFormPoorStock;
class TFormPoorLand;
class TFormChiefLand;
class TFormBishopLand;
class TFormBondiStock;
class TFormBondiLand;
class TCountryForm;

// The household ranks, in the chooser's order.
enum class FarmKind { Bishop, Chief, Bondi, Poor };
inline constexpr std::array<FarmKind, 4> FarmKinds{FarmKind::Bishop, FarmKind::Chief, FarmKind::Bondi, FarmKind::Poor};

// The chooser's radio button and the three windows of each rank, by name.
struct RankNames {
    const char* radioButton;
    const char* household;
    const char* stock;
    const char* land;
};
const RankNames& NamesOf(FarmKind kind);

// The seventeen windows, each created once, hidden, in the order of the window
// list; the first is the main window. Every window reaches the others here.
class WindowSet {
public:
    explicit WindowSet(GameState& state);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    TMainForm* MainForm = nullptr;
    TFormInput* FormInput = nullptr;
    TFormBondiHousehold* FormBondiHousehold = nullptr;
    TFormCommunity* FormCommunity = nullptr;
    TFormFarmType* FormFarmType = nullptr;
    TFormChiefHousehold* FormChiefHousehold = nullptr;
    TFormPoorHousehold* FormPoorHousehold = nullptr;
    TFormBishopHousehold* FormBishopHousehold = nullptr;
    TFormBishopStock* FormBishopStock = nullptr;
    TFormChiefStock* FormChiefStock = nullptr;
    TFormPoorStock* FormPoorStock = nullptr;
    TFormPoorLand* FormPoorLand = nullptr;
    TFormChiefLand* FormChiefLand = nullptr;
    TFormBishopLand* FormBishopLand = nullptr;
    TFormBondiStock* FormBondiStock = nullptr;
    TFormBondiLand* FormBondiLand = nullptr;
    TCountryForm* CountryForm = nullptr;

    // Every window, in the order of creation.
    const std::vector<TForm*>& Windows() const { return windows_; }

    THouseholdForm* Household(FarmKind kind) const;
    TForm* Stock(FarmKind kind) const;
    TForm* Land(FarmKind kind) const;

    // Once the title has painted its first frame, makes `icon` the windows'
    // icon and then readies the other windows one step per turn of the event
    // loop, in the order the player meets them: a window's controls, then its
    // first show (TForm::PrepareFirstShow), so that no first click waits for
    // either. A window reached before its turn is made then, as always, and
    // skipped here. The icon waits too: under X11 each native window takes
    // every size of it when it is made, and the title's first frame should not
    // wait for those. Call before the event loop starts.
    void BuildInIdleTime(const QIcon& icon);

private:
    template <class Window> Window* Create(Window*& slot, GameState& state);

    struct RankWindows {
        THouseholdForm* household;
        TForm* stock;
        TForm* land;
    };

    std::vector<TForm*> windows_;
    std::array<RankWindows, FarmKinds.size()> ranks_{};
};

} // namespace havlo
