# Sourced by the runner benches from the repository's root: builds `tavik` and `tavik-runner` in Release
# when BUILD_DIR is not set (else uses that build folder), sets `tavik` and `runner` to the two programs,
# and moves into a new work folder with its own library cache, removed on exit.
build="${BUILD_DIR:-build/release}"
if [ -z "${BUILD_DIR:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" --target tavik tavik-runner > /dev/null
fi
tavik="$(cd "$build" && pwd)/tavik/tavik"
runner="$(cd "$build" && pwd)/tavik-runner/tavik-runner"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
cd "$work"
