# The browser build (emcmake cmake ... -DFREECELL_WEB_LIBS=<prefix>; see
# scripts/web): the game alone, against the libraries scripts/web-libs built
# for WebAssembly. No tests, tools, benchmarks or server here.
set(FREECELL_WEB_LIBS "${CMAKE_BINARY_DIR}/../libs" CACHE PATH "Libraries built by scripts/web-libs")
get_filename_component(FREECELL_WEB_LIBS "${FREECELL_WEB_LIBS}" ABSOLUTE)
if(NOT EXISTS "${FREECELL_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${FREECELL_WEB_LIBS}: run scripts/web-libs first (scripts/web does).")
endif()
set(FREECELL_TESTS OFF)
set(FREECELL_BENCH OFF)
set(FREECELL_FUZZ OFF)
list(APPEND CMAKE_FIND_ROOT_PATH "${FREECELL_WEB_LIBS}")
list(APPEND CMAKE_PREFIX_PATH "${FREECELL_WEB_LIBS}")
set(OPENSSL_ROOT_DIR "${FREECELL_WEB_LIBS}")
set(OPENSSL_USE_STATIC_LIBS ON)
set(ENV{PKG_CONFIG_LIBDIR} "${FREECELL_WEB_LIBS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Exceptions are part of the game's error handling (bad input falls back).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Headers Debian's emscripten lacks (see web/include).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/include)
# Their headers (nlohmann/json among them) for every target, as /usr/include is on the desktop.
include_directories(SYSTEM ${FREECELL_WEB_LIBS}/include)
# Clang 14 sees through the shim to std::experimental and warns that LLVM 15
# drops it; this toolchain stays on 14.
add_compile_options(-Wno-deprecated-experimental-coroutine)
