# Adds the C++ sources below the given folders to a target, with the headers that nearly all of them use precompiled.
function(zorvik_add_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;PRECOMPILE")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
        if(arg_EXCLUDE)
            list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
        endif()
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <expected> <filesystem> <functional> <mutex> <ranges> <stop_token> <unordered_set>
        <QDateTime> <QObject> <QVariant> ${arg_PRECOMPILE})
endfunction()

# Makes the current folder a layer. Its headers are included as "<Folder>/...", and only targets that link it can see
# them, so an include that points the wrong way does not compile.
function(zorvik_add_layer target)
    add_library(${target} STATIC)
    zorvik_add_sources(${target} FOLDERS ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # While this stamp stands, CMake 3.25 does not run moc on a header that has just been added.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/include/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/include)
endfunction()
