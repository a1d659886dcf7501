// The windowed loop on SDL's dummy video driver, fed with pushed events.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/backend/sdl/WindowedRunner.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Feeds hand-made SDL events to the windowed loop and checks what reaches the app and the scene.
// The fixture joins a window, an engine, a recording app and the runner; tests queue events, then
// call runFrame for one step or run for the whole loop. Handlers append to lists held by the
// fixture and the app, so both content and order can be compared. Tests of a waiting loop use SDL
// timers to deliver the event that wakes or ends it, because run() holds the test's thread until
// then.
class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        if (onForeground) onForeground();
    }
    bool showsOwnPause() const override { return ownPause; }
    // Called from inside the foreground hook, so a test can sample state at the moment the loop
    // wakes instead of after run() has returned. Left empty, it is skipped.
    std::function<void()> onForeground;
    std::vector<std::string> calls;
    bool ownPause = false;
};

// SDL copies the event into its queue, so callers may change and push the same struct again. A
// failed assertion leaves only this function, not the test that called it.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The motion and button structs share storage in the SDL_Event union, so only the one matching the
// type may be filled in.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

class WindowedRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        SdlWindow::Options options;
        options.width = 480;  // half the design size: every point doubles
        options.height = 320;
        window = SdlWindow::create(options, error);
        ASSERT_TRUE(window) << error;
        runner = std::make_unique<WindowedRunner>(*window, engine, app);
        engine.getView()->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);

        Ref<Scene> scene = Scene::create();
        auto listener = TouchListener::create();
        listener->onTouchBegan = [this](Touch* t) {
            touches.push_back({"began", t->getLocation()});
            return true;
        };
        listener->onTouchMoved = [this](Touch* t) { touches.push_back({"moved", t->getLocation()}); };
        listener->onTouchEnded = [this](Touch* t) { touches.push_back({"ended", t->getLocation()}); };
        scene->addTouchListener(listener);
        auto keys = KeyListener::create();
        keys->onKeyReleased = [this](KeyCode k) { released.push_back(k); };
        scene->addKeyListener(keys);
        engine.runWithScene(scene);
        // Drops whatever opening the window queued, so that the tests see their own events only.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Declared first: the variable must be set before SetUp creates the window, and it is restored
    // only after the window is gone.
    platformtest::ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    Engine engine;
    RecordingApp app;
    std::unique_ptr<SdlWindow> window;
    // Built from the window, engine and app, so it stands after them and is destroyed before them.
    std::unique_ptr<WindowedRunner> runner;
    std::vector<std::pair<std::string, Vec2>> touches;
    std::vector<KeyCode> released;
};

// The window is half the design size and its y axis points down, while the design's points up:
// (100, 300) becomes (200, 640 - 600) = (200, 40), and (240, 160) becomes (480, 320).
TEST_F(WindowedRunnerTest, MouseDragArrivesAsOneTouchInDesignCoordinates) {
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 300));
    push(mouse(SDL_MOUSEMOTION, 200, 300));
    push(mouse(SDL_MOUSEBUTTONUP, 240, 160));
    ASSERT_TRUE(runner->runFrame(1.0 / 60));
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].first, "began");
    EXPECT_EQ(touches[0].second, Vec2(200, 40));
    EXPECT_EQ(touches[1].second, Vec2(400, 40));
    EXPECT_EQ(touches[2].first, "ended");
    EXPECT_EQ(touches[2].second, Vec2(480, 320));
}

TEST_F(WindowedRunnerTest, KeysLifecycleScreenshotAndClose) {
    int screenshots = 0;
    runner->setScreenshotHandler([&] { ++screenshots; });
    SDL_Event k{};
    k.type = SDL_KEYUP;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);
    k.key.keysym.sym = SDLK_F12;
    push(k);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(w);
    w.window.event = SDL_WINDOWEVENT_RESTORED;
    push(w);
    // One frame drains the whole queue, so the minimise and the restore both reach the app here,
    // in the order pushed.
    ASSERT_TRUE(runner->runFrame(1.0 / 60));
    // Escape arrives as Back. F12 reaches the scene as well as the screenshot handler.
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::F12}));
    EXPECT_EQ(screenshots, 1);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(runner->runFrame(1.0 / 60));
}

