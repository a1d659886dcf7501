/*
 * Draws the settings drop-down and turns touches into volume changes, a jump home or a web page.
 * The panel's tag is its state: a touch on the panel flips it and slides the three icons out or
 * back, while a touch on an icon resting at its open height works that icon. The audio service
 * holds the real volumes; the two flags and pictures copy them and are read afresh by build and
 * showVolumes. build must come first, because it sets the layer whose timer hides the icons after
 * a close. The exit dialog, banner and web page calls go straight to the host.
 */
#include "game/common/SharedControls.h"

#include "engine/action/Action.h"
#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/Sounds.h"
#include "game/host/Host.h"
#include "game/host/StoreLinks.h"

namespace game {

namespace {

// The icons are children of the panel, so these positions are in the panel's own space. The
// negative open heights put the icons outside the panel's box.
constexpr float kIconX = 24.720779f;
constexpr float kClosedY = 26.529907f;
// The switches answer only at exactly these heights: an icon that is still moving, or
// back at the closed position, is not pressed.
constexpr float kEffectsOpenY = -40.883408f;
constexpr float kMusicOpenY = -107.36911f;
constexpr float kLinkOpenY = -171.44342f;
constexpr double kMoveSeconds = 0.7;
// Shorter than the slide: closing icons vanish after 0.5 of its 0.7 seconds.
constexpr float kHideDelay = 0.5f;
const char* const kHideKey = "hideMenuChild";

const char* const kMusicOn = "setting btns/sound/1.png";
const char* const kMusicOff = "setting btns/sound/2.png";
const char* const kEffectsOn = "setting btns/volume/1.png";
const char* const kEffectsOff = "setting btns/volume/2.png";

engine::AudioService& audio() {
    return engine::Engine::get().audio();
}

void slideTo(engine::Sprite* icon, float y) {
    // A slide still running from an earlier touch would otherwise go on pulling the icon towards
    // its old height.
    icon->stopAllActions();
    icon->runAction(engine::sequence(
        {engine::easeElasticInOut(engine::moveTo(kMoveSeconds, engine::Vec2(icon->getPositionX(), y)))}));
}

// Hit test of an icon of the panel: the point in the panel's space inside the icon's box,
// with the icon resting at its open height.
bool isPressed(const engine::Sprite* panel, const engine::Sprite* icon, engine::Vec2 point, float openY) {
    if (!panel || !icon) return false;
    // The heights are compared exactly, so openY must be the same constant that slideTo was given
    // for this icon.
    return icon->getBoundingBox().containsPoint(panel->convertToNodeSpace(point)) && icon->getPositionY() == openY;
}

// Switching off clicks before the volume drops and switching on raises it before the
// click, so the click is heard both ways.
void flipSwitch(bool& on, engine::Sprite* toggle, void (engine::AudioService::*setVolume)(float), const char* onPicture,
                const char* offPicture) {
    if (on) {
        playClick();
        (audio().*setVolume)(0.0f);
    } else {
        (audio().*setVolume)(1.0f);
        playClick();
    }
    // `on` refers to the caller's flag, so the flip is kept there, and the picture follows the new
    // value.
    on = !on;
    toggle->setTexture(on ? onPicture : offPicture);
}

}  // namespace

void SharedControls::build(engine::Layer* layer, const Config& config) {
    layer_ = layer;
    config_ = config;

    auto panel = spriteFromFile("setting btns/menue/1.png");
    // The member is a plain pointer; being a child of the layer keeps the sprite alive after the
    // local reference ends.
    settingsPanel = panel;
    panel->setPosition(config.panelPosition);
    // Tag 1 means closed and 2 means open; onTouchBegan acts on these two values alone.
    panel->setTag(1);
    layer->addChild(panel, config.panelZ);

    // Only full volume counts as on: a volume of 0.3 gives a switch that shows off, and the next
    // press sets it to 1.
    isEffectsOn = audio().getEffectsVolume() == 1.0f;
    auto effects = spriteFromFile(isEffectsOn ? kEffectsOn : kEffectsOff);
    effectsToggle = effects;
    effects->setPosition(kIconX, kClosedY);
    effects->setTag(1);
    panel->addChild(effects);
    effects->setVisible(false);

    isMusicOn = audio().getBackgroundMusicVolume() == 1.0f;
    auto music = spriteFromFile(isMusicOn ? kMusicOn : kMusicOff);
    musicToggle = music;
    music->setPosition(kIconX, kClosedY);
    music->setTag(1);
    panel->addChild(music);
    music->setVisible(false);

    auto link = spriteFromFile(config.thirdIcon == ThirdIcon::Home ? "setting btns/home/1.png" : "setting btns/1.png");
    panelLinkIcon = link;
    link->setPosition(kIconX, kClosedY);
    panel->addChild(link, 1);
    link->setVisible(false);
}

bool SharedControls::onTouchBegan(engine::Vec2 point) {
    if (!settingsPanel) return true;

    const bool onPanel = settingsPanel->getBoundingBox().containsPoint(point) && settingsPanel->isVisible();
    if (onPanel && settingsPanel->getTag() == 2) {
        playClick();
        settingsPanel->setTag(1);
        for (engine::Sprite* icon : {effectsToggle, musicToggle, panelLinkIcon})
            slideTo(icon, kClosedY);
        // The hiding waits so that the slide back can be seen. The timer belongs to the layer but
        // captures this object, which must still exist when it fires.
        layer_->scheduleOnce([this](float dt) { hideMenuChild(dt); }, kHideDelay, kHideKey);
    } else if (onPanel && settingsPanel->getTag() == 1) {
        playClick();
        settingsPanel->setTag(2);
        if (config_.openZ) settingsPanel->setLocalZOrder(*config_.openZ);
        // A close a moment ago must not hide the icons of the panel opened now.
        layer_->unschedule(kHideKey);
        for (engine::Sprite* icon : {effectsToggle, musicToggle, panelLinkIcon})
            icon->setVisible(true);
        slideTo(effectsToggle, kEffectsOpenY);
        slideTo(musicToggle, kMusicOpenY);
        slideTo(panelLinkIcon, kLinkOpenY);
    }

    // These tests run after the panel's own handling. A touch that opens a panel at rest presses
    // no icon, since the music icon, for one, is still at 26.53 and not at -107.37.
    if (isPressed(settingsPanel, musicToggle, point, kMusicOpenY))
        flipSwitch(isMusicOn, musicToggle, &engine::AudioService::setBackgroundMusicVolume, kMusicOn, kMusicOff);
    if (isPressed(settingsPanel, effectsToggle, point, kEffectsOpenY))
        flipSwitch(isEffectsOn, effectsToggle, &engine::AudioService::setEffectsVolume, kEffectsOn, kEffectsOff);
    if (isPressed(settingsPanel, panelLinkIcon, point, kLinkOpenY)) {
        playClick();
        if (config_.thirdIcon == ThirdIcon::Home) {
            // With no handler set, the home icon only clicks.
            if (onHome) onHome();
        } else {
            openURL(kDeveloperPageUrl);
        }
    }
    return true;
}

void SharedControls::showVolumes() {
    if (!musicToggle || !effectsToggle) return;
    // Reads the volume as it is now, so call this after a lowered music volume is restored; at 0.3
    // the switch would show off.
    isMusicOn = audio().getBackgroundMusicVolume() == 1.0f;
    musicToggle->setTexture(isMusicOn ? kMusicOn : kMusicOff);
    isEffectsOn = audio().getEffectsVolume() == 1.0f;
    effectsToggle->setTexture(isEffectsOn ? kEffectsOn : kEffectsOff);
}

void SharedControls::hideMenuChild(float) {
    for (engine::Sprite* icon : {panelLinkIcon, musicToggle, effectsToggle})
        if (icon) icon->setVisible(false);
    // The raised order lasts through the close, because the icons are still drawn until this
    // moment.
    if (config_.openZ && settingsPanel) settingsPanel->setLocalZOrder(config_.panelZ);
}

bool SharedControls::isOverOpenIcon(engine::Vec2 point) const {
    // False as soon as a close begins, although the icons stay visible for another half second.
    if (!settingsPanel || settingsPanel->getTag() != 2) return false;
    const engine::Vec2 local = settingsPanel->convertToNodeSpace(point);
    for (const engine::Sprite* icon : {effectsToggle, musicToggle, panelLinkIcon})
        if (icon && icon->isVisible() && icon->getBoundingBox().containsPoint(local)) return true;
    return false;
}

void SharedControls::openURL(const char* url) {
    // The host takes a std::string, so url must not be null.
    Host::get().openURL(url);
}
void SharedControls::showAddBanner() {
    Host::get().showAddBanner();
}
void SharedControls::hideAddBanner() {
    Host::get().hideAddBanner();
}

// The desktop and Android hosts close only through their exit dialog.
void SharedControls::menuCloseCallback() {
    Host::get().showExitDialogue();
}

void SharedControls::describe(engine::StateWriter& writer) const {
    OVL_DESCRIBE(writer, settingsPanel);
    OVL_DESCRIBE(writer, panelLinkIcon);
    OVL_DESCRIBE(writer, musicToggle);
    OVL_DESCRIBE(writer, effectsToggle);
    OVL_DESCRIBE(writer, isMusicOn);
    OVL_DESCRIBE(writer, isEffectsOn);
}

}  // namespace game
