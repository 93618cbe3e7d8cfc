/*
 * Turns the player's texts into numbers and integers back into text, by a grammar of its own that
 * does not follow the process locale. Both readers skip leading spaces and then walk the text once
 * with an index; whatever does not fit ends in Fail, which throws ConversionError. StrToInt
 * computes its value itself, while StrToFloat only checks the text and hands the checked part to
 * ReadCNumber. Trailing spaces are taken by StrToFloat but refused by StrToInt.
 */
#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>

#include "NumberTextC.h"

namespace havlo {

namespace {

// Quotes the whole text as given, spaces included; the fuzz drivers compare this message word for
// word.
[[noreturn]] void Fail(std::string_view text, const char* kind = "integer")
{
    throw ConversionError("'" + std::string(text) + "' is not a valid " + kind + " value");
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i == n) Fail(text);

    const char first = text[i];
    const bool hex = first == '$' || first == 'x' || first == 'X' ||
                     (first == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X'));
    // The prefix is looked for before any sign, so "-$5" goes the decimal way and fails at the
    // "$".
    if (hex) {
        i += first == '0' ? 2 : 1;
        if (i == n) Fail(text);
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = HexValue(text[i]);
            if (digit < 0) Fail(text);
            // Leading zeros do not count towards the eight digits: "$00000000FF" is 255, while
            // "$100000000" has nine and fails.
            if (significant == 0 && digit == 0) continue;
            if (++significant > 8) Fail(text);
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        // The pattern is taken as two's complement, so "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (first == '+' || first == '-') {
        negative = first == '-';
        ++i;
    }
    if (i == n) Fail(text);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (!IsDigit(c)) Fail(text);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the magnitude never exceeds ten times the limit plus nine
        // and cannot overflow 64 bits, however long the text.
        if (magnitude > limit) Fail(text);
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negated while unsigned, because 2147483648 has no positive int32_t: "-2147483648" comes out
    // as the smallest value without signed overflow.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

long double StrToFloat(std::string_view text)
{
    // The game's grammar decides which texts are numbers; strtold only computes the value.
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    const std::size_t numberStart = i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integerStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    bool anyDigit = i != integerStart;
    bool separator = false;
    if (i < n && text[i] == '.') {
        separator = true;
        const std::size_t fractionStart = ++i;
        while (i < n && IsDigit(text[i])) ++i;
        anyDigit = anyDigit || i != fractionStart;
    }
    if (!anyDigit && !separator) Fail(text, "floating point");

    std::size_t numberEnd = i;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentDigitsStart = i;
        int exponent = 0;
        for (; i < n && IsDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // Checked digit by digit to keep the int from overflowing; the sign plays no part, so
            // "1E-5000" is refused as well.
            if (exponent > 4999) Fail(text, "floating point");
        }
        // An "E" with no digits means exponent 0, left out for strtold.
        if (i != exponentDigitsStart) numberEnd = i;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) Fail(text, "floating point");

    // A separator alone reads as zero, which strtold would refuse.
    if (!anyDigit) return negative ? -0.0L : 0.0L;

    const std::string number(text.substr(numberStart, numberEnd - numberStart));
    // strtold sets errno only on a range error and never clears it, so an old ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    std::size_t read = 0;
    const long double value = ReadCNumber(number, read);
    if (read != number.size()) throw std::logic_error("checked real text not fully read");
    // ERANGE also reports an underflow to a denormal or zero, which is taken.
    if (errno == ERANGE && std::isinf(value)) Fail(text, "floating point");
    return value;
}

std::string IntToStr(std::int32_t value)
{
    // The longest value, "-2147483648", takes 11 characters; to_chars writes no terminating null,
    // so result.ptr marks the end.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace havlo
