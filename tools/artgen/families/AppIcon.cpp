// The game's icon: a baked pizza on a warm rounded tile, for the window manager, the
// desktop's menus and launchers. One drawing at every size (48, 64, 128 and 256 pixels
// for the hicolor theme; 192 and 512 for the browser, whose install prompt and splash
// screen ask for those two) and as a scalable SVG of the same paths.
#include <cairo-svg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

#include "core/Output.h"
#include "core/Style.h"
#include "families/FoodPizzaDraw.h"

namespace artgen::icon {

namespace {

// Drawn on a 256-unit canvas; every size scales it.
constexpr double kCanvas = 256;
constexpr int kSizes[] = {48, 64, 128, 192, 256, 512};
constexpr int kTomatoTopping = 9;

// The outline keeps at least about a pixel and a quarter at the smallest size, or the
// tile's edge would melt into the desktop behind it.
double outlineFor(int pixels) {
    return std::max(5.0, 1.25 * kCanvas / pixels);
}

void drawIcon(cairo_t* cr, int pixels) {
    const double lw = outlineFor(pixels);
    // The tile: inset so that its outline and shadow stay inside the canvas.
    const double inset = 14, size = kCanvas - 2 * inset, radius = size * 0.22;
    dropShadow(cr, kCanvas / 2, kCanvas - inset - 2, size * 0.46, 9, 0.3);
    roundedRectPath(cr, inset, inset - 4, size, size, radius);
    fillShaded(cr, palette::kTomato, inset - 4, inset - 4 + size, lw, true);
    cairo_new_path(cr);
    // A cream plate under the pizza, so the crust reads against the red at any size.
    ellipsePath(cr, kCanvas / 2, kCanvas / 2 - 2, 96, 96);
    fillShaded(cr, palette::kCream, kCanvas / 2 - 98, kCanvas / 2 + 94, lw);
    const food::PizzaShape pizza{kCanvas / 2, kCanvas / 2 - 4, 80, false, lw};
    food::pizzaShadow(cr, pizza);
    food::drawBakedPizza(cr, pizza, kTomatoTopping, pixels < 96);
    gloss(cr, inset + radius * 0.6, inset + 2, size - radius * 1.2, size * 0.16, 0.22);
}

// Cairo names an SVG's groups after its surfaces' process-wide serial numbers, which depend
// on how many surfaces the other families (running in parallel) made first. Renumbering
// them by first appearance makes the file the same on every run.
void numberSurfacesInOrder(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    static const std::regex kSurfaceId("surface([0-9]+)");
    std::map<std::string, int> renumbered;
    std::string result;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), kSurfaceId), end; it != end; ++it) {
        const auto [slot, isNew] = renumbered.try_emplace((*it)[1].str(), static_cast<int>(renumbered.size()) + 1);
        result.append(from, (*it)[0].first);
        result += "surface" + std::to_string(slot->second);
        from = (*it)[0].second;
    }
    result.append(from, text.cend());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << result;
}

void writeSvg(Output& out, const std::string& assetPath) {
    const std::string file = out.fullPath(assetPath);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kCanvas, kCanvas);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, 256);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file);
    numberSurfacesInOrder(file);
    out.add({assetPath, "image", static_cast<int>(kCanvas), static_cast<int>(kCanvas), 0, "scalable", ""});
}

void iconFamily(Output& out) {
    for (const int pixels : kSizes) {
        Image img(pixels, pixels);
        cairo_t* cr = img.cr();
        cairo_scale(cr, pixels / kCanvas, pixels / kCanvas);
        drawIcon(cr, pixels);
        out.png("icons/ovenlark-" + std::to_string(pixels) + ".png", img);
    }
    writeSvg(out, "icons/ovenlark.svg");
}

}  // namespace

ARTGEN_FAMILY("app-icon", iconFamily);

}  // namespace artgen::icon
