#pragma once

struct SDL_Window;

namespace engine {

// A modal Quit / Stay question over the window; true when the player chose Quit.
bool askToQuit(SDL_Window* window, const char* title, const char* message);

}  // namespace engine
