// The sanitizer build checks for leaks at exit, and the SDL and app tests draw with GL in-process,
// as does the game itself.
// Mesa's software driver keeps a few allocations for the life of the process (its JIT and shader
// caches); they are not ours. The driver is pinned in memory so that the leak report can name it,
// and then its allocations are skipped.
#include <dlfcn.h>

#include <initializer_list>

namespace {
struct PinDriver {
    PinDriver() {
        for (const char* lib : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    }
} g_pinDriver;
}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libgallium\n";
}

// The leak checker's own record of dynamic TLS blocks goes wrong for a block of the driver's
// (a bogus block whose scan crashes the checker's tracer at exit, after the program has passed);
// dynamic TLS belongs to loaded libraries, not to our code, so it is left untracked.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
