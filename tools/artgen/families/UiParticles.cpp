// The star burst shown on the level selection screen: a one-shot spray of golden
// stars. The game sets the duration (1 s) and scales the system by 3, so sizes and
// speeds here are a third of what shows on screen. The burst lies over the level buttons:
// few, small stars that fly out fast and are gone half a second later, so the numbers
// are never covered for long.
#include "core/Output.h"
#include "families/ScreenKit.h"

namespace artgen::screen {

namespace {

void particlesFamily(Output& out) {
    // White so the emitter's colours tint it, with the house outline (which stays dark
    // under any tint) so the stars read over light and golden pictures alike.
    Image tex(32, 32);
    cairo_t* cr = tex.cr();
    glow(cr, 16, 16, 16, palette::kWhite, 0.5);
    starPath(cr, 16, 16.8, 12.5, 5.6, 5, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    starPath(cr, 15, 15, 5, 2.2, 5, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    out.particle("particles/giftShopSuccessStars.plist",
                 {
                     {"configName", "giftShopSuccessStars"},
                     {"emitterType", "0"},
                     {"maxParticles", "36"},
                     {"duration", "1.0"},
                     {"particleLifespan", "0.55"},
                     {"particleLifespanVariance", "0.15"},
                     {"angle", "90.0"},
                     {"angleVariance", "180.0"},
                     {"speed", "150.0"},
                     {"speedVariance", "40.0"},
                     {"gravityx", "0.0"},
                     {"gravityy", "-30.0"},
                     {"radialAcceleration", "0.0"},
                     {"radialAccelVariance", "0.0"},
                     {"tangentialAcceleration", "0.0"},
                     {"tangentialAccelVariance", "0.0"},
                     {"sourcePositionx", "0.0"},
                     {"sourcePositiony", "0.0"},
                     {"sourcePositionVariancex", "20.0"},
                     {"sourcePositionVariancey", "12.0"},
                     {"startParticleSize", "11.0"},
                     {"startParticleSizeVariance", "4.0"},
                     {"finishParticleSize", "3.0"},
                     {"finishParticleSizeVariance", "1.0"},
                     {"rotationStart", "0.0"},
                     {"rotationStartVariance", "180.0"},
                     {"rotationEnd", "240.0"},
                     {"rotationEndVariance", "120.0"},
                     {"startColorRed", "1.0"},
                     {"startColorGreen", "0.86"},
                     {"startColorBlue", "0.3"},
                     {"startColorAlpha", "1.0"},
                     {"startColorVarianceRed", "0.0"},
                     {"startColorVarianceGreen", "0.12"},
                     {"startColorVarianceBlue", "0.3"},
                     {"startColorVarianceAlpha", "0.0"},
                     {"finishColorRed", "1.0"},
                     {"finishColorGreen", "0.6"},
                     {"finishColorBlue", "0.2"},
                     {"finishColorAlpha", "0.0"},
                     {"finishColorVarianceRed", "0.0"},
                     {"finishColorVarianceGreen", "0.0"},
                     {"finishColorVarianceBlue", "0.0"},
                     {"finishColorVarianceAlpha", "0.0"},
                     {"blendFuncSource", "770"},
                     {"blendFuncDestination", "771"},
                     {"maxRadius", "0.0"},
                     {"maxRadiusVariance", "0.0"},
                     {"minRadius", "0.0"},
                     {"minRadiusVariance", "0.0"},
                     {"rotatePerSecond", "0.0"},
                     {"rotatePerSecondVariance", "0.0"},
                 },
                 "particles/giftShopSuccessStars.png", tex);
}

}  // namespace

ARTGEN_FAMILY("ui-particles", particlesFamily);

}  // namespace artgen::screen
