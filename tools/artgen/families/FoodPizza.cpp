// The pizza pictures: the raw round and heart bases, the ketchup, cheese and topping
// layers the player stacks on them, and the baked pizzas the oven turns them into. All
// pictures of one shape share the base's canvas, so a layer centred on the base covers
// exactly the right part of it.
#include <string>

#include "core/Output.h"
#include "families/FoodPizzaDraw.h"
#include "families/FoodSizes.h"
#include "families/FoodToppings.h"

namespace artgen::food {
namespace {

void pizzaShape(Output& out, bool heart) {
    const PizzaCanvas canvas = heart ? kHeartPizzaCanvas : kRoundPizzaCanvas;
    const PizzaShape shape{canvas.cx, canvas.cy, canvas.r, heart, 2.5};
    const std::string dir = std::string("playing scene/pizza/") + (heart ? "heart/" : "round/");
    {
        Image img(canvas.w, canvas.h);
        pizzaShadow(img.cr(), shape);
        drawRawDough(img.cr(), shape);
        out.png(dir + "bread.png", img);
    }
    {
        Image img(canvas.w, canvas.h);
        drawKetchup(img.cr(), shape);
        out.png(dir + "ketchupLayer.png", img);
    }
    {
        Image img(canvas.w, canvas.h);
        drawGratedCheese(img.cr(), shape);
        out.png(dir + "cheesLayer.png", img);
    }
    const std::string layerDir = dir + "layer/", pizzaDir = dir + "pizza/";
    for (int t = 0; t < kToppingCount; ++t) {
        const std::string n = std::to_string(t + 1) + ".png";
        Image layer(canvas.w, canvas.h);
        drawToppingScatter(layer.cr(), shape, t, 0.0, false);
        out.png(layerDir + n, layer);
        Image baked(canvas.w, canvas.h);
        pizzaShadow(baked.cr(), shape);
        drawBakedPizza(baked.cr(), shape, t, false);
        out.png(pizzaDir + n, baked);
    }
}

void pizzaFamily(Output& out) {
    pizzaShape(out, false);
    pizzaShape(out, true);
}

}  // namespace

ARTGEN_FAMILY("food-pizza", pizzaFamily);

}  // namespace artgen::food
