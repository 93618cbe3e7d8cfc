#include "NumberTextC.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace havlo {

// MinGW's strtold reads the 80-bit long double the game computes with (the C
// runtime's _strtold_l a 64-bit one) and follows the process locale's
// separator, so the text's "." is handed over as that separator.
long double ReadCNumber(const std::string& number, std::size_t& read)
{
    const std::string separator = std::localeconv()->decimal_point;
    std::string local = number;
    const std::size_t point = local.find('.');
    if (point != std::string::npos) local.replace(point, 1, separator);
    char* end = nullptr;
    const long double value = std::strtold(local.c_str(), &end);
    read = std::size_t(end - local.c_str());
    if (point != std::string::npos && read > point) read = read + 1 - separator.size();
    return value;
}

} // namespace havlo
