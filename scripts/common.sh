# Shared by the scripts beside it, which source it. Leaves the caller in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

apt_get() {
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@"
}

# Installs those of the named Debian packages that are missing. Other systems bring their own tools.
need_packages() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
}

have_python() { cmake -P cmake/LocatePython.cmake &>/dev/null; }

# Tries to install Python 2.7 if there is none. If that fails too, configuring says what to do.
need_python() {
  have_python && return
  if command -v apt-get >/dev/null && apt_get update &&
    apt-get -qq --simulate install python2.7-dev &>/dev/null; then
    need_packages python2.7-dev
  elif command -v pyenv >/dev/null; then
    need_packages make curl ca-certificates xz-utils patch zlib1g-dev libssl-dev
    PYTHON_CONFIGURE_OPTS=--enable-shared pyenv install --skip-existing 2.7.18 || true
  fi
}

# configure PRESET
configure() {
  if [[ $1 == windows ]]; then
    need_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64
  else
    need_packages cmake ninja-build g++ libgtest-dev locales python3
  fi
  need_python
  cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
  configure "$1"
  cmake --build "build/$1" ${2:+--target "${@:2}"}
}
