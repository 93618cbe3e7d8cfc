/*
 * Reads integer and real texts by its own rules and judges whether a converted real is the
 * correctly rounded one. ParseInt gives a value or nothing; ParseRealGrammar splits a real text
 * into sign, digits and a power of ten, which CheckReal then holds against the converted long
 * double. CheckReal turns both sides into Big integers, so no rounding enters the comparison. The
 * Big functions return trimmed results, on which Compare relies. Powers of ten and the limits of
 * the range are kept between calls without a lock of their own.
 */
#pragma once

// Slow, independent readings of number texts for the fuzz targets: their own
// grammar checks, and exact big-integer arithmetic for real values, written
// apart from core/NumberText.cpp so that a fault there cannot hide here.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// ---- Integer texts ---------------------------------------------------------

inline bool IsDecimalDigit(char c) { return std::string_view("0123456789").find(c) != std::string_view::npos; }

// Gives -1 for anything but a hexadecimal digit, which ParseInt tests before it uses the value.
inline int HexDigitValue(char c)
{
    constexpr std::string_view lower = "0123456789abcdef";
    constexpr std::string_view upper = "0123456789ABCDEF";
    if (auto p = lower.find(c); p != std::string_view::npos) return static_cast<int>(p);
    if (auto p = upper.find(c); p != std::string_view::npos) return static_cast<int>(p);
    return -1;
}

