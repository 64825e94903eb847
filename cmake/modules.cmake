# add_module(NAME FOLDER [USES targets...] [HIDES targets...])
#
# Makes one library of the sources below FOLDER. Its headers are published through a link in an include folder of
# its own, so a file can include only from the modules that it uses: an include against the layering does not compile.
function(add_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;HIDES")
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    set(published ${PROJECT_BINARY_DIR}/include/${name})

    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${published}/${parent})
    file(CREATE_LINK ${source} ${published}/${folder} SYMBOLIC)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*.cpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${published})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
