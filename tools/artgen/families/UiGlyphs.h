#pragma once

// White outlined pictograms drawn on the round buttons of the screens: gear, house,
// music note, speaker, store bag, replay, next and a "no" slash.

#include "core/Style.h"

namespace artgen::screen {

// Each glyph is centred at (cx, cy) and about 2r across.
void gearGlyph(cairo_t* cr, double cx, double cy, double r);
void houseGlyph(cairo_t* cr, double cx, double cy, double r);
void noteGlyph(cairo_t* cr, double cx, double cy, double r);
void speakerGlyph(cairo_t* cr, double cx, double cy, double r, bool waves);
void bagGlyph(cairo_t* cr, double cx, double cy, double r);
void replayGlyph(cairo_t* cr, double cx, double cy, double r);
void nextGlyph(cairo_t* cr, double cx, double cy, double r);
void playGlyph(cairo_t* cr, double cx, double cy, double r);
// A red diagonal bar with a white rim across a glyph of radius r.
void slashGlyph(cairo_t* cr, double cx, double cy, double r);
void padlockGlyph(cairo_t* cr, double cx, double cy, double r, Rgb body, double alpha = 1.0);

}  // namespace artgen::screen
