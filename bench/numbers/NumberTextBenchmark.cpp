// StrToInt and StrToFloat against std::from_chars on the same valid texts.
// Texts are plain decimal forms that both sides accept.
#include "NumberText.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// One pass of a benchmark converts this many texts, and the generators below loop on it, so a
// rejected draw never shortens a set.
constexpr std::size_t TextCount = 4096;

// The fixed seed repeats the same draws at each call, so BM_StrToInt and BM_FromCharsInt32, which
// each build their own list, convert identical texts.
std::vector<std::string> IntegerTexts()
{
    std::mt19937_64 random(1050);
    std::uniform_int_distribution<int> digits(1, 10);
    std::vector<std::string> texts;
    while (texts.size() < TextCount) {
        const int count = digits(random);
        std::int64_t value = static_cast<std::int64_t>(random() % 10'000'000'000ull);
        // Cuts a value of up to ten digits down to about count digits, so short texts are as
        // frequent as long ones: 4827193056 with count 3 is divided seven times and leaves 482.
        for (int d = count; d < 10; ++d) value /= 10;
        if (random() & 1) value = -value;
        // Ten-digit values can pass the int32 range, where both sides would fail instead of
        // convert, so such a value is drawn again.
        if (value < INT32_MIN || value > INT32_MAX) continue;
        texts.push_back(std::to_string(value));
    }
    return texts;
}

// Short real texts as a player types them: up to nine digits, most with a
// separator among them, an exponent on about one text in four.
std::vector<std::string> RealTexts()
{
    std::mt19937_64 random(1051);
    std::uniform_int_distribution<int> digitCount(1, 9);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<std::string> texts;
    while (texts.size() < TextCount) {
        std::string text = (random() & 1) ? "-" : "";
        const int count = digitCount(random);
        // The separator goes before digit `point`; before the first one it
        // follows a zero, as in "0.25".
        const int point = static_cast<int>(random() % static_cast<unsigned>(count + 1));
        if (point == 0) text += '0';
        for (int d = 0; d < count; ++d) {
            // point may equal count, which d never reaches, and the text then has no separator:
            // with three digits, point 1 gives "4.07" and point 3 gives "407".
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 4 == 0) {
            text += 'e';
            text += std::to_string(exponent(random));
        }
        texts.push_back(text);
    }
    return texts;
}

// Long real texts: thirty significant digits and far exponents, which need
// the full conversion.
std::vector<std::string> LongRealTexts()
{
    std::mt19937_64 random(1052);
    // Within this range the values stay normal doubles, so FromChars<double> does not throw for a
    // result out of range.
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::vector<std::string> texts;
    while (texts.size() < TextCount) {
        std::string text = "1.";
        for (int d = 0; d < 29; ++d) text += static_cast<char>('0' + random() % 10);
        text += 'e';
        text += std::to_string(exponent(random));
        texts.push_back(text);
    }
    return texts;
}

template <typename Convert>
void RunOver(benchmark::State& state, const std::vector<std::string>& texts, Convert convert)
{
    for (auto _ : state) {
        // DoNotOptimize makes each result count as used; without it the compiler could drop the
        // conversion being timed.
        for (const std::string& text : texts) benchmark::DoNotOptimize(convert(text));
    }
    // Counts texts, not passes, so the reported rate is conversions per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(texts.size()));
}

template <typename T>
T FromChars(const std::string& text)
{
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also succeeds when it stops early, as on "12x", so the end pointer is checked
    // too.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) throw std::runtime_error("bad text");
    return value;
}

void BM_StrToInt(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the
    // iteration count; the list is built once, ahead of the timed loop.
    static const auto texts = IntegerTexts();
    RunOver(state, texts, [](const std::string& t) { return havlo::StrToInt(t); });
}

void BM_FromCharsInt32(benchmark::State& state)
{
    static const auto texts = IntegerTexts();
    RunOver(state, texts, FromChars<std::int32_t>);
}

void BM_StrToFloat(benchmark::State& state)
{
    static const auto texts = RealTexts();
    RunOver(state, texts, [](const std::string& t) { return havlo::StrToFloat(t); });
}

void BM_FromCharsDouble(benchmark::State& state)
{
    static const auto texts = RealTexts();
    RunOver(state, texts, FromChars<double>);
}

void BM_FromCharsLongDouble(benchmark::State& state)
{
    static const auto texts = RealTexts();
    // long double is the type StrToFloat returns, so this is the comparison at equal precision.
    RunOver(state, texts, FromChars<long double>);
}

void BM_StrToFloatLong(benchmark::State& state)
{
    static const auto texts = LongRealTexts();
    RunOver(state, texts, [](const std::string& t) { return havlo::StrToFloat(t); });
}

void BM_FromCharsDoubleLong(benchmark::State& state)
{
    static const auto texts = LongRealTexts();
    RunOver(state, texts, FromChars<double>);
}

void BM_FromCharsLongDoubleLong(benchmark::State& state)
{
    static const auto texts = LongRealTexts();
    RunOver(state, texts, FromChars<long double>);
}

} // namespace

// Registration order is running order, which puts each StrToInt or StrToFloat result just above
// its from_chars counterparts.
BENCHMARK(BM_StrToInt);
BENCHMARK(BM_FromCharsInt32);
BENCHMARK(BM_StrToFloat);
BENCHMARK(BM_FromCharsDouble);
BENCHMARK(BM_FromCharsLongDouble);
BENCHMARK(BM_StrToFloatLong);
BENCHMARK(BM_FromCharsDoubleLong);
BENCHMARK(BM_FromCharsLongDoubleLong);
