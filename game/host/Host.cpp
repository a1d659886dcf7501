/*
 * Keeps one non-owning pointer to the host: install() replaces it, get() dereferences it, nothing
 * deletes it.
 */
#include "game/host/Host.h"

#include <cassert>

namespace game {

namespace {
Host* installed = nullptr;
}

Host& Host::get() {
    assert(installed && "no host installed: the platform must call Host::install before the first scene");
    return *installed;
}

void Host::install(Host* host) {
    installed = host;
}

}  // namespace game
