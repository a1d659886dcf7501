/*
 * Bridges C++ to the page: each function calls an EM_JS snippet, which either opens a window
 * itself or uses a member the page has put on Module.
 */
#include "engine/backend/web/BrowserPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, ovl_page_open, (const char* url), {
    const w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    if (w) w.opener = null;
});
EM_JS(void, ovl_page_persist, (), { Module.ovlPersist(); });
// A flag the page never set is undefined in JavaScript and comes back as 0.
EM_JS(int, ovl_page_storage_persistent, (), { return Module.ovlStoragePersistent ? 1 : 0; });
EM_JS(void, ovl_page_first_frame, (), { Module.ovlFirstFrame(); });
// clang-format on

namespace engine::browser {

void openInNewTab(const std::string& url) {
    ovl_page_open(url.c_str());
}

void persistStorage() {
    ovl_page_persist();
}

bool storageIsPersistent() {
    return ovl_page_storage_persistent() != 0;
}

void announceFirstFrame() {
    ovl_page_first_frame();
}

}  // namespace engine::browser
