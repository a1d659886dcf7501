#pragma once

namespace engine {
class Node;
}

namespace game {

// The goal of a level on a card at its start ("Level 3 - serve 5 customers"): it fades in,
// stays a moment and fades out by itself. It takes no touch and holds nothing up, so the
// level's time and the player's hands run as without it.
engine::Node* showGoalCard(engine::Node& screen, int levelNum, int numOfCustomer);

// How long the card is up, fades included.
inline constexpr double kGoalCardSeconds = 3.0;

}  // namespace game
