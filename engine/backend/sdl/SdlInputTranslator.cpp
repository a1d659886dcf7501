/*
 * Takes one SDL event at a time and appends the resulting game events, if there are any, to the
 * caller's vector. A press counts only on the game's screen and leaves a record (mouseDown_ or an
 * entry in fingers_). Motion and release need that record, and their points are clamped to the
 * screen instead of refused, so a touch that began can still end. Window, focus and app events set
 * three flags, which updateBackground folds into one state and reports only when it flips.
 */
#include "engine/backend/sdl/SdlInputTranslator.h"

#include <algorithm>

#include "engine/backend/sdl/Letterbox.h"

namespace engine {

namespace {

Vec2 windowPoint(int x, int y) {
    return Vec2(static_cast<float>(x), static_cast<float>(y));
}

PlatformEvent simpleEvent(PlatformEvent::Type type, KeyCode key = KeyCode::Unknown) {
    PlatformEvent e;
    e.type = type;
    e.key = key;
    return e;
}

}  // namespace

void SdlInputTranslator::setScreen(Size window, Rect screen) {
    screenSet_ = true;
    window_ = window;
    screen_ = screen;
}

Size SdlInputTranslator::windowSize(const View& view) const {
    return screenSet_ ? window_ : view.getFrameSize();
}

Rect SdlInputTranslator::screen(const View& view) const {
    return screenSet_ ? screen_ : Rect(0, 0, view.getFrameSize().width, view.getFrameSize().height);
}

// Writes `design` only on success, so a mouse press refused on a bar leaves lastMousePoint_
// unchanged.
bool SdlInputTranslator::pressPoint(const View& view, Vec2 p, Vec2& design) const {
    Vec2 inScreen;
    if (!pointInScreen(screen(view), p, inScreen)) return false;
    design = view.windowToDesign(inScreen);
    return true;
}

Vec2 SdlInputTranslator::heldPoint(const View& view, Vec2 p) const {
    const Rect s = screen(view);
    const Vec2 onScreen = clampToScreen(s, p);
    // The clamped point is still in window units from the window's corner, so the screen's own
    // corner is taken off first. With a screen starting at x = 100, a pointer at x = 40 clamps to
    // 100 and becomes 0.
    return view.windowToDesign(Vec2(onScreen.x - s.minX(), onScreen.y - s.minY()));
}

// Fingers come normalised to the whole window.
Vec2 SdlInputTranslator::fingerWindowPoint(const View& view, float nx, float ny) const {
    // Scales by the whole window, bars included: nx = 0.25 in a window 800 wide gives x = 200,
    // which the callers then map through the screen.
    const Size w = windowSize(view);
    return Vec2(nx * w.width, ny * w.height);
}

bool SdlInputTranslator::isFullscreenKey(const SDL_KeyboardEvent& key) const {
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_F11) return true;
    // KMOD_ALT holds the bits of both Alt keys, so either one will do, whatever other modifiers
    // are down.
    return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

void SdlInputTranslator::touch(std::vector<PlatformEvent>& out, TouchPhase phase, int id, Vec2 designPoint) {
    PlatformEvent e;
    e.type = PlatformEvent::Type::Touch;
    e.phase = phase;
    e.touchId = id;
    e.point = designPoint;
    out.push_back(e);
}

// Several keys may share one code, and a key with no code of its own becomes Other instead of
// being dropped, so the game still sees its press and release.
KeyCode SdlInputTranslator::keyCode(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_t:
            return KeyCode::T;
        case SDLK_p:
            return KeyCode::P;
        default:
            return KeyCode::Other;
    }
}

void SdlInputTranslator::updateBackground(std::vector<PlatformEvent>& out) {
    const bool background = minimized_ || !focused_ || appBackground_;
    // Several causes can overlap. If minimising also takes the focus, the first event flips the
    // state and the second stops here; the foreground event then waits until all three flags are
    // clear.
    if (background == background_) return;
    background_ = background;
    if (background) {
        // A finger held while the window goes away never sees its release.
        if (mouseDown_) touch(out, TouchPhase::Cancelled, 0, lastMousePoint_);
        mouseDown_ = false;
        for (auto& [id, point] : fingerPoints_)
            touch(out, TouchPhase::Cancelled, id, point);
        // With the records gone, a release or motion that arrives later for a cancelled finger
        // finds no entry and is ignored, so no touch ends twice.
        fingers_.clear();
        fingerPoints_.clear();
    }
    // Pushed after the cancellations, so the game has let go of its touches by the time it reads
    // EnterBackground.
    out.push_back(
        simpleEvent(background ? PlatformEvent::Type::EnterBackground : PlatformEvent::Type::EnterForeground));
}

