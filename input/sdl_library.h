#pragma once
// SDL 2, loaded the first time a gamepad is looked for and not before: the
// game links it not, and a machine without it plays without pads.
#include <SDL.h>

// The functions the gamepad calls.
// A list of names, laid out by hand.
// clang-format off
#define SORVANE_SDL_FUNCTIONS(X)                                                                               \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_PollEvent) X(SDL_NumJoysticks)              \
    X(SDL_IsGameController) X(SDL_GameControllerOpen) X(SDL_GameControllerClose) X(SDL_GameControllerName)     \
    X(SDL_GameControllerGetJoystick) X(SDL_JoystickInstanceID) X(SDL_GameControllerGetButton)                 \
    X(SDL_GameControllerGetAxis)
// clang-format on

struct SdlLibrary {
#define SORVANE_DECLARE(name) decltype(&::name) name = nullptr;
    SORVANE_SDL_FUNCTIONS(SORVANE_DECLARE)
#undef SORVANE_DECLARE
};

// SDL with every function found, loaded once; null when it is missing.
const SdlLibrary *loadSdlLibrary();
