# Sourced by the other scripts. PRESET chooses the build: release (the default), asan or tsan.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-release}
build_dir=$root/build/$preset

# Every script answers --help and -h with the comment at its top, which begins with its usage.
for argument in "$@"; do
    if [[ $argument == --help || $argument == -h ]]; then
        sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
        exit 0
    fi
done

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
    local group package missing=() sudo=()
    while read -r group package; do
        [[ -n $group && " $* " == *" $group "* ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_targets [TARGET...]: all of them when none is named.
build_targets() {
    install_packages build
    [[ -f $build_dir/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$build_dir" --target "${@:-all}"
}
