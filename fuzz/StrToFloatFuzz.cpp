// Compares StrToFloat with the reference grammar and checks every value it
// returns for correct rounding against the exact decimal value.
#include "NumberText.h"
#include "Reference.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<reference::RealText> grammar = reference::ParseRealGrammar(text);
    long double value = 0;
    bool refused = false;
    try {
        value = havlo::StrToFloat(text);
    } catch (const havlo::ConversionError& error) {
        refused = true;
        const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
        if (std::strcmp(error.what(), message.c_str()) != 0) __builtin_trap();
    }
    if (!grammar) {
        if (!refused) __builtin_trap();
        return 0;
    }
    // Within the grammar the only refusal is a value beyond the range.
    if (reference::CheckReal(*grammar, refused, value) != reference::RealVerdict::Correct) __builtin_trap();
    return 0;
}
