#!/usr/bin/env bash
# Builds Wyldmere for the browser into build-web/: a folder that any static server can serve
# (index.html, the script, the WebAssembly, its worker and the packed content). It installs
# what is missing (Debian packages), builds SDL2 and its satellites once, from Debian's source
# packages of the versions the native build uses, into a cache outside the clone (reused while
# those versions, the compiler and this recipe stay the same), generates the content with the
# native build and compiles the game with emscripten.
#
#   WYLDMERE_WEB_CACHE   where the libraries are kept (default ~/.cache/wyldmere-web)
#   WYLDMERE_WEB_JOBS    parallel jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${WYLDMERE_WEB_JOBS:-$(nproc)}
cache=${WYLDMERE_WEB_CACHE:-$HOME/.cache/wyldmere-web}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The Debian emcc runs its JavaScript tools with whatever node is first on the path, which
# finds Debian's node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

packages=(emscripten dpkg-dev cmake ninja-build python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
# The native packages come first: the content generator runs natively, and their versions
# name the sources the web libraries are built from.
scripts/install-deps.sh

# Each library is built from the source package of the binary package the native build links:
# at the same version while the archive still has it, else at the newest the archive has.
libraries=(zlib1g-dev libpng-dev libfreetype-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev)
declare -A sources
resolveSources() {
  local lib name installed available
  for lib in "${libraries[@]}"; do
    name=$(dpkg-query -W -f='${source:Package}' "$lib")
    installed=$(dpkg-query -W -f='${source:Version}' "$lib")
    available=$(apt-cache showsrc "$name" | sed -n 's/^Version: //p')
    if ! grep -qxF "$installed" <<< "$available"; then
      installed=$(sort -V <<< "$available" | tail -1)
    fi
    [ -n "$installed" ] || { echo "web.sh: the archive has no source of $name" >&2; exit 1; }
    sources[$lib]="$name=$installed"
  done
}
sourceOf() { echo "${sources[$1]}"; }

# Debian's lists carry no sources: a file of our own adds deb-src entries for the same
# archives, suites and keys as the binary entries already configured.
addSourceEntries() {
  local list=/etc/apt/sources.list.d/wyldmere-web-src.sources
  # Our file, once written, already has its lists fetched.
  [ -f "$list" ] && return 0
  local entries=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    entries=$(sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
  elif [ -f /etc/apt/sources.list ]; then
    # One-line entries: "deb [options] URI SUITE COMPONENTS..." become deb822 stanzas, their
    # signed-by option kept.
    entries=$(awk '$1 == "deb" {
        i = 2; key = ""
        if ($2 ~ /^\[/) {
          for (; i <= NF; i++) {
            if (match($i, /signed-by=[^] ]+/)) key = substr($i, RSTART + 10, RLENGTH - 10)
            if ($i ~ /\]$/) break
          }
          i++
        }
        comps = ""; for (j = i + 2; j <= NF; j++) comps = comps " " $j
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n", $i, $(i + 1), comps
        if (key != "") printf "Signed-By: %s\n", key
        printf "\n"
      }' /etc/apt/sources.list)
  fi
  if [ -z "$entries" ]; then
    echo "web.sh: no Debian archive is configured to take the library sources from" >&2
    exit 1
  fi
  echo "$entries" | $sudo tee "$list" > /dev/null
  $sudo apt-get update -qq
}

# --- libraries ---
emFlags="-pthread"
# Configure checks link a test program each; unoptimised and without emcc's sanity check of
# its own set-up, each link takes half the time.
export EMCC_SKIP_SANITY_CHECK=1
# Every library is static, built with threads (a threaded WebAssembly module shares one
# memory, so every object in it must be compiled for it) and without what the game never uses;
# SDL_image decodes JPEG (and PNG) with its own stb_image, so no libjpeg is needed.
configure() {
  local source=$1 build=$2; shift 2
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$emFlags" -DCMAKE_CXX_FLAGS="$emFlags" -DCMAKE_C_FLAGS_RELEASE=-O2 \
    -DCMAKE_CXX_FLAGS_RELEASE=-O2 "$@" > "$build.log" 2>&1 \
    || { tail -30 "$build.log"; return 1; }
}
buildAndInstall() {
  cmake --build "$1" -j "$jobs" >> "$1.log" 2>&1 && cmake --install "$1" >> "$1.log" 2>&1 \
    || { tail -30 "$1.log"; return 1; }
}
# Debian's zlib source lacks files its CMake project names; its library is a handful of C
# files.
buildZlib() {
  local source=$1 objects=() pids=()
  mkdir -p "$source/out" "$prefix/lib" "$prefix/include"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
    trees uncompr zutil; do
    emcc -O2 $emFlags -DHAVE_UNISTD_H -c "$source/$c.c" -o "$source/out/$c.o" & pids+=($!)
    objects+=("$source/out/$c.o")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$source/zlib.h" "$source/zconf.h" "$prefix/include/"
}
buildLibrary() {
  local lib=$1 spec name work
  spec=$(sourceOf "$lib")
  name=${spec%%=*}
  [ -f "$prefix/.built-$name" ] && return 0
  work=$prefix.work/$name
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$spec" > "$work/source.log" 2>&1) || { tail -30 "$work/source.log"; return 1; }
  local source
  source=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)
  case $name in
    zlib) buildZlib "$source" ;;
    libpng1.6) configure "$source" "$work/build" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF ;;
    freetype) configure "$source" "$work/build" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2) configure "$source" "$work/build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
      -DSDL_THREADS=ON -DSDL_PTHREADS=ON ;;
    libsdl2-image) configure "$source" "$work/build" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
      -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
      -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
      -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
      -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
    libsdl2-mixer) configure "$source" "$work/build" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
      -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
      -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF ;;
    libsdl2-ttf) configure "$source" "$work/build" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
      -DSDL2TTF_HARFBUZZ=OFF ;;
  esac
  [ "$name" = zlib ] || buildAndInstall "$work/build"
  touch "$prefix/.built-$name"
  echo "  $spec"
}
# --- end of libraries ---

