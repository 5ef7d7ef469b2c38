#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

// Between the parser's UTF-16 texts and byte texts.

namespace tavo::util::xml {

/// What transcodeToString() does with a text that it cannot convert.
enum class TranscodeFailure {
    Replace = 0,  ///< Keeps ASCII and writes "?" for every other unit.
    Throw = 1,    ///< std::runtime_error.
    Empty = 2,
};

/// The length of a text that ends at its first zero.
inline constexpr std::size_t zeroTerminated = std::string_view::npos;

/// A zero-terminated text for the parser, made with the global allocator so that the leak checker sees it as ours.
using XmlChBuffer = std::unique_ptr<XMLCh[]>;

/// Null when the parser does not know the encoding. Throws `std::bad_alloc` when memory runs out.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding);

/// The converted bytes up to the first zero; empty for a null text. Throws `std::bad_alloc` when memory runs out.
std::string transcodeToString(const XMLCh* text, std::size_t length, xercesc::XMLTranscoder& transcoder,
                              TranscodeFailure onFailure);

XmlChBuffer toXmlCh(std::string_view text, xercesc::XMLTranscoder& transcoder);

}  // namespace tavo::util::xml
