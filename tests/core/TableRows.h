#pragma once

// What the core's table tests share: row names, row printing, int32 limits.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace havlo {

inline constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// A row's own name names its test.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// Rows of texts print as their text in quotes rather than as raw bytes.
template <typename Row>
void PrintText(const Row& row, std::ostream* os)
{
    *os << '\'' << row.text << '\'';
}

} // namespace havlo
