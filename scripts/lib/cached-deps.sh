# shellcheck shell=bash
# What scripts/windows-deps and scripts/web-deps share: Debian's source
# packages fetched through an apt folder of their own, and a prefix in the
# cache named by the recipe, built once behind a lock. Sourced, not run.
#
# The sourcing script sets, before it calls cached_deps_main:
#   deps_name     the cache's name: its prefixes are $cache/$deps_name-<hash>
#   sources       an associative array: source package => version
#   recipe        a function printing everything that decides what is built
#   build_all     a function building into the prefix it is given; the
#                 sources are unpacked in $work/src
# and it may read: cache, jobs, work, say, timed, source_dir, autotools_build.

cache="${TARVELLE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvelle}"
jobs="$(nproc)"

say() { echo "$deps_name-deps: $*" >&2; }

# Runs a build step and says how long it took.
timed() {
  local name=$1 started=$SECONDS
  shift
  say "$name"
  "$@"
  say "$name built in $((SECONDS - started)) s"
}

# The installed package's source version, of the build machine's own
# architecture.
source_version() { dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"; }

# --- Debian's source packages, through an apt folder of our own -------------
#
# Its deb-src entries are the machine's own deb entries, read at run time;
# the machine's apt configuration is not touched.
private_apt() {
  local apt="$1"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  return 0
}

apt_options() {
  local apt="$1"
  echo -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d" \
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Debug::NoLocking=1" \
    -o "APT::Sandbox::User=$(id -un)"
}

# Where the archive serves a source package's .dsc and upstream tarball but
# not its Debian part, the tarball alone, unpacked as apt-get source would
# unpack it: the .dsc checked against the archive's signed index, the
# tarball against the .dsc's SHA-256. None of the packages built here
# patches what is built (their series are empty or touch only Debian's own
# build).
upstream_source() {
  local apt="$1" into="$2" package="$3" version="$4" uris dsc_uri dsc tar_uri tarball dsc_hash sum
  # One line a file: URI, name, size and hash, as the archive's index gives them.
  # shellcheck disable=SC2046
  uris="$(apt-get $(apt_options "$apt") -qq source --print-uris "$package=$version" | tr -d "'")"
  read -r dsc_uri dsc _ dsc_hash < <(awk '$2 ~ /\.dsc$/' <<<"$uris")
  read -r tar_uri tarball _ < <(awk '$2 ~ /\.orig\.tar\./' <<<"$uris")
  [ -n "${dsc:-}" ] && [ -n "${tarball:-}" ] ||
    { say "$package $version: no .dsc or upstream tarball in the archive"; return 1; }
  /usr/lib/apt/apt-helper download-file "$dsc_uri" "$into/$dsc" "$dsc_hash" >/dev/null
  sum="$(awk -v name="$tarball" '/^Checksums-Sha256:/ { sums = 1; next }
           /^[^ ]/ { sums = 0 } sums && $3 == name { print $1 }' "$into/$dsc")"
  [ -n "$sum" ] || { say "$dsc gives no SHA-256 of $tarball"; return 1; }
  /usr/lib/apt/apt-helper download-file "$tar_uri" "$into/$tarball" "SHA256:$sum" >/dev/null
  say "$package $version: the archive serves no Debian part; unpacked $tarball, SHA-256 $sum as $dsc gives"
  mkdir -p "$into/$package-${version%-*}"
  tar -xf "$into/$tarball" -C "$into/$package-${version%-*}" --strip-components=1
}

fetch_sources() {
  local apt="$1" into="$2" package
  private_apt "$apt"
  # shellcheck disable=SC2046
  apt-get $(apt_options "$apt") -qq update
  mkdir -p "$into"
  for package in "${!sources[@]}"; do
    say "fetching $package ${sources[$package]}"
    # shellcheck disable=SC2046
    (cd "$into" && apt-get $(apt_options "$apt") -qq source "$package=${sources[$package]}" >/dev/null 2>"$into/$package.err") ||
      upstream_source "$apt" "$into" "$package" "${sources[$package]}" ||
      {
        cat "$into/$package.err" >&2
        # The archive keeps only a stable release's newest revision of each.
        say "the archive no longer serves the sources of the $package installed here: bring the installed packages up to date (apt-get update, apt-get upgrade)"
        exit 1
      }
  done
}

source_dir() { find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1; }

# An autotools package configured, built and installed into PREFIX; a
# failing step shows the end of its log.
autotools_build() {
  local src="$1" prefix="$2"
  shift 2
  (
    cd "$src"
    ./configure --prefix="$prefix" "$@" >configure.out 2>&1 || { tail -n 40 configure.out >&2; exit 1; }
    make -j"$jobs" >make.out 2>&1 || { tail -n 40 make.out >&2; exit 1; }
    make install >install.out 2>&1 || { tail -n 40 install.out >&2; exit 1; }
  )
}

# Debian's GMP source leaves the manual out, and its patch that drops it from
# the build changes Makefile.am: the build files are made anew.
autoreconf_gmp() {
  (cd "$1" && autoreconf -fi >autoreconf.out 2>&1) || { tail -n 40 "$1/autoreconf.out" >&2; return 1; }
}

# The recipe's hash: the recipe, the sources, and this file.
recipe_hash() {
  {
    cat "${BASH_SOURCE[0]}"
    recipe
    for package in $(printf '%s\n' "${!sources[@]}" | sort); do
      echo "$package ${sources[$package]}"
    done
  } | sha256sum | cut -c1-16
}

# What the exit traps clear up: they run after main has returned.
work="" prefix=""

# Prints the prefix this recipe names, building it first unless it is
# there (or with --prefix, only prints it).
cached_deps_main() {
  mkdir -p "$cache"
  local started old
  prefix="$cache/$deps_name-$(recipe_hash)"
  if [ "${1:-}" = --prefix ]; then
    echo "$prefix"
    return
  fi
  # One build at a time into the cache; a second run waits, then finds it.
  exec 9>"$cache/$deps_name.lock"
  flock 9
  if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    return
  fi
  say "building into $prefix"
  started=$SECONDS
  # What a killed build left: a run holding the lock is the only builder.
  rm -rf "$prefix" "$cache/$deps_name-work-"*
  # The sources and build trees, removed however the build ends, and the
  # prefix too unless it was finished.
  work="$(mktemp -d "$cache/$deps_name-work-XXXXXX")"
  trap 'rm -rf "$work"; [ -f "$prefix/.built" ] || rm -rf "$prefix"' EXIT
  fetch_sources "$work/apt" "$work/src"
  mkdir -p "$prefix"
  build_all "$prefix"
  touch "$prefix/.built"
  say "built in $((SECONDS - started)) s, $(du -sh "$prefix" | cut -f1)"
  # Prefixes of older recipes.
  for old in "$cache/$deps_name"-*; do
    [ "$old" = "$prefix" ] || [ ! -d "$old" ] || [[ "$old" == *-work-* ]] || rm -rf "$old"
  done
  echo "$prefix"
}

# Runs two builds side by side, each in a process group of its own; the
# first to fail stops the other whole.
side_by_side() {
  local first second done
  set -m
  "$1" &
  first=$!
  "$2" &
  second=$!
  set +m
  # A group already gone cannot be killed: that must not end the script
  # with a failure, nor keep it from clearing up.
  trap 'kill -- -"'"$first"'" -"'"$second"'" 2>/dev/null || true; rm -rf "$work"; [ -f "$prefix/.built" ] || rm -rf "$prefix"' EXIT
  wait -n -p done "$first" "$second" || { say "a build failed; the other is stopped"; exit 1; }
  if [ "$done" = "$first" ]; then done=$second; else done=$first; fi
  wait "$done" || { say "a build failed"; exit 1; }
}

# Qt's base module only, as small and as quick to build as the program
# allows: no module, plugin, widget or image format it does not use, the
# sources' own copies of the libraries Qt bundles, optimised for size, and
# compiled a few dozen sources at a time (a unity build), which more than
# halves the compile. The build machine's own Qt 6 serves as the host Qt:
# its moc, rcc and uic.
qt_small_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DFEATURE_optimize_size=ON
  -DQT_UNITY_BUILD=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  # modules the program does not use
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  # widgets and dialogs the program does not use, and Markdown; the date
  # and time edit stays, the print dialog needs it
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_wizard=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_printpreviewdialog=OFF -DFEATURE_printpreviewwidget=OFF
  -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_columnview=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  # libraries of the build machine, or none
  -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
  # image formats the program does not use
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)

# Qt built from SOURCE into PREFIX with the options above and the target's
# own after them; a failing step shows the end of its log.
build_qt() {
  local src="$1" prefix="$2" build="$1-build"
  shift 2
  cmake -S "$src" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_small_options[@]}" "$@" \
    >"$build.configure.out" 2>&1 || { tail -n 60 "$build.configure.out" >&2; exit 1; }
  cmake --build "$build" -j"$jobs" >"$build.build.out" 2>&1 || { tail -n 60 "$build.build.out" >&2; exit 1; }
  cmake --install "$build" >"$build.install.out" 2>&1 || { tail -n 40 "$build.install.out" >&2; exit 1; }
}
