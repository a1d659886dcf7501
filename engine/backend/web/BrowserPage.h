#pragma once

#include <string>

// The page around the game in the browser build (emscripten only). The JavaScript halves
// are in web/pre.js, which the page runs before the game.
namespace engine::browser {

// The folder of the page's file system that IndexedDB mirrors; the store lives there.
constexpr const char* kStorageFolder = "/store";

// Opens an address in a new tab, never in the game's own tab, with no way back to it.
void openInNewTab(const std::string& url);

// Writes the storage folder to IndexedDB now. A write asked for while one is running
// follows it, so the latest state always lands.
void persistStorage();

// Whether the storage folder was loaded from IndexedDB and is written back to it; false in
// a private window without storage, where the game plays on in memory.
bool storageIsPersistent();

// Tells the page that the game has drawn its first frame (the loading screen goes).
void announceFirstFrame();

}  // namespace engine::browser