void SdlInputTranslator::translate(const SDL_Event& event, const View& view, std::vector<PlatformEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens report through the finger events; their synthetic mouse twins
            // would press everything twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // A second left press without a release between, as from another mouse, must not begin
            // touch 0 again.
            if (mouseDown_) break;
            if (!pressPoint(view, windowPoint(event.button.x, event.button.y), lastMousePoint_)) break;
            mouseDown_ = true;
            touch(out, TouchPhase::Began, 0, lastMousePoint_);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            lastMousePoint_ = heldPoint(view, windowPoint(event.motion.x, event.motion.y));
            touch(out, TouchPhase::Moved, 0, lastMousePoint_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) break;
            mouseDown_ = false;
            // A release over a bar still ends the touch, at the nearest point of the screen;
            // refusing it as a press is refused would leave touch 0 held.
            lastMousePoint_ = heldPoint(view, windowPoint(event.button.x, event.button.y));
            touch(out, TouchPhase::Ended, 0, lastMousePoint_);
            break;
        case SDL_FINGERDOWN: {
            // A finger already down keeps its id; a new one would overwrite the entry and leave
            // the old touch without an end.
            if (fingers_.count(event.tfinger.fingerId)) break;
            Vec2 p;
            if (!pressPoint(view, fingerWindowPoint(view, event.tfinger.x, event.tfinger.y), p)) break;
            // Ids count accepted presses and are not SDL's own: a finger that lifts and lands
            // again goes from 1 to 2, even if SDL reuses its fingerId.
            const int id = nextFingerId_++;
            if (nextFingerId_ <= 0) nextFingerId_ = 1;
            fingers_[event.tfinger.fingerId] = id;
            fingerPoints_[id] = p;
            touch(out, TouchPhase::Began, id, p);
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end()) break;
            const Vec2 p = heldPoint(view, fingerWindowPoint(view, event.tfinger.x, event.tfinger.y));
            fingerPoints_[it->second] = p;
            touch(out, TouchPhase::Moved, it->second, p);
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end()) break;
            // Copied out before the erase, which invalidates the iterator; the Ended event below
            // still needs the id.
            const int id = it->second;
            fingers_.erase(it);
            fingerPoints_.erase(id);
            touch(out, TouchPhase::Ended, id,
                  heldPoint(view, fingerWindowPoint(view, event.tfinger.x, event.tfinger.y)));
            break;
        }
        case SDL_KEYDOWN:
            if (isFullscreenKey(event.key)) {
                // A held key sends repeated key-downs. Listing it once lets a single release clear
                // it, and the repeat test below keeps fullscreen from toggling back and forth.
                if (std::find(swallowed_.begin(), swallowed_.end(), event.key.keysym.sym) == swallowed_.end())
                    swallowed_.push_back(event.key.keysym.sym);
                if (!event.key.repeat) out.push_back(simpleEvent(PlatformEvent::Type::ToggleFullscreen));
                break;
            }
            // Holding a key gives the game one KeyPressed, however long it lasts.
            if (event.key.repeat) break;
            out.push_back(simpleEvent(PlatformEvent::Type::KeyPressed, keyCode(event.key.keysym.sym)));
            break;
        case SDL_KEYUP: {
            // Alt may be let go before Enter: the release is known by the key alone.
            if (auto it = std::find(swallowed_.begin(), swallowed_.end(), event.key.keysym.sym);
                it != swallowed_.end()) {
                swallowed_.erase(it);
                break;
            }
            const KeyCode key = keyCode(event.key.keysym.sym);
            out.push_back(simpleEvent(PlatformEvent::Type::KeyReleased, key));
            // The screenshot is asked for on release, after KeyReleased, so holding F12 takes one
            // picture, not a series.
            if (key == KeyCode::F12) {
                out.push_back(simpleEvent(PlatformEvent::Type::Screenshot));
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // HIDDEN is no sign of going away: SDL hides and shows the window while it
                // sets up an OpenGL renderer. Minimising reports MINIMIZED.
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimized_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.push_back(simpleEvent(PlatformEvent::Type::Resized));
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.push_back(simpleEvent(PlatformEvent::Type::Exposed));
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(simpleEvent(PlatformEvent::Type::Quit));
                    break;
                default:
                    break;
            }
            // Runs after each window event, whether or not a flag changed; a resize alone adds
            // nothing here because the state compares equal.
            updateBackground(out);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // The WILL and DID events set the same flag, so the second of the pair reports nothing
            // new.
            appBackground_ = true;
            updateBackground(out);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            appBackground_ = false;
            updateBackground(out);
            break;
        case SDL_QUIT:
            out.push_back(simpleEvent(PlatformEvent::Type::Quit));
            break;
        default:
            break;
    }
}

}  // namespace engine
