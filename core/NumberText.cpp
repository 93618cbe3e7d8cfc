#include "NumberText.h"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <stdlib.h>

namespace havlo {

namespace {

[[noreturn]] void FailInteger(std::string_view text)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FailFloat(std::string_view text)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every power of ten up to 10^27 is exact in the 64-bit significand
// (5^27 < 2^64), so a mantissa below 2^64 times or over one of them is a
// single, correctly rounded operation.
constexpr int ExactPowerMax = 27;
constexpr long double ExactPowersOfTen[ExactPowerMax + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

// Digits that a uint64 mantissa can always hold: 10^19 - 1 < 2^64.
constexpr int FastMantissaDigits = 19;

__extension__ using Uint128 = unsigned __int128;

struct FivePower {
    std::uint64_t high, low;
    int power;
    bool exact;
};

#include "PowersOfFive.inc"

constexpr int FiveStep = 28;

template <std::uint64_t Base, std::size_t Count>
constexpr std::array<std::uint64_t, Count> IntegerPowers()
{
    std::array<std::uint64_t, Count> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= Base;
    }
    return powers;
}

constexpr auto SmallPowersOfFive = IntegerPowers<5, FiveStep>();
constexpr auto IntegerPowersOfTen = IntegerPowers<10, FastMantissaDigits + 1>();

// An unsigned 256-bit number, least significant word first.
using Wide = std::array<std::uint64_t, 4>;

constexpr std::uint64_t Low(Uint128 value) { return static_cast<std::uint64_t>(value); }
constexpr std::uint64_t High(Uint128 value) { return static_cast<std::uint64_t>(value >> 64); }

Wide Multiply(Uint128 left, Uint128 right)
{
    Wide product{};
    const std::uint64_t a[2] = {Low(left), High(left)};
    const std::uint64_t b[2] = {Low(right), High(right)};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < 2; ++j) {
            const Uint128 term = Uint128{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = Low(term);
            carry = High(term);
        }
        product[i + 2] = carry;
    }
    return product;
}

// Shifts a nonzero number left until its top bit is set; returns the shift.
int Normalise(Wide& number)
{
    int shift = 0;
    while (number[3] == 0) {
        number = {0, number[0], number[1], number[2]};
        shift += 64;
    }
    const int bits = std::countl_zero(number[3]);
    if (bits != 0) {
        for (int i = 3; i > 0; --i) number[i] = (number[i] << bits) | (number[i - 1] >> (64 - bits));
        number[0] <<= bits;
    }
    return shift + bits;
}

// A value as a 64-bit significand times a power of two.
struct Binary {
    std::uint64_t significand;
    std::int64_t power;
};

// A normal value (the significand's top bit set) as a long double. On the x87
// extended type the value is written as it is stored: 64 significand bits,
// then the sign and the biased exponent, which is much faster than ldexpl.
long double MakeExtended(const Binary& binary)
{
    if constexpr (std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little) {
        const std::uint64_t significand = binary.significand;
        const auto exponent = static_cast<std::uint16_t>(binary.power + 63 + 16383);
        long double value = 0;
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &exponent, sizeof exponent);
        return value;
    } else {
        return std::ldexp(static_cast<long double>(binary.significand), static_cast<int>(binary.power));
    }
}

// digits * 10^power, correctly rounded to a normal extended value, by a
// 256-bit product with a 128-bit power of five. The product is a lower bound
// of the value. When the power of five was cut or digits were dropped
// (`inexact`, and then digits >= 10^37 > 2^122), the value exceeds it by less
// than (five + 3 * digits + 3) * 2^256 / (digits * five) < 2^135 units of its
// normalised form, which can change the rounding only when the bits below the
// significand lie that close under the half. Returns false then, and when
// the value is not a normal extended one; the exact reader takes those.
bool ConvertClose(Uint128 digits, bool inexact, std::int64_t power, long double& value)
{
    if (power < std::int64_t{FiveFirst} * FiveStep || power >= (std::int64_t{FiveLast} + 1) * FiveStep) return false;
    const std::int64_t step = power >= 0 ? power / FiveStep : -((-power + FiveStep - 1) / FiveStep);
    const FivePower& big = FivePowers[step - FiveFirst];
    const std::uint64_t small = SmallPowersOfFive[static_cast<std::size_t>(power - step * FiveStep)];

    // 5^power = five * 2^(fivePower - power), five cut to 128 bits
    Wide power5 = Multiply((Uint128{big.high} << 64) | big.low, small);
    const int fiveShift = Normalise(power5);
    const Uint128 five = (Uint128{power5[3]} << 64) | power5[2];
    const bool exact = !inexact && big.exact && power5[1] == 0 && power5[0] == 0;
    const std::int64_t fivePower = big.power - fiveShift + 128 + power;

    Wide product = Multiply(five, digits);
    const int shift = Normalise(product);
    Binary result{product[3], fivePower - shift + 192};
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    const bool beyondHalf = product[1] != 0 || product[0] != 0;
    const bool up = product[2] > Half || (product[2] == Half && (beyondHalf || (result.significand & 1) != 0));
    constexpr std::uint64_t Margin = std::uint64_t{1} << (135 - 128);
    if (!up && !exact && product[2] >= Half - Margin) return false;
    if (up && ++result.significand == 0) {
        result.significand = Half;
        ++result.power;
    }
    // Normal extended values: 2^-16382 <= value < 2^16384.
    if (result.power < -16382 - 63 || result.power > 16383 - 63) return false;
    value = MakeExtended(result);
    return true;
}

