#pragma once

#include <cmath>

// The arithmetic of the calculations: intermediate values in the x87 extended type,
// every stored result rounded to double by the caller.
namespace design::numerics {

inline constexpr long double Pi = 3.14159265358979323846264338327950288L;

// Multiplied by pi first, then divided by 180, in that order.
inline long double ToRadians(long double degrees) {
    return degrees * Pi / 180.0L;
}
inline long double ToDegrees(long double radians) {
    return radians * 180.0L / Pi;
}

// To the nearest integer, a half going to the even neighbour (the default rounding mode).
inline long double Rounded(long double value) {
    return nearbyintl(value);
}

// The integer part, toward zero.
inline long double Cut(long double value) {
    return truncl(value);
}

// Whole degrees cut and minutes rounded, as stored doubles. The minutes are not carried
// into the degrees, so 60 can appear.
struct DegreesAndMinutes {
    double degrees;
    double minutes;
};

inline DegreesAndMinutes SplitDegrees(double angle) {
    const double degrees = static_cast<double>(Cut(angle));
    const long double minutes = (static_cast<long double>(angle) - degrees) * 60.0L;
    return {degrees, static_cast<double>(Rounded(minutes))};
}

}  // namespace design::numerics
