#include "sdlmixer.h"

#include <QLibrary>

namespace common::sdl {

namespace {

template<typename F>
bool bind(QLibrary &library, const char *name, F &function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const Api *api(const char **error)
{
    static QByteArray failure;
    static const Api *bound = []() -> const Api * {
        static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
        static QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
        if (!sdl.load() || !mixer.load()) {
            failure = (sdl.isLoaded() ? mixer.errorString() : sdl.errorString()).toUtf8();
            return nullptr;
        }
        static Api a{};
        const bool ok = bind(sdl, "SDL_InitSubSystem", a.InitSubSystem)
            && bind(sdl, "SDL_QuitSubSystem", a.QuitSubSystem) && bind(sdl, "SDL_GetError", a.GetError)
            && bind(sdl, "SDL_ClearError", a.ClearError) && bind(mixer, "Mix_Init", a.Mix_Init)
            && bind(sdl, "SDL_SetHint", a.SetHint)
            && bind(mixer, "Mix_Quit", a.Mix_Quit) && bind(mixer, "Mix_SetSoundFonts", a.Mix_SetSoundFonts)
            && bind(mixer, "Mix_OpenAudio", a.Mix_OpenAudio) && bind(mixer, "Mix_CloseAudio", a.Mix_CloseAudio)
            && bind(mixer, "Mix_LoadMUS", a.Mix_LoadMUS) && bind(mixer, "Mix_FreeMusic", a.Mix_FreeMusic)
            && bind(mixer, "Mix_PlayMusic", a.Mix_PlayMusic) && bind(mixer, "Mix_HaltMusic", a.Mix_HaltMusic)
            && bind(mixer, "Mix_PlayingMusic", a.Mix_PlayingMusic)
            && bind(mixer, "Mix_GetMusicType", a.Mix_GetMusicType);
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

} // namespace common::sdl
