#pragma once

namespace engine {
class Application;
}

// Creates the game's application object; the library initialisation hook calls it once and
// keeps the object for the life of the process. Defined by the game's app folder.
engine::Application* createGameApplication();