// Timer callback, run on SDL's timer thread; pushing an event is allowed from there. Returning 0
// makes the timer fire once.
Uint32 pushQuit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

// Minimised, the loop waits for the window system instead of stepping frames, and
// closing the window ends it.
TEST_F(WindowedRunnerTest, MinimisedLoopSleepsUntilClosed) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(w);
    const SDL_TimerID timer = SDL_AddTimer(300, pushQuit, nullptr);
    // SDL_AddTimer gives 0 on failure. Stopping here matters, because without the timer's quit
    // event run() would not end.
    ASSERT_NE(timer, 0) << SDL_GetError();
    const uint64_t framesBefore = engine.frameCount();
    runner->run();
    // One frame ran before the minimise was seen; none while asleep.
    EXPECT_EQ(engine.frameCount(), framesBefore + 1);
    EXPECT_EQ(app.calls, std::vector<std::string>{"background"});
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

Uint32 pushFocusGained(Uint32, void*) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    return 0;
}

// Unfocused, the loop neither steps nor draws: it shows the kept frame under the paused
// banner and waits. With the focus back, frames run again and the banner is gone.
TEST_F(WindowedRunnerTest, UnfocusedLoopWaitsUnderThePausedBanner) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(w);
    ASSERT_TRUE(runner->runFrame(1.0 / 60));
    // Counted after the focus loss has been handled, so any frame stepped while waiting would show
    // up as a difference.
    const uint64_t framesBefore = engine.frameCount();
    uint64_t framesWhenBack = 0;
    // Starts as the failing value: if the hook never runs, the check below fails.
    bool pausedWhenBack = false;
    app.onForeground = [&] {
        framesWhenBack = engine.frameCount();
        pausedWhenBack = window->isShowingPaused();
    };
    ASSERT_NE(SDL_AddTimer(300, pushFocusGained, nullptr), 0) << SDL_GetError();
    // Fires 200 ms after the focus returns, which leaves the loop time to step the frames that the
    // last two checks need.
    ASSERT_NE(SDL_AddTimer(500, pushQuit, nullptr), 0) << SDL_GetError();
    runner->run();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(framesWhenBack, framesBefore);
    EXPECT_TRUE(pausedWhenBack);
    EXPECT_GT(engine.frameCount(), framesBefore);
    EXPECT_FALSE(window->isShowingPaused());
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

// A game that opened its own pause picture in the background hook (the kitchen's pause
// panel) keeps the window's banner off it.
TEST_F(WindowedRunnerTest, AGameShowingItsOwnPauseGetsNoBanner) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    app.ownPause = true;
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(w);
    ASSERT_TRUE(runner->runFrame(1.0 / 60));
    // Starts true so that a hook that never runs fails the test.
    bool bannerWhenBack = true;
    app.onForeground = [&] { bannerWhenBack = window->isShowingPaused(); };
    ASSERT_NE(SDL_AddTimer(300, pushFocusGained, nullptr), 0) << SDL_GetError();
    ASSERT_NE(SDL_AddTimer(500, pushQuit, nullptr), 0) << SDL_GetError();
    runner->run();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_FALSE(bannerWhenBack);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

TEST_F(WindowedRunnerTest, LongFramesAreClampedToATenth) {
    const double before = engine.time();
    // Five seconds go in, but engine time may advance only by the runner's limit.
    ASSERT_TRUE(runner->runFrame(5.0));
    EXPECT_NEAR(engine.time() - before, WindowedRunner::kMaxFrameSeconds, 1e-9);
}

}  // namespace
