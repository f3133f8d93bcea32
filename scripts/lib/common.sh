# Shared by scripts/run and scripts/test: packages, builds, a display and a Wine prefix.
# Source it; it defines functions only.

VARNOKE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '%s\n' "$*" >&2; }

# Sets WINE64 and WINESERVER: Debian's Wine keeps its programs in /usr/lib/wine, other systems put
# them on the PATH. Looked up again once the packages are installed.
find_wine() {
  WINE64=/usr/lib/wine/wine64
  WINESERVER=/usr/lib/wine/wineserver
  [ -x "$WINE64" ] || WINE64=$(command -v wine64 || echo wine64)
  [ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver || echo wineserver)
}
find_wine

# Installs the Debian packages that are missing (apt-get update once, only when something is).
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "Installing: ${missing[*]}"
  local sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
}

ensure_build_tools() {
  ensure_packages cmake ninja-build g++ googletest g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb
  find_wine
}

# Configures and builds a preset. Each step's progress is kept out of sight but shown when the
# step fails; what the steps say on stderr (CMake's warnings) is always shown. A build with work to
# do says so first: the first one takes minutes.
build_preset() {
  local preset=$1 output steps first=
  output=$(mktemp)
  # CMakePresets.json builds each preset in build/<preset>.
  if [ ! -f "$VARNOKE_ROOT/build/$preset/CMakeCache.txt" ]; then
    first=yes
    say "Building the $preset preset for the first time: this takes a few minutes."
  fi
  if ! (cd "$VARNOKE_ROOT" && cmake --preset "$preset") >"$output"; then
    cat "$output" >&2
    rm -f "$output"
    say "Configuring the $preset preset failed."
    return 1
  fi
  if [ -z "$first" ]; then
    # Ninja's dry run lists the steps still to do, one "[i/n] ..." line each.
    steps=$( (cd "$VARNOKE_ROOT" && cmake --build --preset "$preset" -- -n) 2>/dev/null | grep -c '^\[' || true)
    [ "${steps:-0}" -gt 0 ] && say "Building the $preset preset: $steps steps to do."
  fi
  if ! (cd "$VARNOKE_ROOT" && cmake --build --preset "$preset" -j "$(nproc)") >"$output"; then
    cat "$output" >&2
    rm -f "$output"
    say "Building the $preset preset failed."
    return 1
  fi
  rm -f "$output"
}

# Starts a private Xvfb and exports DISPLAY. Its pid goes to VARNOKE_XVFB_PID.
start_xvfb() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  VARNOKE_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  [ -s "$fdfile" ] || { say "Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

stop_xvfb() {
  [ -n "${VARNOKE_XVFB_PID:-}" ] && kill "$VARNOKE_XVFB_PID" 2>/dev/null && wait "$VARNOKE_XVFB_PID" 2>/dev/null
  VARNOKE_XVFB_PID=
}

# Exports the environment of a Wine prefix under build/ and starts its wineserver, persistent and
# with its output sent to a log: Wine's background services inherit the output of the command that
# starts them, and a pipe they hold open would never see end-of-file. Only a server started here is
# ended by stop_wine: one that runs already serves another script's programs, Varnoke perhaps, and
# ending it would end them. Then this starts nothing, says so in one line, beginning with the
# third argument (who probably uses the prefix), and returns 2.
claim_wine_prefix() {
  local prefix=$1 log=$2 who=${3:-"Another script uses the Wine prefix $1."} status=0
  export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$(dirname "$log")" "$prefix"
  "$WINESERVER" -p >>"$log" 2>&1 </dev/null || status=$?
  case $status in
    0) VARNOKE_OWN_WINESERVER=$prefix ;;
    # wineserver's own answer when another server holds the prefix's lock. A script that was
    # killed leaves its server running, so the line says how to end one that serves nothing.
    2) say "$who If nothing runs there any more, end its Wine: WINEPREFIX=$prefix $WINESERVER -k"
       return 2 ;;
    *) say "The Wine server of $prefix did not start (exit code $status); see $log."
       return 1 ;;
  esac
}

# Boots the prefix once and starts its services and desktop, claiming it first unless this script
# has already. A third argument "managed" leaves the windows to the desktop's own window manager.
use_wine_prefix() {
  local prefix=$1 log=$2 managed=${3:-}
  if [ "${VARNOKE_OWN_WINESERVER:-}" != "$prefix" ]; then
    claim_wine_prefix "$prefix" "$log" || return
  fi
  if [ ! -f "$prefix/.varnoke-ready" ]; then
    say "Preparing the Wine prefix $prefix (once)"
    "$WINE64" wineboot -i >>"$log" 2>&1 </dev/null
    # No window manager runs on a private display: let Wine draw its own frames instead of waiting
    # for one that never answers, and let a crash end the process instead of waiting behind a dialog.
    if [ "$managed" != managed ]; then
      "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$log" 2>&1 </dev/null
    fi
    "$WINE64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$log" 2>&1 </dev/null
    # The prefix registers Wine's own fonts (MS Sans Serif, Marlett, ...) in its Fonts folder, but
    # this Wine build does not load them from its data folder: put them where they are registered.
    # Only the missing ones: what `cp -n` answers for a file that exists changed with coreutils 9.2.
    local font
    for font in /usr/share/wine/fonts/*; do
      [ -e "$prefix/drive_c/windows/Fonts/${font##*/}" ] || cp "$font" "$prefix/drive_c/windows/Fonts/"
    done
    # The server runs persistent (-p) and would never end by itself: stop it, which also writes
    # the registry to disk, and wait for it to be gone before this script starts it again.
    stop_wine
    claim_wine_prefix "$prefix" "$log" || return
    touch "$prefix/.varnoke-ready"
  fi
  # Start the services and the desktop now, with their output in the log, before any program of
  # ours runs; whatever starts them first hands them its output.
  "$WINE64" wineboot >>"$log" 2>&1 </dev/null
}

# Ends the prefix's wineserver, and every Wine program in the prefix with it, if this script
# started it; waits until it is gone, so that nothing of it outlives the script.
stop_wine() {
  local prefix=${VARNOKE_OWN_WINESERVER:-}
  VARNOKE_OWN_WINESERVER=
  [ -n "$prefix" ] || return 0
  WINEPREFIX=$prefix "$WINESERVER" -k >/dev/null 2>&1 </dev/null || true
  WINEPREFIX=$prefix "$WINESERVER" -w >/dev/null 2>&1 </dev/null || true
  return 0
}

# Registers the stand-in host in the prefix. It says nothing itself: exit code 1 is its own "not
# registered", any other code is Wine's (the program did not run). Says which, with what the
# attempt added to the log, and fails.
register_standin() {
  local standin=$1 log=$2 status=0 size
  size=$(stat -c %s "$log" 2>/dev/null || echo 0)
  "$WINE64" "$standin" -RegServer </dev/null >>"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] && return 0
  if [ "$status" -eq 1 ]; then
    say "Registering the stand-in host in $WINEPREFIX failed (exit code 1): SldWorks.Application" \
      "names another program there, or the registry refused the keys."
  else
    say "Registering the stand-in host in $WINEPREFIX failed: Wine could not run $standin (exit code $status)."
  fi
  if [ "$(stat -c %s "$log" 2>/dev/null || echo 0)" -gt "$size" ]; then
    say "What it wrote to $log:"
    tail -c +"$((size + 1))" "$log" | tail -n 20 | sed 's/^/  /' >&2
  fi
  return 1
}

# Converts a Unix path to the path the Windows side sees (drive Z: maps /).
windows_path() {
  printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"
}
