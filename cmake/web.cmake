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

# What the logo and the main menu read (a file or a folder of the content each): these load
# before the first frame, index.data; the rest, rest.data, loads behind the main menu, and the
# page holds the player's touches until it is in.
set(WEB_FIRST_CONTENT config.json fontmap.json language.txt translations fonts/DejaVuSans-Bold.ttf images/logo.png images/common
    images/menus/mainMenu soundFiles/menu.mp3)
set(WEB_FIRST_DIR ${CMAKE_BINARY_DIR}/content-first)
set(WEB_REST_DIR ${CMAKE_BINARY_DIR}/content-rest)
set(WEB_CONTENT_STAMP ${CMAKE_BINARY_DIR}/content-split.stamp)
file(GLOB_RECURSE webContentFiles CONFIGURE_DEPENDS ${WYLDMERE_WEB_CONTENT}/*)
string(JOIN "," webFirstList ${WEB_FIRST_CONTENT})
add_custom_command(OUTPUT ${WEB_CONTENT_STAMP} ${CMAKE_BINARY_DIR}/rest.data ${CMAKE_BINARY_DIR}/rest.js
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${WYLDMERE_WEB_CONTENT} -DFIRST_DIR=${WEB_FIRST_DIR} -DREST_DIR=${WEB_REST_DIR}
          -DFIRST=${webFirstList} -P ${CMAKE_SOURCE_DIR}/cmake/splitContent.cmake
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py rest.data --preload ${WEB_REST_DIR}@/content
          --js-output=rest.js
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_CONTENT_STAMP}
  DEPENDS ${webContentFiles} ${CMAKE_SOURCE_DIR}/cmake/splitContent.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "content: the main menu's files and the rest"
  VERBATIM)
add_custom_target(webContent DEPENDS ${WEB_CONTENT_STAMP})

# The game as a page: index.html (from the page's template), index.js, index.wasm,
# index.worker.js, the content the main menu needs, index.data, and the rest, rest.data with
# its loader rest.js; both are mounted read-only at /content.
function(webPage target)
  add_dependencies(${target} webContent)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
                        LINK_DEPENDS "${WEB_PAGE_DIR}/page.html;${WEB_PAGE_DIR}/library.js;${WEB_PAGE_DIR}/pre.js;${WEB_CONTENT_STAMP}")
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
    "-sEXPORTED_FUNCTIONS=[_main,_wyldmereWebBack,_wyldmereWebScene,_wyldmereWebDump,_wyldmereWebFrames,_wyldmereWebFrameNow]"
    "-sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile]"
    "SHELL:--preload-file ${WEB_FIRST_DIR}@/content")
endfunction()
