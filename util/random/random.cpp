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

/// Whether `text`, in which no text of `avoid` occurs, can be made `length` long so that still none occurs: a
/// depth-first search through the characters that may follow. Only the ends of a longer text need a test, since its
/// beginnings had theirs as they were made.
bool canBeFinished(std::string& text, std::size_t length, const TextSet& avoid) {
    if (text.size() == length) {
        return true;
    }
    for (const char next : alphabet) {
        text += next;
        if (!endsWithOneOf(text, avoid) && canBeFinished(text, length, avoid)) {
            return true;
        }
        text.pop_back();
    }
    return false;
}

bool leavesAText(const TextSet& avoid, std::size_t length) {
    std::string text;
    return canBeFinished(text, length, avoid);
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
