#include "QvRuntime.h"

#include <cmath>

namespace QvRuntime {

long long roundHalfEven(double v)
{
    const double fl = std::floor(v);
    const double diff = v - fl;
    long long r = static_cast<long long>(fl);
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0)))
        ++r;
    return r;
}

} // namespace QvRuntime
