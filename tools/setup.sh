# Shared by ./play and ./check: installs what is missing, configures and builds.

# Where the long output of the steps goes, one log for each script (build/play-setup.log, build/check-setup.log); a
# failure names it.
setup_log=build/$(basename "$0")-setup.log

# How many processes a build, the tests or a checker may run at once: LK_JOBS, or one for each processor.
jobs=${LK_JOBS:-$(nproc)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "LK_JOBS is ${jobs@Q}; it should be a number of processes, such as 3" >&2
    exit 2
fi

# Set once this run has installed packages, since a folder configured before them may lack what they enable; the
# folders configured since then.
installed_packages=
configured_since=

# missing_packages [LIST...]: those of the lists, packages.txt by default, that are not installed, one a line.
missing_packages() {
    local package
    for package in $(cat "${@:-packages.txt}"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || echo "$package"
    done
}

# root_access: why the packages cannot be installed, on standard output, or nothing when they can. A sudo that asks
# for a password is tried only where there is a terminal to type it in.
root_access() {
    ((EUID == 0)) && return 0
    if ! command -v sudo >/dev/null; then
        echo "sudo is not installed"
    elif ! sudo -n true 2>/dev/null; then
        if [[ ! -t 0 ]]; then
            echo "sudo needs a password and there is no terminal to ask for it"
        elif ! sudo -v; then
            echo "sudo refused"
        fi
    fi
}

# as_root COMMAND...
as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        sudo "$@"
    fi
}

# apt_progress: apt's status lines on standard input become one line of progress on the terminal, rewritten in place,
# or a line at each tenth where standard error is not a terminal; apt's other output goes to the log.
apt_progress() {
    local line kind percent shown=-1 step
    while IFS= read -r line; do
        case $line in
        dlstatus:* | pmstatus:*)
            [[ $line == dlstatus:* ]] && kind=Downloading || kind=Installing
            IFS=: read -r _ _ percent _ <<<"$line"
            percent=${percent%%.*}
            if [[ -t 2 ]]; then
                printf '\r  %s: %3d%%' "$kind" "$percent" >&2
            else
                step=$((percent / 10))
                [[ $kind$step == "$shown" ]] || echo "  $kind: $((step * 10))%" >&2
                shown=$kind$step
            fi
            ;;
        *) echo "$line" >>"$setup_log" ;;
        esac
    done
    [[ -t 2 ]] && printf '\r\033[K' >&2
    return 0
}

# apt_install PACKAGE...: apt's status lines share standard output with the rest, since sudo passes on no other
# descriptor.
apt_install() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends \
        -o APT::Status-Fd=1 "$@" 2>&1 | apt_progress
    return "${PIPESTATUS[0]}"
}

# install_packages [LIST...]: the project's packages, or those of further lists.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    local command="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    mkdir -p "$(dirname "$setup_log")"
    echo "Installing ${#missing[@]} missing packages and what they need (the details go to $setup_log)"
    local refusal
    refusal=$(root_access)
    if [[ $refusal ]]; then
        echo "Installing them needs root, and $refusal. As root, run: $command" >&2
        return 1
    fi
    echo "  Updating the package lists"
    if ! { as_root apt-get update >"$setup_log" 2>&1 && apt_install "${missing[@]}"; }; then
        echo "Installing the packages failed; the last lines of $setup_log:" >&2
        tail -n 15 "$setup_log" >&2
        echo "As root, $command may tell more." >&2
        return 1
    fi
    installed_packages=1
}

# build PRESET FOLDER [TARGET...]: configures again after packages were installed, so that what they enable is built.
build() {
    if [[ ! -f $2/build.ninja || ($installed_packages && $configured_since != *" $2 "*) ]]; then
        configured_since+=" $2 "
        echo "Configuring $2"
        mkdir -p "$2"
        if ! cmake --preset "$1" >"$2/configure.log" 2>&1; then
            cat "$2/configure.log" >&2
            echo "Configuring failed; its output is in $2/configure.log" >&2
            return 1
        fi
    fi
    ninja -C "$2" -j "$jobs" "${@:3}"
}
