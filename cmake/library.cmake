# kiwo_add_library(<name> SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# One layer of the project: a static library whose headers are included from the root of the tree.
function(kiwo_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <functional> <map> <memory> <optional> <sstream> <string> <unordered_map> <vector>)
endfunction()
