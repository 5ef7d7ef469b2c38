add_executable(kiwo_embed_file ${CMAKE_CURRENT_LIST_DIR}/embed_file.cpp)
target_link_libraries(kiwo_embed_file PRIVATE ZLIB::ZLIB)
set_target_properties(kiwo_embed_file PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

# All generated headers, for tools that read the sources without building them.
add_custom_target(kiwo_embedded)

# kiwo_embed(<target> FILE <file> NAME <name> [COMPRESS])
#
# Gives <target> the header "embedded/<file name with '_' for '.' and '-'>.h", which defines
#   embedded::<name>           the bytes of the file as a std::string_view, zlib-compressed with COMPRESS
#   embedded::<name>PlainSize  the size of the file
function(kiwo_embed target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "COMPRESS" "FILE;NAME" "")
    cmake_path(ABSOLUTE_PATH ARG_FILE)
    cmake_path(GET ARG_FILE FILENAME file_name)
    string(REGEX REPLACE "[.-]" "_" header_name ${file_name})
    set(header ${CMAKE_CURRENT_BINARY_DIR}/embedded/${header_name}.h)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/embedded)
    add_custom_command(
        OUTPUT ${header}
        COMMAND kiwo_embed_file ${ARG_FILE} ${header} ${ARG_NAME} $<IF:$<BOOL:${ARG_COMPRESS}>,zlib,plain>
        DEPENDS kiwo_embed_file ${ARG_FILE}
        COMMENT "Embedding ${file_name}"
        VERBATIM)
    add_custom_target(kiwo_embedded_${header_name} DEPENDS ${header})
    add_dependencies(kiwo_embedded kiwo_embedded_${header_name})
    add_dependencies(${target} kiwo_embedded_${header_name})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
