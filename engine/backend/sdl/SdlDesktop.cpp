/*
 * Shows SDL's modal two-button box and turns the chosen button's id into a yes or no.
 */
#include "engine/backend/sdl/SdlDesktop.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

bool askToQuit(SDL_Window* window, const char* title, const char* message) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Stay"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
    };
    const SDL_MessageBoxData data = {SDL_MESSAGEBOX_INFORMATION, window, title, message, 2, buttons, nullptr};
    int chosen = 0;
    // Only id 1 quits: Escape gives 0, and a box that cannot be shown also keeps the game running.
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        log("cannot show the exit dialog (%s): staying in the game", SDL_GetError());
        return false;
    }
    return chosen == 1;
}

}  // namespace engine
