#pragma once
// The audio library, bound by name the first time a sound is opened. A
// program that plays nothing never loads it, and starting a program does
// not pay for loading the audio library and its many decoders. Likewise the
// synthesizer library that renders MIDI tunes, bound when a tune is first
// prepared.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

namespace common::sdl {

struct Api
{
    int (*InitSubSystem)(Uint32);
    void (*QuitSubSystem)(Uint32);
    const char *(*GetError)();
    void (*ClearError)();
    SDL_bool (*SetHint)(const char *, const char *);
    void (*TLSCleanup)();
    void (*SetEventFilter)(SDL_EventFilter, void *);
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
    // For MIDI tunes rendered by the suite itself into the music stream.
    void (*Mix_HookMusic)(void (*)(void *, Uint8 *, int), void *);
    int (*Mix_QuerySpec)(int *, Uint16 *, int *);
    SDL_AudioStream *(*NewAudioStream)(SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8, int);
    int (*AudioStreamPut)(SDL_AudioStream *, const void *, int);
    int (*AudioStreamGet)(SDL_AudioStream *, void *, int);
    void (*FreeAudioStream)(SDL_AudioStream *);
};

// The bound library, or nullptr when it cannot be loaded; `error` then says
// why.
const Api *api(const char **error = nullptr);

struct SynthApi
{
    fluid_settings_t *(*new_fluid_settings)();
    void (*delete_fluid_settings)(fluid_settings_t *);
    int (*fluid_settings_setnum)(fluid_settings_t *, const char *, double);
    int (*fluid_settings_getnum)(fluid_settings_t *, const char *, double *);
    int (*fluid_settings_setint)(fluid_settings_t *, const char *, int);
    fluid_synth_t *(*new_fluid_synth)(fluid_settings_t *);
    void (*delete_fluid_synth)(fluid_synth_t *);
    int (*fluid_synth_sfload)(fluid_synth_t *, const char *, int);
    int (*fluid_synth_cc)(fluid_synth_t *, int, int, int);
    int (*fluid_synth_program_change)(fluid_synth_t *, int, int);
    fluid_preset_t *(*fluid_synth_get_channel_preset)(fluid_synth_t *, int);
    fluid_sfont_t *(*fluid_preset_get_sfont)(fluid_preset_t *);
    int (*fluid_sfont_get_id)(fluid_sfont_t *);
    int (*fluid_preset_get_banknum)(fluid_preset_t *);
    int (*fluid_preset_get_num)(fluid_preset_t *);
    int (*fluid_synth_pin_preset)(fluid_synth_t *, int, int, int);
    int (*fluid_synth_system_reset)(fluid_synth_t *);
    void (*fluid_synth_set_gain)(fluid_synth_t *, float);
    int (*fluid_synth_write_s16)(fluid_synth_t *, int, void *, int, int, void *, int, int);
    int (*fluid_synth_write_float)(fluid_synth_t *, int, void *, int, int, void *, int, int);
    fluid_player_t *(*new_fluid_player)(fluid_synth_t *);
    void (*delete_fluid_player)(fluid_player_t *);
    int (*fluid_player_add_mem)(fluid_player_t *, const void *, size_t);
    int (*fluid_player_set_loop)(fluid_player_t *, int);
    int (*fluid_player_play)(fluid_player_t *);
    int (*fluid_player_stop)(fluid_player_t *);
    int (*fluid_player_get_status)(fluid_player_t *);
    fluid_sfloader_t *(*new_fluid_defsfloader)(fluid_settings_t *);
    int (*fluid_sfloader_set_callbacks)(fluid_sfloader_t *, fluid_sfloader_callback_open_t,
                                        fluid_sfloader_callback_read_t, fluid_sfloader_callback_seek_t,
                                        fluid_sfloader_callback_tell_t, fluid_sfloader_callback_close_t);
    void (*fluid_synth_add_sfloader)(fluid_synth_t *, fluid_sfloader_t *);
};

// The bound synthesizer library, or nullptr when it cannot be loaded.
const SynthApi *synthApi();

} // namespace common::sdl
