#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace havlo::bench {

// The q-quantile of `values`, interpolated between the two nearest; 0 for none.
inline double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

} // namespace havlo::bench
