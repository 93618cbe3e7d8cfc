#pragma once

#include <filesystem>
#include <string>

namespace havlo {

// True when `program` lies inside the build folder `buildTree`, that is when
// the game runs from a checkout rather than from an install.
bool RunsFromBuildTree(const std::filesystem::path& program, const std::filesystem::path& buildTree);

// The one line a player sees when no display opens: how to get a virtual
// one, and how to start the game on it from where it runs (`make run` in a
// checkout, `havlo` once installed).
std::string NoDisplayLine(const std::filesystem::path& program, const std::filesystem::path& buildTree);

} // namespace havlo
