#pragma once

#include <cstddef>
#include <string>

namespace havlo {

// strtold of a checked real text as the "C" locale reads it, whatever the
// process locale, errno as strtold leaves it, `read` the characters taken.
long double ReadCNumber(const std::string& number, std::size_t& read);

} // namespace havlo
