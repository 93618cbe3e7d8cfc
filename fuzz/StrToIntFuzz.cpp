// Compares StrToInt with the reference reading of integer texts.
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
    const std::optional<std::int32_t> expected = reference::ParseInt(text);
    try {
        const std::int32_t value = havlo::StrToInt(text);
        if (!expected || *expected != value) __builtin_trap();
        // Output of a read value reads back to the same value.
        if (havlo::StrToInt(havlo::IntToStr(value)) != value) __builtin_trap();
    } catch (const havlo::ConversionError& error) {
        if (expected) __builtin_trap();
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (std::strcmp(error.what(), message.c_str()) != 0) __builtin_trap();
    }
    return 0;
}
