# Shared by the scripts: installs missing Debian packages and builds.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Packages the build and the tests need (the desktop program is built with Qt 6 Widgets).
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libcli11-dev qt6-base-dev)

# Installs whichever of the named packages are missing; silent when all are present.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure_and_build DIR [cmake options...]: configures once, then builds incrementally;
# prints the build's output only when it fails. A first build says that it takes a while.
configure_and_build() {
    local dir="$1"
    shift
    mkdir -p "$dir"
    local log="$dir/last-build.log"
    if [ ! -f "$dir/build.ninja" ]; then
        echo "Building espalvino in $dir: a few minutes on $(nproc) cores the first time..." >&2
        if ! cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >"$log" 2>&1; then
            cat "$log" >&2
            return 1
        fi
    fi
    if ! cmake --build "$dir" --parallel "$(nproc)" >"$log" 2>&1; then
        cat "$log" >&2
        return 1
    fi
}

# The windows ask for Noto Sans Mono CJK JP: the gloss lines its columns up only in a face where a
# Japanese character is exactly two Latin ones wide. Installs it when it is missing.
ensure_japanese_font() {
    if command -v fc-list >/dev/null 2>&1 &&
        [ -n "$(fc-list 'Noto Sans Mono CJK JP' family 2>/dev/null | head -n 1)" ]; then
        return 0
    fi
    ensure_packages fontconfig fonts-noto-cjk
}

# Whether the display named by DISPLAY or WAYLAND_DISPLAY answers; a variable left over from a
# closed session must not make the program abort.
display_reachable() {
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        local socket="$WAYLAND_DISPLAY"
        [ "${socket#/}" != "$socket" ] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
        [ -S "$socket" ] && return 0
    fi
    [ -n "${DISPLAY:-}" ] || return 1
    local host="${DISPLAY%%:*}"
    local number="${DISPLAY#*:}"
    number="${number%%.*}"
    case "$number" in '' | *[!0-9]*) return 1 ;; esac
    if [ -z "$host" ] || [ "$host" = unix ]; then
        [ -S "/tmp/.X11-unix/X$number" ]
        return
    fi
    timeout 2 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
}
