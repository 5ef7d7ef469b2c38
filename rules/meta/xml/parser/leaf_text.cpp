#include "rules/meta/xml/parser/leaf_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace varnekrules_54_0 {
namespace {

// A piece of the parser goes into the last string until that one holds this much. So a long text in large pieces
// keeps a string of the right size for each, and one in many small pieces, such as "a&amp;" a million times over,
// has a few strings to join rather than as many as pieces.
constexpr std::size_t joinedPieceSize = 64 * 1024;

}  // namespace

void LeafText::append(std::u16string_view piece) {
    if (piece.empty()) {
        return;
    }
    if (pieces_.empty() || pieces_.back().size() >= joinedPieceSize) {
        pieces_.emplace_back();
    }
    std::string& utf8 = pieces_.back();
    if (!openPair_.empty()) {
        openPair_ += piece.front();
        piece.remove_prefix(1);
        transcoder_.appendUtf8(openPair_, utf8);
    }
    openPair_ = transcoder_.appendUtf8(piece, utf8);
}

void LeafText::clear() {
    pieces_.clear();
    openPair_.clear();
}

std::string LeafText::take() {
    if (!openPair_.empty()) {
        clear();
        UniversalStringTranscoder::throwMalformed();
    }
    if (pieces_.size() == 1) {
        std::string text = std::move(pieces_.front());
        pieces_.clear();
        return text;
    }
    std::size_t size = 0;
    for (const std::string& piece : pieces_) {
        size += piece.size();
    }
    std::string text(size, '\0');
    auto end = text.begin();
    for (const std::string& piece : pieces_) {
        end = std::ranges::copy(piece, end).out;
    }
    pieces_.clear();
    return text;
}

}  // namespace varnekrules_54_0
