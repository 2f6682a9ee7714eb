#include "QvRuntime.h"

#include <cmath>

namespace QvRuntime {

namespace {
// 2^63: every double below it in size converts to long long.
constexpr double LongLongLimit = 9223372036854775808.0;
} // namespace

long long roundHalfEven(double v)
{
    // Checked before any conversion: casting nan, inf or 1e19 is undefined.
    if (!std::isfinite(v) || v < -LongLongLimit || v >= LongLongLimit)
        raiseOverflow();
    const double fl = std::floor(v);
    const double diff = v - fl;
    long long r = static_cast<long long>(fl);
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0)))
        ++r;
    return r;
}

bool roundHalfEvenWithin(double v, long long lo, long long hi, long long &out)
{
    if (!std::isfinite(v) || v < -LongLongLimit || v >= LongLongLimit)
        return false;
    if (v < static_cast<double>(lo) - 1.0 || v > static_cast<double>(hi) + 1.0)
        return false;
    const long long r = roundHalfEven(v);
    if (r < lo || r > hi)
        return false;
    out = r;
    return true;
}

} // namespace QvRuntime
