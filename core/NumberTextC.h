#pragma once

#include <cstddef>
#include <string>

namespace havlo {

// strtold of a checked real text ("." as the separator) as the "C" locale
// reads it, whatever the process locale: the value, with errno as strtold
// leaves it and `read` the characters taken. One source per system.
long double ReadCNumber(const std::string& number, std::size_t& read);

} // namespace havlo
