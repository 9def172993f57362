# The browser build (emcmake): the game on the static SDL libraries that scripts/web.sh builds
# into WYLDMERE_WEB_PREFIX (they write no pkg-config files, so they are named here one by
# one), threaded, with the content of a native build packed beside it. No tests, benchmarks
# or tools: those run natively.
set(WYLDMERE_WEB_PREFIX "" CACHE PATH "The prefix of the web libraries (scripts/web.sh)")
set(WYLDMERE_WEB_CONTENT "" CACHE PATH "The generated content folder to pack (a native build's content)")
if(NOT IS_DIRECTORY "${WYLDMERE_WEB_PREFIX}/lib" OR NOT IS_DIRECTORY "${WYLDMERE_WEB_CONTENT}")
  message(FATAL_ERROR "the web build needs WYLDMERE_WEB_PREFIX and WYLDMERE_WEB_CONTENT: run scripts/web.sh")
endif()

# The picture decoder, the music decoder and the screenshot writer run on threads of their
# own, so every object is built for shared memory.
add_compile_options(-pthread)
add_link_options(-pthread)
# The web toolchain's C++ library lacks the floating-point conversions of <charconv>; the
# platform fills them in for every file.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/charconv.hpp")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${WYLDMERE_WEB_PREFIX}/include)

add_library(sdlLibraries INTERFACE)
target_include_directories(sdlLibraries INTERFACE ${WYLDMERE_WEB_PREFIX}/include/SDL2 ${WYLDMERE_WEB_PREFIX}/include)
foreach(library SDL2_image SDL2_mixer SDL2_ttf SDL2 freetype png16 z)
  target_link_libraries(sdlLibraries INTERFACE ${WYLDMERE_WEB_PREFIX}/lib/lib${library}.a)
endforeach()

set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)

# The game as a page: index.html (from the page's template), index.js, index.wasm,
# index.worker.js and the packed content, index.data, mounted read-only at /content.
function(webPage target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
                        LINK_DEPENDS "${WEB_PAGE_DIR}/page.html;${WEB_PAGE_DIR}/library.js;${WEB_PAGE_DIR}/pre.js")
  target_link_options(${target} PRIVATE
    -sPTHREAD_POOL_SIZE=8
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAXIMUM_MEMORY=2147483648
    -sENVIRONMENT=web,worker
    -sEXIT_RUNTIME=0
    -sMINIFY_HTML=0
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:--shell-file ${WEB_PAGE_DIR}/page.html"
    "SHELL:--pre-js ${WEB_PAGE_DIR}/pre.js"
    "SHELL:--js-library ${WEB_PAGE_DIR}/library.js"
    "-sEXPORTED_FUNCTIONS=[_main,_wyldmereWebBack,_wyldmereWebScene,_wyldmereWebDump,_wyldmereWebFrames]"
    "-sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString]"
    "SHELL:--preload-file ${WYLDMERE_WEB_CONTENT}@/content")
endfunction()
