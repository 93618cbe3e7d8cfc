#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

    // The mantissa is read as the integer `mantissa` times 10^scale; digits
    // beyond the first nineteen significant ones only shift the scale, and
    // `inexact` records whether any of them was not a zero.
    std::uint64_t mantissa = 0;
    int mantissaDigits = 0;
    std::int64_t scale = 0;
    bool inexact = false;
    auto takeDigit = [&](int digit, bool fraction) {
        if (mantissaDigits == 0 && digit == 0) {
            scale -= fraction;
        } else if (mantissaDigits < FastMantissaDigits) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit);
            ++mantissaDigits;
            scale -= fraction;
        } else {
            inexact = inexact || digit != 0;
            scale += !fraction;
        }
    };
    const std::size_t integerStart = i;
    for (; i < n && IsDigit(text[i]); ++i) takeDigit(text[i] - '0', false);
    bool anyDigit = i != integerStart;
    bool separator = false;
    if (i < n && text[i] == '.') {
        separator = true;
        const std::size_t fractionStart = ++i;
        for (; i < n && IsDigit(text[i]); ++i) takeDigit(text[i] - '0', true);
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

    const std::int64_t power = scale + exponent;
    if (!inexact && power >= -ExactPowerMax && power <= ExactPowerMax) {
        const auto m = static_cast<long double>(mantissa);
        const long double value =
            power >= 0 ? m * ExactPowersOfTen[power] : m / ExactPowersOfTen[-power];
        return negative ? -value : value;
    }

    long double value = 0;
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
