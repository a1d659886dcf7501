// Customers of one look standing at two counter places at once, read from the drawn frame:
// they must look like two people, and the sad face and the closed eyes must look the same
// on each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

// The customers stand apart at whole units, so that each is drawn on the same pixel grid.
constexpr std::array<float, 3> kStandX = {160, 480, 800};

enum class Face { Happy, Sad, Closed, SadAndClosed };
constexpr std::array<Face, 4> kFaces = {Face::Happy, Face::Sad, Face::Closed, Face::SadAndClosed};

// One customer's picture in the frame: its box, bottom row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<engine::Color4B> pixels;
    const engine::Color4B& at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// Colours this close count as one: the face pictures sit up to half a pixel off the body's
// grid. Colours this far apart tell two people apart.
constexpr int kSame = 16, kApart = 40;

bool same(const engine::Color4B& a, const engine::Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
int distance(const engine::Color4B& a, const engine::Color4B& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class CustomerVariantsTest : public KitchenTest {
public:
    // The same look at all three places: the generator seeded alike before each one.
    std::string sameLookAtEveryPlace(long seed) {
        engine::Rand48::seed(seed);
        kitchen->createCustomer1();
        engine::Rand48::seed(seed);
        kitchen->createCustomer2();
        engine::Rand48::seed(seed);
        kitchen->createCustomer3();
        std::string look = customer(1)->getTexturePath();
        for (int place = 2; place <= 3; ++place)
            EXPECT_EQ(customer(place)->getTexturePath(), look);
        return look;
    }

    // Everything but the customers out of the frame, each customer still (no walk, no
    // glance, no face cycle) at its stand, without its bubble.
    void standAlone() {
        std::set<const engine::Node*> keep;
        for (int place = 1; place <= 3; ++place) {
            engine::Sprite* body = customer(place);
            keep.insert(body);
            body->stopAllActions();
            for (const auto& child : body->getChildren())
                child->stopAllActions();
            body->getChildByName(names::kBubble)->setVisible(false);
            body->setPosition(kStandX[static_cast<size_t>(place - 1)], body->getPositionY());
        }
        for (const engine::Node* level : {static_cast<engine::Node*>(kitchen), kitchen->getParent()})
            for (const auto& child : level->getChildren())
                if (!keep.count(child.get()) && child.get() != kitchen) child->setVisible(false);
    }

    void show(Face face) {
        const bool sad = face == Face::Sad || face == Face::SadAndClosed;
        const bool closed = face == Face::Closed || face == Face::SadAndClosed;
        for (int place = 1; place <= 3; ++place) {
            customer(place)->getChildByName(names::kSadFace)->setOpacity(sad ? 255 : 0);
            customer(place)->getChildByName(names::kClosedEyes)->setOpacity(closed ? 255 : 0);
        }
        world->engine.draw(world->display->renderer());
    }

    Picture picture(int place) const {
        const engine::Sprite* body = customer(place);
        const engine::Size size = body->getContentSize();
        Picture p;
        p.width = static_cast<int>(size.width) + 4;
        p.height = static_cast<int>(size.height) + 4;
        const int left = static_cast<int>(std::floor(body->getPositionX() - size.width / 2)) - 2;
        const int bottom = static_cast<int>(std::floor(body->getPositionY() - size.height / 2)) - 2;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.pixels.push_back(world->display->pixelAt(left + x, bottom + y));
        return p;
    }
};

TEST_F(CustomerVariantsTest, OneLookAtTwoPlacesReadsAsTwoPeopleWithTheSameFaces) {
    start(25);
    std::set<std::string> looks;
    for (long seed = 1; looks.size() < static_cast<size_t>(layout::kCustomerCount) && seed < 500; ++seed) {
        const std::string look = sameLookAtEveryPlace(seed);
        if (!looks.insert(look).second) continue;
        standAlone();
        // By face, then by place.
        std::array<std::array<Picture, 3>, kFaces.size()> seen;
        for (size_t f = 0; f < kFaces.size(); ++f) {
            show(kFaces[f]);
            for (int place = 1; place <= 3; ++place)
                seen[f][static_cast<size_t>(place - 1)] = picture(place);
        }
        const auto& happy = seen[0];
        const int width = happy[0].width, height = happy[0].height;

        // Two people: above the mouth (hair, scarf or cap, where the clothes never reach),
        // every two places differ clearly in many pixels (the clothes alone: none).
        const int mouthRow = static_cast<int>(customer(1)->getChildByName(names::kSadFace)->getPositionY()) + 2;
        for (size_t a = 0; a < 3; ++a)
            for (size_t b = a + 1; b < 3; ++b) {
                int apart = 0;
                for (int y = mouthRow; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        apart += distance(happy[a].at(x, y), happy[b].at(x, y)) >= kApart;
                EXPECT_GE(apart, 1000) << look << ": places " << a + 1 << " and " << b + 1;
            }

        // The same faces. Where the second or third place differs from the first, neither the
        // sad face nor the closed eyes bring back the first's picture (the look's own hair
        // where the face pictures meet it); where the places agree, both faces look the
        // same at every place (they are not hidden under the other hair).
        for (size_t f = 1; f < kFaces.size(); ++f)
            for (size_t place = 1; place < 3; ++place) {
                int ownPicture = 0, faceChanges = 0, faceMissing = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const engine::Color4B& first = happy[0].at(x, y);
                        const engine::Color4B& here = happy[place].at(x, y);
                        const engine::Color4B& face = seen[f][place].at(x, y);
                        if (distance(here, first) >= kApart) {
                            ownPicture += distance(face, first) <= kSame;
                        } else if (same(here, first) && distance(seen[f][0].at(x, y), first) >= kApart) {
                            ++faceChanges;
                            faceMissing += distance(face, seen[f][0].at(x, y)) > kSame;
                        }
                    }
                EXPECT_EQ(ownPicture, 0) << look << " face " << f << " place " << place + 1;
                EXPECT_GE(faceChanges, 40) << look << " face " << f << " place " << place + 1;
                EXPECT_EQ(faceMissing, 0) << look << " face " << f << " place " << place + 1;
            }
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(layout::kCustomerCount));
}

}  // namespace
}  // namespace kitchentest
