#pragma once
// OpenAL Soft and libsndfile, loaded when the sound device first opens and
// not before: with the dozen libraries they bring (codecs, ALSA) they stay
// off the way to the window's first frame, and a machine without them has a
// silent game.
#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

// The functions the player calls.
// A list of names, laid out by hand.
// clang-format off
#define SORVANE_OPENAL_FUNCTIONS(X)                                                                            \
    X(alcOpenDevice) X(alcCreateContext) X(alcMakeContextCurrent) X(alcIsExtensionPresent) X(alcGetIntegerv)   \
    X(alcDestroyContext) X(alcCloseDevice) X(alDistanceModel) X(alGetError) X(alGenBuffers) X(alGenSources)     \
    X(alDeleteSources) X(alDeleteBuffers) X(alBufferData) X(alSourcei) X(alSource3f) X(alSourcePlay)            \
    X(alSourceStop) X(alSourceStopv) X(alGetSourcei) X(alListenerf) X(alcGetProcAddress)
#define SORVANE_SNDFILE_FUNCTIONS(X) X(sf_open_virtual) X(sf_readf_short) X(sf_close)
// clang-format on

struct SoundLibraries {
#define SORVANE_DECLARE(name) decltype(&::name) name = nullptr;
    SORVANE_OPENAL_FUNCTIONS(SORVANE_DECLARE)
    SORVANE_SNDFILE_FUNCTIONS(SORVANE_DECLARE)
#undef SORVANE_DECLARE
};

// Both libraries with every function found, loaded once by the first thread
// that asks; null when one is missing. Safe from any thread.
const SoundLibraries *loadSoundLibraries();

// Before the libraries load: OpenAL Soft's own diagnostics off, unless
// someone asked for them; true when it was turned off.
bool quietOpenAl();
// After: ALSA's, found only when OpenAL Soft brought ALSA along.
void quietAlsa();
