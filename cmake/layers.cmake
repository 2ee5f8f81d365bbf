find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# lk_use(<target> PUBLIC|PRIVATE <pkg-config name>...)
function(lk_use target scope)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} ${scope} PkgConfig::${package})
    endforeach()
endfunction()

# lk_layer(<folder of src> [PUBLIC <package>...] [PRIVATE <package>...]) makes the library lk_<folder> on top of the
# layer declared before it. Components register themselves, so programs link every object of a layer, through
# lk_upto_<folder>, and not an archive from which the linker would drop them.
function(lk_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    add_library(lk_upto_${name} INTERFACE)
    if(LK_LAYER_BELOW)
        target_link_libraries(lk_upto_${name} INTERFACE lk_upto_${LK_LAYER_BELOW})
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$|/plugin/")
    if(sources)
        add_library(lk_${name} OBJECT ${sources})
        target_include_directories(lk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(lk_${name} PUBLIC Threads::Threads ${LK_LIBRARIES_BELOW})
        lk_use(lk_${name} PUBLIC ${ARG_PUBLIC})
        lk_use(lk_${name} PRIVATE ${ARG_PRIVATE})
        target_link_libraries(lk_upto_${name} INTERFACE lk_${name} $<TARGET_OBJECTS:lk_${name}>)
        set(LK_LIBRARIES_BELOW lk_${name} PARENT_SCOPE)
    endif()
    set(LK_LAYER_BELOW ${name} PARENT_SCOPE)
endfunction()

# lk_plugin(<folder of src> <name> <package>...) builds the sources in <folder>/plugin/ as
# lib/games/lantern-kitchen/<name>.so, which the layer loads when it first needs it: a library that only a rare feature
# uses would otherwise cost every launch its loading and its memory. The plugin sees the layers' headers, but none of their code.
function(lk_plugin folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/plugin/*.cpp)
    add_library(lk_plugin_${name} MODULE ${sources})
    set_target_properties(lk_plugin_${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/games/lantern-kitchen)
    target_include_directories(lk_plugin_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    lk_use(lk_plugin_${name} PRIVATE fmt ${ARGN})
    string(REGEX MATCH "^[^/]+" layer ${folder})
    add_dependencies(lk_${layer} lk_plugin_${name})
    install(TARGETS lk_plugin_${name} LIBRARY DESTINATION lib/games/lantern-kitchen)
endfunction()
