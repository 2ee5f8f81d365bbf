# Shared by ./play and ./check: installs what is missing, configures and builds.

# Where the long output of the steps goes; a failure names it.
setup_log=build/setup.log

# missing_packages [LIST]: those of the list, packages.txt by default, that are not installed, one a line.
missing_packages() {
    local package
    for package in $(cat "${1:-packages.txt}"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || echo "$package"
    done
}

# as_root COMMAND...: as root already, or through sudo when it can be used here; false otherwise, with nothing shown.
as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [[ -t 0 ]] && sudo -v 2>/dev/null; }; }; then
        sudo "$@"
    else
        return 127
    fi
}

# install_packages [LIST]: the project's packages, or those of a tool's own list.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    local command="apt-get install --no-install-recommends ${missing[*]}"
    mkdir -p "$(dirname "$setup_log")"
    echo "Installing ${#missing[@]} missing packages (the details go to $setup_log)"
    if ! as_root true; then
        echo "Installing them needs root, and sudo cannot be used here: as root, run $command" >&2
        return 1
    fi
    if ! { as_root apt-get update && as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes \
        --no-install-recommends "${missing[@]}"; } >"$setup_log" 2>&1; then
        echo "Installing the packages failed; the last lines of $setup_log:" >&2
        tail -n 15 "$setup_log" >&2
        echo "As root, $command may tell more." >&2
        return 1
    fi
}

# build PRESET FOLDER [TARGET...]
build() {
    if [[ ! -f $2/build.ninja ]]; then
        echo "Configuring $2"
        mkdir -p "$2"
        if ! cmake --preset "$1" >"$2/configure.log" 2>&1; then
            cat "$2/configure.log" >&2
            echo "Configuring failed; its output is in $2/configure.log" >&2
            return 1
        fi
    fi
    ninja -C "$2" "${@:3}"
}
