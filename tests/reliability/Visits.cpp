#include "Visits.h"

#include <sstream>

namespace reliability {

std::string visitScript(const std::string& start, const std::string& shotDir) {
    std::ostringstream s;
    int shots = 0;
    auto shot = [&] { s << "screenshot " << shotDir << "/shot-" << ++shots << ".png\n"; };
    const std::string kind = start.substr(0, start.find(':'));
    s << "frames 30\n";
    shot();
    if (kind == "tutorial") {
        // Every page, then the menu it leads to.
        for (int page = 0; page < 7; ++page) {
            s << "wait 6\n";
            shot();
        }
    } else if (kind == "menu") {
        s << "tap 905 529\nframes 30\n";  // settings drop-down
        shot();
        s << "tap 300 248\nwait 3\n";  // play: to the loading screen
        shot();
        s << "wait 14\n";  // and on to the level selection
        shot();
    } else if (kind == "loading") {
        s << "wait 2\n";
        shot();
        s << "wait 14\n";
        shot();
    } else if (kind == "selection") {
        s << "tap 915 302\nframes 60\n";  // next window of levels
        shot();
        s << "tap 59 515\nframes 30\n";  // settings drop-down
        shot();
        s << "tap 905 302\nframes 60\ntap 40 298\nframes 60\n";
        shot();
    } else if (kind == "kitchen") {
        // A round pizza with ketchup, cheese and the first topping into the oven, a juice
        // and fries started, then the baked pizza, the glass and the pack into the dustbin.
        s << "frames 30\n"
             "tap 379 56\nframes 5\n"
             "drag 595 266 350 125 8\n"
             "drag 668 266 350 125 8\n"
             "drag 598 210 350 125 8\n"
             "drag 351 140 880 220 10\n"
             "tap 106 308\ntap 48 308\ntap 163 308\ntap 223 49\n"
             "tap 482 52\nframes 5\n"
             "wait 4\n";
        shot();
        s << "drag 906 284 52 30 10\n"
             "drag 92 168 52 40 8\n"
             "drag 233 124 52 40 8\n"
             "tap 912 565\nframes 30\n"
             "wait 3\n";
        shot();
    } else {
        // A result screen: the settings, then replay through the loading screen.
        s << "tap 905 529\nframes 30\n";
        shot();
        s << "tap 337 228\nwait 3\n";
        shot();
        s << "wait 14\n";
        shot();
    }
    s << "events\n";
    return s.str();
}

}  // namespace reliability
