/*
 * Reads the number with strtold_l under a "C" locale of its own, so a process locale with a
 * decimal comma cannot change the result.
 */
#include "NumberTextC.h"

#include <locale.h>
#include <stdexcept>
#include <stdlib.h>

namespace havlo {

long double ReadCNumber(const std::string& number, std::size_t& read)
{
    // Made once, at the first call, and kept for the whole run.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr)) throw std::runtime_error("C locale not available");
    char* end = nullptr;
    const long double value = strtold_l(number.c_str(), &end, c);
    read = std::size_t(end - number.c_str());
    return value;
}

} // namespace havlo
