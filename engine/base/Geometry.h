#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;
    Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    // Edges inclusive, as a touch exactly on a button's border still presses it.
    bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool operator==(const Rect&) const = default;
};

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * other): apply `other` first, then this.
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform inverted() const;
    // Axis-aligned bounds of `r` after the transform.
    Rect apply(const Rect& r) const;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

}  // namespace engine
