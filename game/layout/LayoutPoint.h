#pragma once

// The one point type of the shared layout: design units, origin bottom left, y up. Plain
// doubles so that the asset generator draws at exactly the numbers the game places at.

namespace game::layout {

struct Point {
    double x, y;
};

}  // namespace game::layout
