#include "tavozeb2/kiwo/built_in_template.h"

#include "embedded/2017_kiwo_xml.h"

namespace tavo::kiwo {

zeb2::PrintUtils::CompressedTemplate builtInTemplate() {
    return {embedded::printTemplate, embedded::printTemplatePlainSize};
}

}  // namespace tavo::kiwo
