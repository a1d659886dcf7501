#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// An ARGB picture with a Cairo context. Origin top left, y down (Cairo's convention);
// the game flips nothing: a picture's top row is drawn at the top.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Draws `other` with its top-left corner at (x, y), optionally scaled.
    void paste(const Image& other, double x, double y, double scale = 1.0);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
