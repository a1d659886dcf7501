// The library initialisation hook's factory for the application object. In a file of its
// own so that programs which provide another definition (the JNI tests) never pull it in.
#include "game/host/jni/AppFactory.h"

#include "game/app/GameApplication.h"

engine::Application* createGameApplication() {
    return new game::GameApplication();
}
