#pragma once

#include "host/api/print/print_exception.h"

namespace tavo::print2 {

/// The template asks the view of a block for a field that the data type does not have.
class AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace tavo::print2
