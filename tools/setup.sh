# The set-up that ./play and ./check share: the packages from tools/packages.txt, then the release build.
# Sourced, with the repository as the working folder.

say() {
    if [ -t 1 ]; then printf '\033[1m== %s\033[0m\n' "$*"; else printf '== %s\n' "$*"; fi
}

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' tools/packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian-like system, so the packages cannot be checked or installed here."
        echo "The build needs (as Debian names them): ${wanted[*]}"
        for tool in cmake ninja pkg-config c++; do
            command -v "$tool" >/dev/null || { echo "Missing: $tool" >&2; exit 1; }
        done
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install, as root: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    say "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build_release() {
    say "Building the game"
    cmake --preset release
    cmake --build --preset release
}
