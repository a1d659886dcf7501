#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// The player's data folder for this game (created when missing); empty when SDL cannot
// name one.
std::string preferenceFolder(const char* organisation, const char* application);

// A modal Quit / Stay question over the window; true when the player chose Quit.
bool askToQuit(SDL_Window* window, const char* title, const char* message);

}  // namespace engine
