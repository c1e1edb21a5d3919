/*
 * Opens SDL at run time and fills one function table for the whole process, handing out null
 * unless every lookup succeeded.
 */
#include "input/sdl_library.h"

#include <dlfcn.h>
#include <mutex>

namespace {

bool load(SdlLibrary &lib)
{
    void *sdl = dlopen(SORVANE_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!sdl)
        return false;
    bool found = true;
#define SORVANE_FIND(name)                                                                                             \
    lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(sdl, #name));                                                \
    found = found && lib.name;
    SORVANE_SDL_FUNCTIONS(SORVANE_FIND)
#undef SORVANE_FIND
    return found;
}

}  // namespace

const SdlLibrary *loadSdlLibrary()
{
    static SdlLibrary lib;
    static std::once_flag loading;
    static bool loaded = false;
    // A failed first attempt is remembered too, so later calls return null without trying again.
    std::call_once(loading, [] { loaded = load(lib); });
    return loaded ? &lib : nullptr;
}
