# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not executed.

KX9_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KX9_BUILD=${KX9_BUILD:-$KX9_TOP/build}

# Debian packages the build, the programs and the tests need.
KX9_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libgl-dev
  libtelnet-dev libusb-1.0-0-dev
  socat inetutils-telnetd inetutils-telnet iproute2 util-linux
  dpkg-dev help2man librsvg2-bin tshark
  clang libclang-rt-14-dev
)

# Only for a monitor an operator looks at (./run, the README's pictures): the
# tests draw offscreen and never read a glyph, so ./test does not download it.
KX9_RUN_PACKAGES=(fonts-noto-cjk)

# kx9_install_missing [PACKAGE...]: KX9_PACKAGES and the ones named.
kx9_install_missing() {
  local missing=() p
  for p in "${KX9_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# kx9_build [-DOPTION=VALUE...] [TARGET...]: configure with the options, then
# build the targets named, or everything. KX9_DRY_RUN=1 lists the steps the
# build would take instead of taking them.
kx9_build() {
  local options=() targets=() a
  for a in "$@"; do
    case $a in
      -D*) options+=("$a") ;;
      *) targets+=(--target "$a") ;;
    esac
  done
  local dry=()
  [ "${KX9_DRY_RUN:-0}" = 1 ] && dry=(-- -n)
  # The default build keeps line tables only (-g1): backtraces and sanitizer
  # reports still name file and line, while compiling takes a sixth less and
  # the objects a sixth of the size, so the test programs link much faster.
  # The code is the same as with full debug information; KX9_BUILD_TYPE=Debug
  # gives the variables to a debugger.
  cmake -S "$KX9_TOP" -B "$KX9_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=${KX9_BUILD_TYPE:-RelWithDebInfo} \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${options[@]}" >/dev/null || return 1
  cmake --build "$KX9_BUILD" -j "$(nproc)" "${targets[@]}" "${dry[@]}"
}