// The conversion must not follow the process locale: the text has already
// been checked against our own grammar and normalised to "C" form.
class CLocale {
public:
    CLocale() : handle_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}
    ~CLocale()
    {
        if (handle_ != static_cast<locale_t>(nullptr)) freelocale(handle_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    locale_t Get() const { return handle_; }

private:
    locale_t handle_;
};

locale_t CNumericLocale()
{
    static const CLocale locale;
    return locale.Get();
}

// Converts the checked number as "C" text: `mantissa` is the sign and digits
// with the separator, `exponentDigits` the digits after E (may be empty).
// Returns false when the value is beyond the long double range.
bool ConvertSlow(std::string_view mantissa, bool exponentNegative, std::string_view exponentDigits,
                 long double& value)
{
    constexpr std::size_t StackSize = 128;
    char stackBuffer[StackSize];
    std::string heapBuffer;
    const std::size_t length = mantissa.size() + (exponentDigits.empty() ? 0 : 2 + exponentDigits.size());
    char* out = stackBuffer;
    if (length >= StackSize) {
        heapBuffer.resize(length + 1);
        out = heapBuffer.data();
    }
    char* const cText = out;
    out += mantissa.copy(out, mantissa.size());
    if (!exponentDigits.empty()) {
        *out++ = 'e';
        *out++ = exponentNegative ? '-' : '+';
        out += exponentDigits.copy(out, exponentDigits.size());
    }
    *out = '\0';

    locale_t c = CNumericLocale();
    if (c == static_cast<locale_t>(nullptr)) throw std::runtime_error("C locale not available");
    const int savedErrno = errno;
    errno = 0;
    char* end = nullptr;
    value = strtold_l(cText, &end, c);
    const bool overflow = errno == ERANGE && std::isinf(value);
    errno = savedErrno;
    if (end != out) throw std::logic_error("normalised real text not fully read");
    return !overflow;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i == n) FailInteger(text);

    const char first = text[i];
    const bool hex = first == '$' || first == 'x' || first == 'X' ||
                     (first == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X'));
    if (hex) {
        i += first == '0' ? 2 : 1;
        if (i == n) FailInteger(text);
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = HexValue(text[i]);
            if (digit < 0) FailInteger(text);
            if (significant == 0 && digit == 0) continue;
            if (++significant > 8) FailInteger(text);
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (first == '+' || first == '-') {
        negative = first == '-';
        ++i;
    }
    if (i == n) FailInteger(text);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (!IsDigit(c)) FailInteger(text);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) FailInteger(text);
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

long double StrToFloat(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    const std::size_t numberStart = i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The significant digits are read as the integer `mantissa` (the first
    // nineteen) followed by `extension` (up to nineteen more), times
    // 10^scale; digits beyond those only shift the scale, and `inexact`
    // records whether any of them was not a zero.
    std::uint64_t mantissa = 0;
    std::uint64_t extension = 0;
    int mantissaDigits = 0;
    int extensionDigits = 0;
    std::int64_t scale = 0;
    bool inexact = false;
    // Reads a run of digits from i; a fraction's digits lower the scale, an
    // integer's dropped digits raise it.
    auto takeDigits = [&](bool fraction) {
        const std::size_t start = i;
        if (mantissaDigits == 0)
            while (i < n && text[i] == '0') ++i;
        for (; i < n && IsDigit(text[i]) && mantissaDigits < FastMantissaDigits; ++i, ++mantissaDigits)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        for (; i < n && IsDigit(text[i]) && extensionDigits < FastMantissaDigits; ++i, ++extensionDigits)
            extension = extension * 10 + static_cast<std::uint64_t>(text[i] - '0');
        const std::size_t kept = i;
        for (; i < n && IsDigit(text[i]); ++i) inexact = inexact || text[i] != '0';
        if (fraction)
            scale -= static_cast<std::int64_t>(kept - start);
        else
            scale += static_cast<std::int64_t>(i - kept);
    };
    const std::size_t integerStart = i;
    takeDigits(false);
    bool anyDigit = i != integerStart;
    bool separator = false;
    if (i < n && text[i] == '.') {
        separator = true;
        const std::size_t fractionStart = ++i;
        takeDigits(true);
        anyDigit = anyDigit || i != fractionStart;
    }
    if (!anyDigit && !separator) FailFloat(text);
    const std::size_t mantissaEnd = i;

    std::int64_t exponent = 0;
    std::size_t exponentDigitsStart = i;
    std::size_t exponentDigitsEnd = i;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        exponentDigitsStart = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 4999) FailFloat(text);
        }
        exponentDigitsEnd = i;
        if (exponentNegative) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) FailFloat(text);

    if (mantissa == 0) return negative ? -0.0L : 0.0L;

    std::int64_t power = scale + exponent;
    Uint128 digits = mantissa;
    if (extension == 0)
        power += extensionDigits; // trailing zeros
    else
        digits = digits * IntegerPowersOfTen[extensionDigits] + extension;

    if (!inexact && extension == 0 && power >= -ExactPowerMax && power <= ExactPowerMax) {
        const auto m = static_cast<long double>(mantissa);
        const long double value =
            power >= 0 ? m * ExactPowersOfTen[power] : m / ExactPowersOfTen[-power];
        return negative ? -value : value;
    }

    long double value = 0;
    if (ConvertClose(digits, inexact, power, value)) return negative ? -value : value;
    if (!ConvertSlow(text.substr(numberStart, mantissaEnd - numberStart), exponent < 0,
                     text.substr(exponentDigitsStart, exponentDigitsEnd - exponentDigitsStart), value))
        FailFloat(text);
    return value;
}

std::string IntToStr(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace havlo
