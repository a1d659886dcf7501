#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace platformtest {

// An engine drawing into the headless display, with its asset root in a fresh folder.
class HeadlessEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = engine::HeadlessDisplay::create(error);
        ASSERT_TRUE(display) << error;
        engine.setView(std::make_unique<engine::View>("test"));
        engine.getView()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
        engine.assets().setRoot(dir.path());
        engine.assets().setTextureSource(&display->textureSource());
        engine::Label::setRasterizer(&display->fontRasterizer());
        scene = engine::Scene::create();
        engine.runWithScene(scene);
        engine.frame(1.0 / 60);
    }
    void TearDown() override {
        // OVL_PLATFORM_DUMP_DIR=<folder> keeps each test's last frame for a look.
        if (const char* dump = std::getenv("OVL_PLATFORM_DUMP_DIR")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->test_suite_name()) + "." + info->name();
            for (char& ch : name)
                ch = (ch == '/') ? '_' : ch;
            std::string error;
            display->saveFrame(std::string(dump) + "/" + name + ".png", error);
        }
        engine::Label::setRasterizer(nullptr);
        // Textures die with the display; the caches must not outlive it holding them.
        engine.assets().clear();
    }

    void drawFrame() { engine.draw(display->renderer()); }
    engine::Color4B pixel(engine::Vec2 designPoint) const {
        return display->pixelAt(static_cast<int>(designPoint.x), static_cast<int>(designPoint.y));
    }

    TempDir dir;
    std::unique_ptr<engine::HeadlessDisplay> display;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

}  // namespace platformtest
