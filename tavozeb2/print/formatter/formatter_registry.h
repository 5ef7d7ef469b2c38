#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// The formatters, by the names of the field formats. Any thread may use it.
class FormatterRegistry {
public:
    static const FormatterRegistry& instance();

    /// An unknown format is printed as a "String", with an error in the log.
    const Formatter& getFormatter(std::string_view formatName) const;

private:
    FormatterRegistry();

    std::shared_ptr<const Formatter> default_;
    std::map<std::string_view, std::shared_ptr<const Formatter>> formatters_;
};

}  // namespace tavo::print2::businesslogic::formatter
