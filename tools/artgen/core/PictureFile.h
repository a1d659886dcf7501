#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// Writes `surface` (flushed) as a PNG file: Cairo's own encoding, or the same pixels with
// unfiltered rows where that file is no larger. Unfiltered rows are the cheapest to decode
// (the game decodes its first screen's pictures before its first frame), and flat drawn
// art often compresses better without filters. Throws when the file cannot be written.
void writePicture(cairo_surface_t* surface, const std::string& file);

}  // namespace artgen
