#pragma once
// The audio library, bound by name the first time a sound is opened. A
// program that plays nothing never loads it, and starting a program does
// not pay for loading the audio library and its many decoders.

#include <SDL.h>
#include <SDL_mixer.h>

namespace common::sdl {

struct Api
{
    int (*InitSubSystem)(Uint32);
    void (*QuitSubSystem)(Uint32);
    const char *(*GetError)();
    void (*ClearError)();
    SDL_bool (*SetHint)(const char *, const char *);
    int (*Mix_Init)(int);
    void (*Mix_Quit)();
    int (*Mix_SetSoundFonts)(const char *);
    int (*Mix_OpenAudio)(int, Uint16, int, int);
    void (*Mix_CloseAudio)();
    Mix_Music *(*Mix_LoadMUS)(const char *);
    void (*Mix_FreeMusic)(Mix_Music *);
    int (*Mix_PlayMusic)(Mix_Music *, int);
    int (*Mix_HaltMusic)();
    int (*Mix_PlayingMusic)();
    Mix_MusicType (*Mix_GetMusicType)(const Mix_Music *);
};

// The bound library, or nullptr when it cannot be loaded; `error` then says
// why.
const Api *api(const char **error = nullptr);

} // namespace common::sdl
