#pragma once

// The dustbin: it takes whatever is carried over its lid, at once, and flaps the lid.

#include "engine/scene/Node.h"

namespace game {
class PlayingScene;
}

namespace game::stations {

class Dustbin {
public:
    explicit Dustbin(PlayingScene& scene) : scene_(scene) {}

    void build();
    bool isOver(const engine::Node* item) const;
    void throwAway();

private:
    PlayingScene& scene_;
};

}  // namespace game::stations