addSourceEntries
resolveSources
recipe=$(sed -n '/^# --- libraries ---$/,/^# --- end of libraries ---$/p' "$0" | sha256sum | cut -c1-12)
key="emcc $(emcc -dumpversion) recipe $recipe"
for lib in "${libraries[@]}"; do key+=" $(sourceOf "$lib")"; done
prefix=$cache/$(echo "$key" | sha256sum | cut -c1-16)
if [ ! -f "$prefix/.complete" ]; then
  echo "== web libraries into $prefix"
  mkdir -p "$prefix"
  # SDL2's configure checks take the longest: they run beside the chain zlib, libpng,
  # FreeType; the three satellites then build side by side.
  trap 'kill $(jobs -p) 2> /dev/null || true' EXIT
  buildLibrary libsdl2-dev & sdl=$!
  for lib in zlib1g-dev libpng-dev libfreetype-dev; do buildLibrary "$lib"; done
  wait $sdl
  pids=()
  for lib in libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev; do buildLibrary "$lib" & pids+=($!); done
  for pid in "${pids[@]}"; do wait "$pid"; done
  echo "$key" > "$prefix/.complete"
  rm -rf "$prefix.work"
fi

# The content: the native build's generator output (the same bytes the desktop reads).
echo "== content (native build)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs" --target content

echo "== game (build-web)"
# The JSON library is header-only: the web build takes Debian's copy from the prefix (with
# its own times, so that an unchanged copy rebuilds nothing).
mkdir -p "$prefix/include"
rm -rf "$prefix/include/nlohmann"
cp -a /usr/include/nlohmann "$prefix/include/"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWYLDMERE_WEB_PREFIX="$prefix" -DWYLDMERE_WEB_CONTENT="$root/build/content" > /dev/null
cmake --build build-web -j "$jobs"
