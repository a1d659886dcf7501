/*
 * Keeps the clock choice as a stored switch under kStoreKey.
 */
#include "game/levels/RelaxedTime.h"

#include "game/common/StoredSwitch.h"

namespace game::relaxed_time {

bool isOn() {
    return isSwitchOn(kStoreKey);
}

void setOn(bool on) {
    setSwitch(kStoreKey, on);
}

}  // namespace game::relaxed_time
