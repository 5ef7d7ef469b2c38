#include "util/random/random.h"

#include <stdexcept>
#include <string_view>

#include <boost/endian/conversion.hpp>

#include "util/random/md5.h"
#include "util/system/platform.h"
#include "util/time/tavo_date.h"

namespace tavo::util {
namespace {

constexpr std::string_view alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

template <class Integer>
void mixIn(digest::MD5& md5, Integer value) {
    const Integer bytes = boost::endian::native_to_little(value);
    md5.update(&bytes, 0, sizeof bytes);
}

bool endsWithOneOf(std::string_view text, const TextSet& texts) {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (texts.contains(text)) {
            return true;
        }
    }
    return false;
}

/// Searches the texts of the length in alphabetical order, leaving out each beginning that is ruled out already.
bool leavesAText(const TextSet& avoid, std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += alphabet.front();
        while (endsWithOneOf(text, avoid)) {
            text = trimRight(text, alphabet.substr(alphabet.size() - 1));
            if (text.empty()) {
                return false;
            }
            text.back() = alphabet[alphabet.find(text.back()) + 1];
        }
    }
    return true;
}

}  // namespace

std::uint64_t randomSeed() {
    digest::MD5 md5;
    mixIn(md5, TavoDate().toMilliseconds());
    mixIn(md5, platform::processId());
    mixIn(md5, platform::processorTime());
    return boost::endian::load_little_u64(md5.digest().data());
}

RandomEngine makeRandomEngine() {
    return RandomEngine(static_cast<std::uint32_t>(randomSeed()));
}

std::string randomString(RandomEngine& engine, std::size_t length, const TextSet& avoid) {
    if (!avoid.empty() && !leavesAText(avoid, length)) {
        throw std::range_error("Zufallstext angefordert, aber alle Texte dieser Laenge sind ausgeschlossen");
    }
    std::string text;
    while (text.size() < length) {
        text += alphabet[randomInt(engine, 0, alphabet.size())];
        if (text.size() == length) {
            for (const std::string& avoided : avoid) {
                text = eraseAll(text, avoided);
            }
        }
    }
    return text;
}

int randomInt(RandomEngine& engine, int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // Multiply and reject: the product's high half is the number, and its low half tells a draw that would bias it.
    const auto range = static_cast<std::uint32_t>(std::int64_t{max} - min);
    const std::uint32_t biased = -range % range;
    std::uint64_t product = 0;
    do {
        product = std::uint64_t{range} * engine();
    } while (static_cast<std::uint32_t>(product) < biased);
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

int randomNonNegative(RandomEngine& engine) {
    return static_cast<int>(engine() >> 1);
}

}  // namespace tavo::util
