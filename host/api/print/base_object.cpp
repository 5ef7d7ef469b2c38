#include "host/api/print/base_object.h"

namespace tavo::print2 {

// Defined here so that the type information, on which casts across the boundary rest, lives in the host's library.
BaseObject::~BaseObject() = default;

}  // namespace tavo::print2
