/*
 * Ties a Cairo surface and the context drawing on it to one object's lifetime, with smooth edges
 * and round joins and caps set from the start.
 */
#include "core/Image.h"

#include <stdexcept>
#include <utility>

namespace artgen {

Image::Image(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create image surface");
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// The source is left with null handles, so its destructor frees nothing and it can no longer be
// drawn on.
Image::Image(Image&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Image::~Image() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

void Image::paste(const Image& other, double x, double y, double scale) {
    cairo_surface_flush(other.surface_);
    // Save and restore keep the shift and scale from affecting later drawing.
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_surface(cr_, other.surface_, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

}  // namespace artgen
