// Starts the system's font configuration, as every window test does, then
// loses a block of its own: LeakSanitizer, with the suppressions of the
// sanitizer build, is to report that block and nothing else.
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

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
    std::printf("%lld font families\n", static_cast<long long>(QFontDatabase::families().size()));
    Lose();
    return 0;
}
