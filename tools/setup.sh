# Installs whatever the build needs and this machine lacks. Sourced by ./play and ./check.

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libepoxy-dev libgl1 libegl1 libgles2 libgl1-mesa-dri
    libfreetype-dev libharfbuzz-dev libunibreak-dev
    libglm-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libstb-dev
    libpolyclipping-dev libcgal-dev libimgui-dev librecast-dev libbullet-dev
    libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
    fonts-linuxlibertine fonts-wqy-microhei
    librsvg2-bin abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base ca-certificates
)
check_packages=(clang-19 clang-format-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing needs root or sudo." >&2
        return 1
    fi
}

install_packages() {
    local package missing=() installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    # Debian's npm conflicts with other packagings of Node.js, so any npm will do.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_emblems() {
    cmp -s package.json node_modules/.installed && return 0
    echo "Installing: the emblems and the title font of package.json"
    npm install --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error
    cp package.json node_modules/.installed
}

# build <preset> [<cmake --build option>...]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$@"
}
