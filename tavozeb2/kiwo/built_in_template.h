#pragma once

#include "tavozeb2/print/page_description.h"

namespace tavo::kiwo {

/// The layout of the printed return, "tavozeb2/print/2017_kiwo.xml".
zeb2::PrintUtils::CompressedTemplate builtInTemplate();

}  // namespace tavo::kiwo
