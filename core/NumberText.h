#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace havlo {

// A text that is not a number of the kind asked for.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Integer text: spaces, then [+|-]decimal digits or a $, x, X, 0x, 0X prefix with
// at most eight significant hexadecimal digits (a 32-bit two's-complement
// pattern), then the end of the text.
std::int32_t StrToInt(std::string_view text);

// Real text with "." as the decimal separator, evaluated in extended precision.
long double StrToFloat(std::string_view text);

// Plain decimal digits, "-" before negative values.
std::string IntToStr(std::int32_t value);

} // namespace havlo
