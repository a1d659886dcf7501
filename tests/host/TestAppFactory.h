#pragma once

#include "engine/runtime/Application.h"

// The tests' stand-in for the game's application factory (game/host/jni/AppFactory.h).
namespace ovltest {

// How often createGameApplication was called.
extern int applicationsCreated;

}  // namespace ovltest
