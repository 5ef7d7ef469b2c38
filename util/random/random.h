#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "util/text/strings.h"

// Random numbers and texts for identifiers. They can be predicted, so they are not for secrets.

namespace tavo::util {

using RandomEngine = std::mt19937;

/// A mix of the time of day, the process id and the processor time.
std::uint64_t randomSeed();
/// An engine seeded with the low half of randomSeed().
RandomEngine makeRandomEngine();

/// `length` digits and capital letters, without "0" and "O", in which no text of `avoid` occurs.
/// Throws std::range_error when there is no such text.
std::string randomString(RandomEngine& engine, std::size_t length, const TextSet& avoid = {});

/// At least `min` and less than `max`. Throws std::range_error when there is no such number.
int randomInt(RandomEngine& engine, int min, int max);
int randomNonNegative(RandomEngine& engine);

}  // namespace tavo::util
