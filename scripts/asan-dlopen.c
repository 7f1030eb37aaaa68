/* Preloaded into PHP under the sanitizer build (build-asan/bin/php).
 *
 * PHP opens extension modules with RTLD_DEEPBIND, which the AddressSanitizer
 * runtime refuses (a deep-bound module would reach libc's allocator instead
 * of the intercepted one). This dlopen drops that one flag and hands the call
 * on to the next dlopen in line, the sanitizer's own interceptor.
 *
 * It takes LD_PRELOAD out of the environment once the process runs, so the
 * shells, curl and other tools a test starts run uninstrumented; PHP children
 * started through the wrapper get the preload again from it.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>

void *dlopen(const char *file, int mode)
{
    static void *(*next)(const char *, int);
    if (!next) {
        next = (void *(*)(const char *, int))dlsym(RTLD_NEXT, "dlopen");
    }
    return next(file, mode & ~RTLD_DEEPBIND);
}

__attribute__((constructor)) static void drop_preload(void)
{
    unsetenv("LD_PRELOAD");
}
