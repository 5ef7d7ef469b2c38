/*
 * Offers the two embedded schema files, each with its name, its data and its plain size.
 */
#include "tavozeb2/kiwo/schemas.h"

#include "embedded/kiwo_201701_xsd.h"
#include "embedded/varnek11_Kiwo_201701_extern_xsd.h"

namespace tavo::kiwo {

std::span<const zeb2::StoredSchema> builtInSchemas() {
    // Static, because the returned span only points at the array.
    static constexpr zeb2::StoredSchema schemas[] = {
        {"kiwo_201701.xsd", {embedded::declarationSchema, embedded::declarationSchemaPlainSize}},
        {mainSchemaName, {embedded::mainSchema, embedded::mainSchemaPlainSize}},
    };
    return schemas;
}

}  // namespace tavo::kiwo
