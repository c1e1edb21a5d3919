#include "sound/sound_libraries.h"

#include <QByteArray>
#include <dlfcn.h>
#include <mutex>

namespace {

// Loads both libraries and finds every function; false when one is missing.
bool load(SoundLibraries &lib)
{
    void *openal = dlopen(SORVANE_OPENAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    void *sndfile = dlopen(SORVANE_SNDFILE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!openal || !sndfile)
        return false;
    bool found = true;
#define SORVANE_FIND(library, name)                                                                                    \
    lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(library, #name));                                            \
    found = found && lib.name;
#define SORVANE_FIND_OPENAL(name) SORVANE_FIND(openal, name)
#define SORVANE_FIND_SNDFILE(name) SORVANE_FIND(sndfile, name)
    SORVANE_OPENAL_FUNCTIONS(SORVANE_FIND_OPENAL)
    SORVANE_SNDFILE_FUNCTIONS(SORVANE_FIND_SNDFILE)
#undef SORVANE_FIND_SNDFILE
#undef SORVANE_FIND_OPENAL
#undef SORVANE_FIND
    return found;
}

// ALSA, which OpenAL Soft may try, prints several lines of its own when
// there is no sound card; the player's one line says it all.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

}  // namespace

const SoundLibraries *loadSoundLibraries()
{
    static SoundLibraries lib;
    static std::once_flag loading;
    static bool loaded = false;
    std::call_once(loading, [] { loaded = load(lib); });
    return loaded ? &lib : nullptr;
}

bool quietOpenAl()
{
    if (qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        return false;
    qputenv("ALSOFT_LOGLEVEL", "0");
    return true;
}

void quietAlsa()
{
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
    dlclose(alsa);
}
