#include "app/web/WebHost.h"

#include "engine/backend/web/BrowserPage.h"
#include "engine/base/Log.h"
#include "game/host/DesktopHost.h"

namespace app {

void WebHost::showExitDialogue() {
    // A page is left with the browser's own controls; the game stays where it is.
    found_ = false;
    if (!toldNoDialogue_) engine::log("showExitDialogue: a web page has no exit dialogue, the game goes on");
    toldNoDialogue_ = true;
}

game::HostAnswer WebHost::isInterstialClosed() {
    found_ = true;
    return game::HostAnswer::True;
}

game::HostAnswer WebHost::unityAdsIsReady(const std::string&) {
    found_ = true;
    return game::HostAnswer::False;
}

void WebHost::openURL(const std::string& url) {
    found_ = true;
    if (!game::DesktopHost::isWebAddress(url)) {
        engine::log("openURL refused '%s': only http and https addresses are opened", url.c_str());
        return;
    }
    engine::browser::openInNewTab(url);
}

}  // namespace app
