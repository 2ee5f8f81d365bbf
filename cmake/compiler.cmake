if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Build with Clang 19 or later (use a preset): GCC 12 frees temporaries inside co_await twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# A package's build says LK_CCACHE=OFF, so that it compiles everything itself. The cache takes paths inside the
# checkout as relative ones and leaves out the build's folder, which the prefix map below keeps out of what the
# compiler writes, so that a clone in another folder finds what this one compiled.
option(LK_CCACHE "Compile through ccache where it is installed" ON)
find_program(CCACHE ccache)
if(LK_CCACHE AND CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Contraction is off so that the same seed gives the same game on every processor. A distribution's build says
# LK_WERROR=OFF, so that the warnings of its newer compiler do not stop it.
option(LK_WERROR "Make every warning an error" ON)
add_compile_options(-Wall -Wextra $<$<BOOL:${LK_WERROR}>:-Werror> -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=lld -Wl,--as-needed)

# Debian's usual hardening, for every build, so that the tests run what ships. Fortifying needs the optimiser, and
# the sanitizers do its work better.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    add_compile_options(-fcf-protection)
endif()
add_link_options(-Wl,-z,relro,-z,now)
set(LK_SANITIZE "" CACHE STRING "The argument of -fsanitize, or nothing")
if(NOT LK_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

# The folders of this build are left out of what it writes, so that two checkouts of one commit build the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(LK_SANITIZE)
    add_compile_options(-fsanitize=${LK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LK_SANITIZE})
endif()
