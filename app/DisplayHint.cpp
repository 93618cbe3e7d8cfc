#include "DisplayHint.h"

#include <algorithm>

namespace havlo {

bool RunsFromBuildTree(const std::filesystem::path& program, const std::filesystem::path& buildTree)
{
    if (program.empty() || buildTree.empty()) {
        return false;
    }
    const std::filesystem::path file = program.lexically_normal();
    const std::filesystem::path tree = buildTree.lexically_normal();
    // Compared by whole components: build-run2/ is not inside build-run/.
    auto treeEnd = tree.end();
    if (!tree.has_filename() && treeEnd != tree.begin()) {
        --treeEnd; // the empty last component of a path ending in '/'
    }
    const auto [inTree, inFile] = std::mismatch(tree.begin(), treeEnd, file.begin(), file.end());
    return inTree == treeEnd && inFile != file.end();
}

std::string NoDisplayLine(const std::filesystem::path& program, const std::filesystem::path& buildTree)
{
    const char* start = RunsFromBuildTree(program, buildTree) ? "xvfb-run make run" : "xvfb-run havlo";
    return std::string("havlo: no graphical display could be opened; for a virtual one, "
                       "install it with 'apt-get install xvfb' (as root) and start the game with '")
        + start + "'";
}

} // namespace havlo
