# The browser build: the same engine, game and app code compiled with emscripten, linked
# against the libraries scripts/build-web-deps.sh built from Debian's source packages.
# Configured by `make web` (emcmake cmake -S . -B build/web-cmake -DOVL_WEB_DEPS=<folder>).
#
# Every archive is linked by its full path: a bare -lSDL2_mixer would make emcc fetch its
# own port from the internet instead.
set(OVL_WEB_DEPS "" CACHE PATH "Folder of the browser libraries (scripts/build-web-deps.sh prints it)")
if(NOT EXISTS "${OVL_WEB_DEPS}/.complete")
  message(FATAL_ERROR "OVL_WEB_DEPS='${OVL_WEB_DEPS}' holds no finished library build: run scripts/build-web-deps.sh")
endif()
set(OVL_WEB_ASSETS "" CACHE PATH "The natively generated asset folder to package")
if(NOT EXISTS "${OVL_WEB_ASSETS}/manifest.json")
  message(FATAL_ERROR "OVL_WEB_ASSETS='${OVL_WEB_ASSETS}' holds no generated assets: build them natively first")
endif()

function(ovl_web_library target)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(a IN LISTS ARG_ARCHIVES)
    if(NOT EXISTS "${OVL_WEB_DEPS}/lib/${a}")
      message(FATAL_ERROR "${OVL_WEB_DEPS}/lib/${a} is missing: rebuild the browser libraries")
    endif()
    list(APPEND archives "${OVL_WEB_DEPS}/lib/${a}")
  endforeach()
  set(includes "${OVL_WEB_DEPS}/include")
  foreach(i IN LISTS ARG_INCLUDES)
    list(APPEND includes "${OVL_WEB_DEPS}/include${i}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}"
                                             INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

# The names the engine's CMake files use for the desktop's packages. The order of the
# archives is the link order: SDL2_ttf needs FreeType, SDL2_image libwebp, everything SDL2.
ovl_web_library(PkgConfig::SDL2
  ARCHIVES libSDL2_ttf.a libfreetype.a libSDL2_image.a libwebp.a libSDL2_mixer.a libSDL2.a
  INCLUDES /SDL2)
ovl_web_library(pugixml::pugixml ARCHIVES libpugixml.a)
ovl_web_library(SQLite::SQLite3 ARCHIVES libsqlite3.a)

# nlohmann/json is header-only: its Debian headers, copied so that the host's /usr/include
# never shadows emscripten's system headers.
find_path(OVL_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${OVL_NLOHMANN_INCLUDE}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/host-headers")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                              "${CMAKE_BINARY_DIR}/host-headers")

add_subdirectory(engine)
add_subdirectory(engine/backend/web)
add_subdirectory(game)
add_subdirectory(app)
