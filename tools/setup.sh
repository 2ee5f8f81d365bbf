# Shared by ./play and ./check: installs what is missing, configures and builds.

# install_packages [LIST]: the project's packages, or those of a tool's own list.
install_packages() {
    local package missing=()
    for package in $(cat "${1:-packages.txt}"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root, and there is no sudo: as root, run apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    ninja -C "$2" "${@:3}"
}
