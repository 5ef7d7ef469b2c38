#pragma once

#include <string>

#include "util/random/random.h"

namespace tavo::zeb2 {

/// Three random characters in which no text of `excluded` occurs.
inline std::string randomText3(const util::TextSet& excluded) {
    util::RandomEngine engine = util::makeRandomEngine();
    return util::randomString(engine, 3, excluded);
}

}  // namespace tavo::zeb2