// Only leading spaces are skipped; a trailing one fails the digit checks. The hexadecimal prefix
// is looked for before the sign, so "-5" is read but "-$5" is refused.
inline std::optional<std::int32_t> ParseInt(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(start);

    std::string_view hexDigits;
    bool hex = false;
    if (body.starts_with("0x") || body.starts_with("0X")) {
        hex = true;
        hexDigits = body.substr(2);
    } else if (body.starts_with('$') || body.starts_with('x') || body.starts_with('X')) {
        hex = true;
        hexDigits = body.substr(1);
    }
    if (hex) {
        if (hexDigits.empty()) return std::nullopt;
        for (char c : hexDigits)
            if (HexDigitValue(c) < 0) return std::nullopt;
        // Leading zeros do not count towards the eight digits that fit 32 bits: "$000000001" is 1,
        // while "$100000000" is refused.
        const auto firstSignificant = hexDigits.find_first_not_of('0');
        const std::string_view significant =
            firstSignificant == std::string_view::npos ? std::string_view() : hexDigits.substr(firstSignificant);
        if (significant.size() > 8) return std::nullopt;
        unsigned __int128 pattern = 0;
        for (char c : significant) pattern = pattern * 16 + static_cast<unsigned>(HexDigitValue(c));
        // Two's complement reading of the 32-bit pattern, done in wide signed arithmetic.
        __int128 value = static_cast<__int128>(pattern);
        // Patterns with the top bit set are negative: FFFFFFFF is 4294967295, less 4294967296
        // gives -1.
        if (value >= (static_cast<__int128>(1) << 31)) value -= static_cast<__int128>(1) << 32;
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (body.starts_with('+') || body.starts_with('-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // all_of is true for an empty range, so a lone "+" or "-" needs the test for empty.
    if (body.empty() || !std::all_of(body.begin(), body.end(), IsDecimalDigit)) return std::nullopt;
    __int128 value = 0;
    const __int128 cap = static_cast<__int128>(1) << 100;
    // The cap keeps a long run of digits from overflowing: 2^100 * 10 + 9 still fits 128 bits, and
    // a capped value stays far outside the range checked below.
    for (char c : body) value = std::min(cap, value * 10 + (c - '0'));
    if (negative) value = -value;
    // Checked after the sign is applied, since the range is lopsided: -2147483648 is accepted and
    // 2147483648 is not.
    if (value < -(static_cast<__int128>(1) << 31) || value >= (static_cast<__int128>(1) << 31)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// ---- Real texts: grammar ---------------------------------------------------

struct RealText {
    bool negative = false;
    std::string digits;     // every mantissa digit, separator removed
    std::int64_t exponent10 = 0; // value = digits * 10^exponent10
};

// Spaces are dropped at both ends but not inside. The mantissa needs at least one character,
// though not a digit: "." passes with empty digits, which CheckReal takes as zero.
inline std::optional<RealText> ParseRealGrammar(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    std::string_view core = text.substr(first, last - first + 1);

    RealText real;
    if (core.starts_with('+') || core.starts_with('-')) {
        real.negative = core.front() == '-';
        core.remove_prefix(1);
    }
    // Only the first e splits the text; a second one lands in the exponent and fails its digit
    // check.
    const auto e = core.find_first_of("eE");
    const std::string_view mantissa = core.substr(0, e);
    std::string_view exponent = e == std::string_view::npos ? std::string_view() : core.substr(e + 1);

    if (mantissa.empty()) return std::nullopt;
    if (std::count(mantissa.begin(), mantissa.end(), '.') > 1) return std::nullopt;
    for (char c : mantissa)
        if (c != '.' && !IsDecimalDigit(c)) return std::nullopt;

    bool exponentNegative = false;
    if (exponent.starts_with('+') || exponent.starts_with('-')) {
        exponentNegative = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    // An empty exponent passes here, so "1e" and "1e+" read as 1 with exponent 0.
    if (!std::all_of(exponent.begin(), exponent.end(), IsDecimalDigit)) return std::nullopt;
    const auto nonZero = exponent.find_first_not_of('0');
    const std::string_view exponentSignificant =
        nonZero == std::string_view::npos ? std::string_view() : exponent.substr(nonZero);
    // Limiting the length first keeps the sum below from overflowing, however long the text is.
    // Leading zeros are free: "1e00005" is accepted.
    if (exponentSignificant.size() > 4) return std::nullopt;
    std::int64_t exponentValue = 0;
    for (char c : exponentSignificant) exponentValue = exponentValue * 10 + (c - '0');
    if (exponentValue > 4999) return std::nullopt;

    const auto dot = mantissa.find('.');
    const std::int64_t fractionDigits =
        dot == std::string_view::npos ? 0 : static_cast<std::int64_t>(mantissa.size() - dot - 1);
    for (char c : mantissa)
        if (c != '.') real.digits += c;
    // Each digit after the point lowers the power by one: "1.25e3" becomes digits "125" with
    // exponent 3 - 2 = 1, which is 1250.
    real.exponent10 = (exponentNegative ? -exponentValue : exponentValue) - fractionDigits;
    return real;
}

// ---- Big unsigned integers -------------------------------------------------

struct Big {
    // Zero is the empty vector. Compare goes by the number of words first, so a zero left on top
    // would make a number look too large.
    std::vector<std::uint64_t> words; // least significant first, no zero on top

    void Trim()
    {
        while (!words.empty() && words.back() == 0) words.pop_back();
    }
    bool IsZero() const { return words.empty(); }
};

inline Big FromU64(std::uint64_t v)
{
    Big b;
    if (v != 0) b.words.push_back(v);
    return b;
}

// Computes a * factor + addend. The carry stays below 2^64 between steps, so a full product plus
// carry fits 128 bits.
inline Big MulAddSmall(const Big& a, std::uint64_t factor, std::uint64_t addend)
{
    Big r;
    r.words.resize(a.words.size() + 1);
    unsigned __int128 carry = addend;
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        carry += static_cast<unsigned __int128>(a.words[i]) * factor;
        r.words[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    r.words[a.words.size()] = static_cast<std::uint64_t>(carry);
    r.Trim();
    return r;
}

inline Big Mul(const Big& a, const Big& b)
{
    Big r;
    if (a.IsZero() || b.IsZero()) return r;
    r.words.assign(a.words.size() + b.words.size(), 0);
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        unsigned __int128 carry = 0;
        for (std::size_t j = 0; j < b.words.size(); ++j) {
            // The largest possible sum, (2^64 - 1)^2 + 2 * (2^64 - 1), is exactly 2^128 - 1, so it
            // cannot overflow.
            carry += static_cast<unsigned __int128>(a.words[i]) * b.words[j] + r.words[i + j];
            r.words[i + j] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        // Earlier rows end one word lower, so this word is still zero and can be set rather than
        // added to.
        r.words[i + b.words.size()] = static_cast<std::uint64_t>(carry);
    }
    r.Trim();
    return r;
}

inline Big Add(const Big& a, const Big& b)
{
    Big r;
    const std::size_t n = std::max(a.words.size(), b.words.size());
    r.words.resize(n + 1);
    unsigned __int128 carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        carry += static_cast<unsigned __int128>(i < a.words.size() ? a.words[i] : 0) +
                 (i < b.words.size() ? b.words[i] : 0);
        r.words[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    r.words[n] = static_cast<std::uint64_t>(carry);
    r.Trim();
    return r;
}

inline Big ShiftLeft(const Big& a, unsigned bits)
{
    Big r;
    if (a.IsZero()) return r;
    const unsigned wordShift = bits / 64;
    const unsigned bitShift = bits % 64;
    r.words.assign(a.words.size() + wordShift + 1, 0);
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        r.words[i + wordShift] |= a.words[i] << bitShift;
        // The guard is needed because shifting a 64-bit word by 64 is undefined in C++.
        if (bitShift != 0) r.words[i + wordShift + 1] |= a.words[i] >> (64 - bitShift);
    }
    r.Trim();
    return r;
}

inline int Compare(const Big& a, const Big& b)
{
    if (a.words.size() != b.words.size()) return a.words.size() < b.words.size() ? -1 : 1;
    for (std::size_t i = a.words.size(); i-- > 0;)
        if (a.words[i] != b.words[i]) return a.words[i] < b.words[i] ? -1 : 1;
    return 0;
}

inline Big FromDecimal(std::string_view digits)
{
    Big r;
    for (char c : digits) r = MulAddSmall(r, 10, static_cast<std::uint64_t>(c - '0'));
    return r;
}

// Multiplies together the squarings that the bits of n select: for 5, binary 101, 10 * 10^4. n
// must not be negative. The returned reference stays valid as the cache grows, because std::map
// does not move its entries; CheckReal holds one while it works.
inline const Big& PowerOfTen(std::int64_t n)
{
    static std::map<std::int64_t, Big> cache;
    if (auto it = cache.find(n); it != cache.end()) return it->second;
    Big result = FromU64(1);
    Big base = FromU64(10);
    for (std::int64_t e = n; e > 0; e >>= 1) {
        if (e & 1) result = Mul(result, base);
        // Skips the squaring after the last bit, which would be the largest and never used.
        if (e > 1) base = Mul(base, base);
    }
    return cache.emplace(n, std::move(result)).first->second;
}

// ---- Extended precision values as integers ---------------------------------
//
// Every finite non-negative x87 extended value is an integer multiple of the
// smallest denormal 2^-16445; `Units` gives that integer exactly.

struct Extended {
    std::uint64_t significand;
    unsigned biasedExponent;
    bool negative;
};

// Takes the x87 layout apart: eight bytes of significand, lowest first, then fifteen exponent bits
// and the sign. Bytes after the tenth are padding and are ignored.
inline Extended Decompose(long double x)
{
    static_assert(sizeof(long double) >= 10);
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof x);
    Extended e{};
    std::memcpy(&e.significand, bytes, 8);
    const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    e.biasedExponent = top & 0x7fffu;
    e.negative = (top & 0x8000u) != 0;
    return e;
}

constexpr unsigned UnitsExponentOfTop = 16384 + 16445; // 2^16384 in units

inline Big Units(const Extended& e)
{
    // Denormals share the scale of biased exponent 1, so neither is shifted. 1.0 has significand
    // 2^63 and biased exponent 16383, giving 2^(63 + 16382) = 2^16445 units.
    if (e.biasedExponent == 0) return FromU64(e.significand);
    return ShiftLeft(FromU64(e.significand), e.biasedExponent - 1);
}

inline Big Units(long double x) { return Units(Decompose(x)); }

// The outcome that a correct conversion must have for a text in the grammar.
enum class RealVerdict { Correct, WrongValue, ShouldOverflow, ShouldNotOverflow };

// Checks `converted` (or, when `overflowed`, the refusal) against the exact
// value digits * 10^exponent10 of a text that is in the grammar.
inline RealVerdict CheckReal(const RealText& real, bool overflowed, long double converted)
{
    const Big mantissa = FromDecimal(real.digits);
    // A zero must come back as zero with the text's sign, so "-0" has to give -0.0.
    if (mantissa.IsZero()) {
        if (overflowed) return RealVerdict::ShouldNotOverflow;
        const Extended e = Decompose(converted);
        return e.significand == 0 && e.biasedExponent == 0 && e.negative == real.negative ? RealVerdict::Correct
                                                                                            : RealVerdict::WrongValue;
    }
    // Compare 2 * |value| * 2^16445 * 10^minus with sums of two unit counts
    // times 10^minus, all in integers.
    const std::int64_t plus = std::max<std::int64_t>(real.exponent10, 0);
    // At most one of plus and minus is above zero. A negative power is multiplied into the other
    // side instead of dividing the value, which keeps everything whole.
    const std::int64_t minus = std::max<std::int64_t>(-real.exponent10, 0);
    // 16446 is 16445 for the units and one more for the doubling: the midpoint of a and b is (a +
    // b) / 2, so twice the value is compared with a + b.
    const Big twiceValue = ShiftLeft(Mul(mantissa, PowerOfTen(plus)), 16446);
    const Big& scale = PowerOfTen(minus);
    auto compareWithMidpoint = [&](const Big& a, const Big& b) { return Compare(twiceValue, Mul(Add(a, b), scale)); };

    static const Big maxUnits = Units(Extended{~std::uint64_t{0}, 32766, false});
    static const Big topUnits = ShiftLeft(FromU64(1), UnitsExponentOfTop);
    // At the midpoint between the largest value and 2^16384 the tie goes to
    // the even neighbour, which is the overflow.
    const bool mustOverflow = compareWithMidpoint(maxUnits, topUnits) >= 0;
    // Past this point the value was converted and lies within the range; a refusal is right only
    // when the value had to overflow.
    if (overflowed || mustOverflow) return overflowed == mustOverflow ? RealVerdict::Correct
                                           : mustOverflow           ? RealVerdict::ShouldOverflow
                                                                    : RealVerdict::ShouldNotOverflow;

    const Extended e = Decompose(converted);
    if (e.negative != real.negative || e.biasedExponent == 0x7fff) return RealVerdict::WrongValue;
    const long double magnitude = real.negative ? -converted : converted;
    const bool even = (e.significand & 1) == 0;
    const Big units = Units(e);
    // Zero has no neighbour below to check. A tiny value may round to it, up to and including half
    // the smallest denormal, as zero is even.
    if (!units.IsZero()) {
        const int lower = compareWithMidpoint(units, Units(__builtin_nextafterl(magnitude, 0.0L)));
        if (lower < 0 || (lower == 0 && !even)) return RealVerdict::WrongValue;
    }
    // The value above the largest finite one is infinity, so 2^16384 takes its place as the upper
    // neighbour.
    const Big next = e.biasedExponent == 32766 && e.significand == ~std::uint64_t{0}
                         ? topUnits
                         : Units(__builtin_nextafterl(magnitude, __builtin_infl()));
    const int upper = compareWithMidpoint(units, next);
    if (upper > 0 || (upper == 0 && !even)) return RealVerdict::WrongValue;
    return RealVerdict::Correct;
}

} // namespace reference
