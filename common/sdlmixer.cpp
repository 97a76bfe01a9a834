/*
 * Binds the audio library and the synthesizer library by name at run time and hands out tables of
 * their function pointers. api() and synthApi() each load and bind once, in a function-local
 * static set up by a lambda. The first call pays for the loading, and every later call gets the
 * same table or the same nullptr, so a failed load is not retried. The QLibrary objects and tables
 * are static too, so the libraries stay loaded and the pointers stay valid until the program ends.
 */
#include "sdlmixer.h"

#include <QLibrary>

namespace common::sdl {

namespace {

// Looks up one exported symbol and stores it, cast to the type of the field it fills. A missing
// symbol leaves the field null and gives false.
template<typename F>
bool bind(QLibrary &library, const char *name, F &function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const Api *api(const char **error)
{
    // Static so that the pointer handed out through error stays valid after the call returns.
    static QByteArray failure;
    static const Api *bound = []() -> const Api * {
        // The second argument is a major version, so on Unix the file searched for carries it as a
        // suffix, e.g. libSDL2-2.0.so.0.
        static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
        static QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
        if (!sdl.load() || !mixer.load()) {
            // The || above stops at the first failure, so when the first library did not load, the
            // second was never tried and its error text would say nothing.
            failure = (sdl.isLoaded() ? mixer.errorString() : sdl.errorString()).toUtf8();
            return nullptr;
        }
        static Api a{};
        // The && chain stops at the first missing symbol, and the fields after it stay null. That
        // is harmless because the whole table is then withheld.
        const bool ok = bind(sdl, "SDL_InitSubSystem", a.InitSubSystem)
            && bind(sdl, "SDL_QuitSubSystem", a.QuitSubSystem) && bind(sdl, "SDL_GetError", a.GetError)
            && bind(sdl, "SDL_ClearError", a.ClearError) && bind(mixer, "Mix_Init", a.Mix_Init)
            && bind(sdl, "SDL_SetHint", a.SetHint) && bind(sdl, "SDL_TLSCleanup", a.TLSCleanup)
            && bind(sdl, "SDL_SetEventFilter", a.SetEventFilter)
            && bind(mixer, "Mix_Quit", a.Mix_Quit) && bind(mixer, "Mix_SetSoundFonts", a.Mix_SetSoundFonts)
            && bind(mixer, "Mix_OpenAudio", a.Mix_OpenAudio) && bind(mixer, "Mix_CloseAudio", a.Mix_CloseAudio)
            && bind(mixer, "Mix_LoadMUS", a.Mix_LoadMUS) && bind(mixer, "Mix_FreeMusic", a.Mix_FreeMusic)
            && bind(mixer, "Mix_PlayMusic", a.Mix_PlayMusic) && bind(mixer, "Mix_HaltMusic", a.Mix_HaltMusic)
            && bind(mixer, "Mix_PlayingMusic", a.Mix_PlayingMusic)
            && bind(mixer, "Mix_GetMusicType", a.Mix_GetMusicType)
            && bind(mixer, "Mix_HookMusic", a.Mix_HookMusic) && bind(mixer, "Mix_QuerySpec", a.Mix_QuerySpec)
            && bind(sdl, "SDL_NewAudioStream", a.NewAudioStream) && bind(sdl, "SDL_AudioStreamPut", a.AudioStreamPut)
            && bind(sdl, "SDL_AudioStreamGet", a.AudioStreamGet) && bind(sdl, "SDL_FreeAudioStream", a.FreeAudioStream);
        if (!ok) {
            failure = "a function of the audio library is missing";
            return nullptr;
        }
        return &a;
    }();
    if (error)
        *error = bound ? nullptr : failure.constData();
    return bound;
}

const SynthApi *synthApi()
{
    // Unlike api(), no reason is kept for a failure; callers learn only that the synthesizer is
    // absent.
    static const SynthApi *bound = []() -> const SynthApi * {
        static QLibrary fluid(QStringLiteral("fluidsynth"), 3);
        if (!fluid.load())
            return nullptr;
        static SynthApi a{};
// Stringizes the field name, so each field must be named exactly as the symbol it is looked up by.
#define SUITE_BIND(name) bind(fluid, #name, a.name)
        const bool ok = SUITE_BIND(new_fluid_settings) && SUITE_BIND(delete_fluid_settings)
            && SUITE_BIND(fluid_settings_setnum) && SUITE_BIND(fluid_settings_getnum)
            && SUITE_BIND(fluid_settings_setint) && SUITE_BIND(new_fluid_synth) && SUITE_BIND(delete_fluid_synth)
            && SUITE_BIND(fluid_synth_sfload) && SUITE_BIND(fluid_synth_cc) && SUITE_BIND(fluid_synth_program_change)
            && SUITE_BIND(fluid_synth_get_channel_preset) && SUITE_BIND(fluid_preset_get_sfont)
            && SUITE_BIND(fluid_sfont_get_id) && SUITE_BIND(fluid_preset_get_banknum)
            && SUITE_BIND(fluid_preset_get_num) && SUITE_BIND(fluid_synth_pin_preset)
            && SUITE_BIND(fluid_synth_system_reset) && SUITE_BIND(fluid_synth_set_gain)
            && SUITE_BIND(fluid_synth_write_s16) && SUITE_BIND(fluid_synth_write_float)
            && SUITE_BIND(new_fluid_player) && SUITE_BIND(delete_fluid_player) && SUITE_BIND(fluid_player_add_mem)
            && SUITE_BIND(fluid_player_set_loop) && SUITE_BIND(fluid_player_play) && SUITE_BIND(fluid_player_stop)
            && SUITE_BIND(fluid_player_get_status) && SUITE_BIND(new_fluid_defsfloader)
            && SUITE_BIND(fluid_sfloader_set_callbacks) && SUITE_BIND(fluid_synth_add_sfloader);
#undef SUITE_BIND
        return ok ? &a : nullptr;
    }();
    return bound;
}

} // namespace common::sdl
