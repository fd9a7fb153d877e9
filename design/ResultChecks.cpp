/*
 * Guards the step from a computed value to a stored one: each function returns a result that fits
 * its type or throws std::domain_error, so a caller that assigns the return value keeps its old
 * value on failure.
 */
#include "ResultChecks.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Numerics.h"

namespace design {

double StoredReal(long double value) {
    const auto stored = static_cast<double>(value);
    // Tested after the narrowing, since a finite extended value such as 1e400 becomes infinite as
    // a double.
    if (!std::isfinite(stored)) throw std::domain_error(InvalidOperationMessage);
    return stored;
}

std::int32_t RoundedInteger(long double value) {
    const long double rounded = numerics::Rounded(value);
    // Written as a negated range so that a NaN, which fails both comparisons, throws too. The
    // bounds apply after rounding: 2147483647.4 passes, 2147483647.5 goes to 2147483648 and
    // throws.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw std::domain_error(InvalidOperationMessage);
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t CheckedSum(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::domain_error(IntegerOverflowMessage);
    return sum;
}

std::int32_t CheckedProduct(std::int32_t a, std::int32_t b) {
    std::int32_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::domain_error(IntegerOverflowMessage);
    return product;
}

}  // namespace design
