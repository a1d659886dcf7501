/*
 * Runs a kitchen level headlessly for tests and plays it through the scene's own touch handlers.
 * Each test gets a fresh World, which connects display, audio, store, host and wall clock to one
 * engine. start() then builds a scene and keeps its PlayingScene in `kitchen`, which the touch,
 * order and cooking helpers dereference, so it has to run before them. Touches call the handlers
 * directly, while game time moves on through frames(). The cooking helpers build on one another: a
 * tap makes the base, drags top it and carry it to the oven, and a wait bakes it.
 */
#include "tests/game/KitchenFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Touch.h"
#include "game/host/Host.h"
#include "game/kitchen/OrderTable.h"
#include "game/levels/LevelTable.h"
#include "game/levels/SelectionScene.h"
#include "game/screens/LoadingScene.h"

namespace kitchentest {

using engine::Vec2;

int RecordingAudio::count(const std::string& path) const {
    return static_cast<int>(std::count(effects.begin(), effects.end(), path));
}

int RecordingAudio::countPrefix(const std::string& prefix) const {
    // rfind with position 0 can only match at the start of the string, so an empty prefix counts
    // every effect.
    return static_cast<int>(
        std::count_if(effects.begin(), effects.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovl-kitchen-XXXXXX").string();
    // mkdtemp writes the final name into `pattern` itself; on failure the path stays empty, which
    // the destructor checks before removing anything.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

World::World() {
    logSink_ = engine::addLogSink([this](const std::string& line) { log.push_back(line); });
    engine::setLogToStderr(false);
    std::string error;
    display = engine::HeadlessDisplay::create(error);
    // ADD_FAILURE does not leave the constructor, so the later uses of `display` need their own
    // check.
    if (!display) ADD_FAILURE() << "headless display: " << error;
    // OVL_TEST_ASSETS points the tests at another asset folder (for trying art in progress).
    const char* assets = std::getenv("OVL_TEST_ASSETS");
    engine.assets().setRoot(assets ? assets : OVL_ASSET_DIR);
    if (display) {
        engine.assets().setTextureSource(&display->textureSource());
        engine::Label::setRasterizer(&display->fontRasterizer());
    }
    engine.setAudio(&audio);
    // `dir` is declared before `store`, so the store is destroyed before its folder is removed.
    store = std::make_unique<engine::SqliteStore>(dir.path());
    engine.setStore(store.get());
    game::Host::install(&host);
    // The cast drops fractions: at 2.5 s of game time the clock reads wallStart + 2.
    engine.setWallClock([this] { return wallStart + static_cast<int64_t>(engine.time()); });
    // A fixed seed starts the random sequence at the same point for each World.
    engine::Random::seed(7);
}

World::~World() {
    // The host, rasterizer and log settings are global and would otherwise outlive the members
    // they point to.
    game::Host::install(nullptr);
    engine::Label::setRasterizer(nullptr);
    engine::setLogToStderr(true);
    engine::removeLogSink(logSink_);
}

void KitchenTest::SetUp() {
    world = std::make_unique<World>();
    game::LoadingScene::sceneNum = 1;
}

void KitchenTest::TearDown() {
    // The raw pointer is cleared before the World that runs its scene goes away.
    kitchen = nullptr;
    world.reset();
}

game::PlayingScene* KitchenTest::start(int level, const std::function<void(game::LevelInfo&)>& edit) {
    game::fillLevel(level, 20.0f);
    // The edit has to come after the table fill, which would overwrite it, and before the scene is
    // created from the record.
    if (edit) edit(*game::SelectionScene::levelInfo);
    engine::Ref<engine::Scene> scene = game::PlayingScene::createScene();
    world->engine.runWithScene(scene);
    // Cleared first, so that a second start() cannot leave the previous scene's pointer behind
    // when the search finds nothing.
    kitchen = nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* k = dynamic_cast<game::PlayingScene*>(child.get())) kitchen = k;
    EXPECT_NE(kitchen, nullptr);
    frames(1);
    return kitchen;
}

void KitchenTest::frames(int n) {
    for (int i = 0; i < n; ++i)
        world->engine.frame(1.0 / 60);
}

void KitchenTest::wait(double seconds) {
    // Rounds to whole frames at 60 per second: 2.5 s is 150 frames, 0.005 s is none.
    frames(static_cast<int>(std::lround(seconds * 60)));
}

void KitchenTest::waitForCustomers() {
    // The third customer is created at 2.5 s, walks 1 s and grows its bubble in 0.5 s.
    wait(4.2);
    for (int place = 1; place <= 3; ++place)
        ASSERT_NE(bubble(place), nullptr) << "place " << place;
}

namespace {
engine::Touch touchAt(Vec2 p) {
    // Each touch is built anew with all three locations equal, so even in mid-drag it carries no
    // movement since the previous one.
    engine::Touch t;
    t.location = p;
    t.previousLocation = p;
    t.startLocation = p;
    return t;
}
}  // namespace

bool KitchenTest::down(Vec2 p) {
    engine::Touch t = touchAt(p);
    return kitchen->onTouchBegan(&t);
}

void KitchenTest::move(Vec2 p) {
    engine::Touch t = touchAt(p);
    kitchen->onTouchMoved(&t);
}

void KitchenTest::up(Vec2 p) {
    engine::Touch t = touchAt(p);
    kitchen->onTouchEnded(&t);
}

void KitchenTest::cancel(Vec2 p) {
    engine::Touch t = touchAt(p);
    kitchen->onTouchCancelled(&t);
}

void KitchenTest::tap(Vec2 p) {
    down(p);
    up(p);
}

void KitchenTest::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        // Starts at step 1 because down() already covered `from`; with 4 steps from x 100 to 200
        // the moves go to 125, 150, 175 and 200.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    up(to);
}

Vec2 KitchenTest::centre(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const Vec2 mid(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    // The bounding box is in the parent's space, so the parent does the conversion, not the node.
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(mid) : mid;
}

engine::Sprite* KitchenTest::customer(int place) const {
    return kitchen->customerAt(place);
}

engine::Node* KitchenTest::bubble(int place) const {
    engine::Sprite* c = customer(place);
    return c ? c->getChildByName(names::kBubble) : nullptr;
}

Vec2 KitchenTest::bubbleCentre(int place) const {
    return centre(bubble(place));
}

game::PlayingScene::SpriteArray& KitchenTest::orderItems(int place) const {
    return kitchen->orderItemsAt(place);
}

engine::Sprite* KitchenTest::tray(const std::string& name) const {
    return kitchen->ingredients[static_cast<size_t>(game::orders::ingredientIndex(name))];
}

engine::Node* KitchenTest::ovenPart(const std::string& name) const {
    return kitchen->oven->getChildByName(name);
}

void KitchenTest::setOrder(int place, const std::vector<int>& ids) {
    // A reference to the kitchen's own array, so the changes below reach the game directly. The
    // customer's bubble must already exist.
    auto& items = orderItems(place);
    for (auto& item : items)
        item->removeFromParent();
    items.clear();
    for (int id : ids) {
        auto item = engine::Sprite::create("playing scene/demands/" + std::to_string(id) + ".png");
        // Without a picture for the id an empty sprite stands in, so the tag still carries the
        // order.
        if (!item) item = engine::Sprite::create();
        item->setTag(id);
        bubble(place)->addChild(item);
        items.push_back(item);
    }
}

void KitchenTest::serveWholeOrder(int place) {
    auto& items = orderItems(place);
    // The last delivery may bring a new customer whose order refills the same array.
    for (size_t open = items.size(); open > 0; --open) {
        // This reference keeps the sprite alive once the array has let go of it.
        engine::Ref<engine::Sprite> item = items.front();
        items.erase(items.begin());
        item->removeFromParent();
        kitchen->CheckPlayerStatus(items);
    }
}

game::Pizza* KitchenTest::makeBase(bool heart) {
    const size_t before = kitchen->pizzas.size();
    tap(centre(heart ? kitchen->heartBreadButton : kitchen->roundBreadButton));
    EXPECT_EQ(kitchen->pizzas.size(), before + 1) << "no base was made";
    // Takes the last entry as the new base; a null result tells callers to stop, since the EXPECT
    // above does not.
    return kitchen->pizzas.size() > before ? kitchen->pizzas.back().get() : nullptr;
}

void KitchenTest::spread(const std::string& trayName, game::Pizza* pizza) {
    drag(centre(tray(trayName)), fingerFor(centre(pizza)));
}

game::Pizza* KitchenTest::rawPizza(bool heart, const std::string& topping) {
    game::Pizza* pizza = makeBase(heart);
    if (!pizza) return nullptr;
    spread("ketchup", pizza);
    spread("cheez", pizza);
    spread(topping, pizza);
    return pizza;
}

void KitchenTest::dragIntoOven(game::Pizza* pizza) {
    drag(centre(pizza), fingerFor(centre(kitchen->oven)));
}

game::Pizza* KitchenTest::bakedPizza(bool heart, const std::string& topping) {
    game::Pizza* pizza = rawPizza(heart, topping);
    if (!pizza) return nullptr;
    dragIntoOven(pizza);
    EXPECT_TRUE(pizza->getIsBaking()) << "the oven did not take the pizza";
    // 186 frames, after which the pizza is expected to be baked.
    wait(3.1);
    EXPECT_TRUE(pizza->getIsBaked());
    return pizza;
}

game::JuiceGlass* KitchenTest::fullGlass(int k) {
    tap(centre(kitchen->juiceButtonAt(k)));
    wait(3.5);
    game::JuiceGlass* glass = kitchen->glassAt(k);
    EXPECT_TRUE(glass->getIsFilled());
    return glass;
}

}  // namespace kitchentest
