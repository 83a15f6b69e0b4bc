# Sourced by the runner benches from the repository's root: builds `tavik` and `tavik-runner` in Release
# when BUILD_DIR is not set (else uses that build folder), sets `tavik` and `runner` to the two programs,
# moves into a new work folder with its own library cache, removed on exit, and defines build_shim.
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

# Valgrind cannot map the runner's address-space reservation: a preloaded shim shrinks mappings of 1 TiB
# or more to 16 GiB, which these designs never outgrow.
build_shim() {
  cat > shim.c <<'C'
#define _GNU_SOURCE
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
static size_t shrunk(size_t n) { return n >= ((size_t)1 << 40) ? ((size_t)1 << 34) : n; }
void* mmap(void* a, size_t n, int p, int f, int fd, off_t o) { return (void*)syscall(SYS_mmap, a, shrunk(n), p, f, fd, o); }
int munmap(void* a, size_t n) { return syscall(SYS_munmap, a, shrunk(n)); }
C
  cc -shared -fPIC -O2 -o "$work/shim.so" shim.c
}
