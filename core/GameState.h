#pragma once

#include "BishopHousehold.h"
#include "Scenario.h"

namespace havlo {

// Everything that lives for one run of the game, held once for the windows.
struct GameState {
    ScenarioParameters Scenario{};
    BishopHousehold Bishop{};
    FodderRequirement Fodder{};
};

} // namespace havlo
