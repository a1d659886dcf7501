#include "engine/backend/sdl/SdlDisplayScale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#ifdef OVL_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#endif

namespace engine {

namespace {

constexpr float kUsualDpi = 96.0f;

float clampScale(float s) {
    return std::clamp(s, 1.0f, 4.0f);
}

// A user's chosen scale comes in quarter steps (GNOME offers 1.25, 1.5, ...).
float quarterSteps(float s) {
    return std::round(s * 4.0f) / 4.0f;
}

// A physical density is only a hint (a 27-inch 1440p monitor is 109 dpi and wants no
// scaling): it counts only from 1.75 times the usual density up, in whole steps.
float fromPhysicalDpi(float dpi) {
    const float s = dpi / kUsualDpi;
    return s >= 1.75f ? std::round(s) : 1.0f;
}

float gdkScale() {
    const char* v = std::getenv("GDK_SCALE");
    if (!v || !*v) return 0;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n >= 1 ? static_cast<float>(n) : 0;
}

#ifdef OVL_HAVE_X11
float x11Scale() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    float scale = 0;
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        XrmDatabase db = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value;
        if (db && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
            const float dpi = std::strtof(value.addr, nullptr);
            if (dpi > 0) scale = quarterSteps(dpi / kUsualDpi);
        }
        if (db) XrmDestroyDatabase(db);
    }
    if (scale <= 0) {
        const int screen = DefaultScreen(display);
        const int mm = DisplayWidthMM(display, screen);
        if (mm > 0) scale = fromPhysicalDpi(static_cast<float>(DisplayWidth(display, screen)) * 25.4f / mm);
    }
    XCloseDisplay(display);
    return scale;
}
#endif

}  // namespace

float desktopScale(int displayIndex) {
    if (const float s = gdkScale(); s > 0) return clampScale(s);
#ifdef OVL_HAVE_X11
    // SDL reads X11 densities from RandR outputs, which virtual and many real screens leave
    // without a physical size; the X resources and the screen size are the desktop's own.
    if (const float s = x11Scale(); s > 0) return clampScale(s);
#endif
    float ddpi = 0;
    if (SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return clampScale(fromPhysicalDpi(ddpi));
    return 1.0f;
}

Size firstWindowSize(Size base, float scale, Size usable) {
    Size size(std::round(base.width * scale), std::round(base.height * scale));
    if (usable.width <= 0 || usable.height <= 0) return size;
    // Leave room for the title bar and the desktop's panels.
    const float roomW = usable.width * 0.9f, roomH = usable.height * 0.9f;
    const float shrink = std::min({1.0f, roomW / size.width, roomH / size.height});
    if (shrink < 1.0f) size = Size(std::floor(size.width * shrink), std::floor(size.height * shrink));
    return size;
}

}  // namespace engine
