# shellcheck shell=bash
# What the scripts share. Nothing here writes to standard output or reads standard input.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

say() { echo "$*" >&2; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Whether a command, or a header (a name in .h), is on this machine.
is_present() {
  if [[ $1 == *.h ]]; then
    printf '#if !__has_include(<%s>)\n#error\n#endif\n' "$1" | c++ -E -x c++ - &>/dev/null
  else
    command -v "$1" >/dev/null
  fi
}

# need PACKAGE:SIGN ... installs each package whose sign, a command or a header, is absent.
need() {
  local item missing=()
  for item; do
    is_present "${item#*:}" || missing+=("${item%%:*}")
  done
  ((${#missing[@]} > 0)) || return 0

  if ! is_present apt-get || { ((EUID != 0)) && ! is_present sudo; }; then
    say "Please install these packages (Debian's names): ${missing[*]}"
    return 1
  fi
  say "Installing: ${missing[*]}"
  {
    # One unreachable source need not matter; if it does, the installation says so.
    as_root apt-get update -qq || true
    as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"
  } </dev/null >&2
}

SDL_PACKAGE=libsdl2-dev:SDL2/SDL.h

need_compiler() { need g++:c++ make:make cmake:cmake; }
need_sdl() { need "$SDL_PACKAGE"; }

# Runs a command, and shows what it printed only if it fails.
quietly() {
  local output
  output=$("$@" </dev/null 2>&1) || {
    say "$output"
    return 1
  }
}

# configure FOLDER [OPTION ...]
configure() { quietly cmake -S . -B "$1" -DTRELVANE_WERROR="${CI:-OFF}" "${@:2}"; }

# build FOLDER TARGET ...
build() { quietly cmake --build "$1" --parallel "$(getconf _NPROCESSORS_ONLN)" --target "${@:2}"; }

# Sets up build-test/, where everything is built with the sanitizers.
configure_tests() {
  need_compiler
  need "$SDL_PACKAGE" libgtest-dev:gtest/gtest.h libgmock-dev:gmock/gmock.h \
    libvterm-dev:vterm.h libx11-dev:X11/Xlib.h
  configure build-test -DTRELVANE_TESTS=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG='-g -O1'
}
