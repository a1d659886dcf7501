/*
 * Supplies createGameApplication for the tests: each call adds one to a counter and returns a new
 * application whose callbacks do nothing but report a successful launch.
 */
#include "TestAppFactory.h"

#include "game/host/jni/AppFactory.h"

namespace ovltest {

int applicationsCreated = 0;

namespace {

class TestApplication final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

}  // namespace ovltest

engine::Application* createGameApplication() {
    ++ovltest::applicationsCreated;
    return new ovltest::TestApplication;
}
