// Lays out a text in the game's title face, which starts the system's font
// configuration as every window test does, then loses a block of its own:
// LeakSanitizer, with the suppressions of the sanitizer build, is to report
// that block and nothing else.
#include <QFontMetrics>
#include <QGuiApplication>

#include <cstring>

#include "Appearance.h"

namespace {

// The size of the block lost, to be found in LeakSanitizer's summary.
constexpr std::size_t Lost = 4242;

void Lose()
{
    char* volatile block = new char[Lost];
    std::memset(block, 1, Lost);
    block = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    havlo::EnsureFaces(havlo::Look::Title);
    const int width = QFontMetrics(havlo::FontFor(havlo::Look::Title)).horizontalAdvance(QStringLiteral("HAVLO"));
    Lose();
    return width > 0 ? 0 : 1;
}
