# Shared by ./play and ./test: installs what is missing and builds.
# Sourced, not run.
SORVANE_PACKAGES="g++ make cmake clang-format pkg-config qt6-base-dev libopenal-dev libsndfile1-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core desktop-file-utils appstream shared-mime-info locales gettext qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk qt6-wayland sway grim wtype librsvg2-bin libsdl2-dev"
# qt6-wayland: the game on a Wayland desktop without Xwayland (Qt aborts without it there);
# sway, grim, wtype: the suite's Wayland test (a headless compositor, its screenshot, its keys);
# librsvg2-bin: rsvg-convert, which renders the icons' SVG sources (scripts/render_icons);
# libsdl2-dev: SDL 2's headers for the gamepad, and the library the suite's virtual pads need.

sorvane_install() {
    local missing=()
    for p in $SORVANE_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# sorvane_configure DIR [cmake options...]
sorvane_configure() {
    local dir=$1; shift
    cmake -S "$SORVANE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

# sorvane_build DIR [cmake options...]: configures and builds everything.
sorvane_build() {
    sorvane_configure "$@"
    cmake --build "$1" -j"$(nproc)"
}

# sorvane_preset NAME [cmake options...]: configures CMakePresets.json's NAME.
sorvane_preset() {
    local name=$1; shift
    (cd "$SORVANE_ROOT" && cmake --preset "$name" "$@" >/dev/null)
}
