# Where the build lays out the packaged resources; the programs look there, relative to themselves.
set(BRINDLECOT_RESOURCES "${PROJECT_BINARY_DIR}/share/brindlecot")

set(BRINDLECOT_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <ranges> <span> <string> <unordered_map> <vector> <fmt/format.h>)

# Sets `result` to every source file in and below the given folders.
function(brindlecot_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes `target` the owner of a precompiled header, for other targets to reuse.
function(brindlecot_precompile target)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PUBLIC fmt::fmt)
    target_precompile_headers(${target} PRIVATE ${BRINDLECOT_COMMON_HEADERS} ${ARGN})
endfunction()

# A development program made of the sources in one folder: brindlecot_tool(NAME FOLDER LIBRARY...)
function(brindlecot_tool name folder)
    brindlecot_sources(sources "${folder}")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tools")
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
