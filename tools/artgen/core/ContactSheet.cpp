/*
 * Groups the recorded image entries by family, reads each picture back from disk and draws it,
 * shrunk if need be, into a labelled grid saved as one PNG per family. It works from what the
 * output has recorded so far, so it has to run after the pictures have been written.
 */
#include "core/ContactSheet.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "core/Style.h"

namespace artgen {

void writeContactSheets(const Output& output, const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::map<std::string, std::vector<ManifestEntry>> byFamily;
    // Sheet textures are recorded as images and so appear too; single frames, sounds and plists
    // are skipped.
    for (const auto& e : output.entries())
        if (e.kind == "image") byFamily[e.family.empty() ? "misc" : e.family].push_back(e);

    const std::string sheetDir = dir + "/";
    for (auto& [family, entries] : byFamily) {
        std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.path < b.path; });
        const int cell = 220, label = 30, cols = 6;
        // Rounds up: 7 pictures in 6 columns give (7 + 5) / 6 = 2 rows.
        const int rows = static_cast<int>((entries.size() + cols - 1) / cols);
        Image sheet(cols * cell, std::max(1, rows) * (cell + label));
        cairo_t* cr = sheet.cr();
        for (int y = 0; y < sheet.height(); y += 16)
            for (int x = 0; x < sheet.width(); x += 16) {
                const double v = ((x / 16 + y / 16) % 2) ? 0.82 : 0.93;
                cairo_set_source_rgb(cr, v, v, v);
                cairo_rectangle(cr, x, y, 16, 16);
                cairo_fill(cr);
            }
        for (size_t i = 0; i < entries.size(); ++i) {
            const int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
            // A PNG that fails to load leaves its cell empty apart from the label.
            cairo_surface_t* img = cairo_image_surface_create_from_png(output.fullPath(entries[i].path).c_str());
            if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
                // Shrinks to leave a 5-pixel margin but never enlarges: 420x210 gets 0.5 and is
                // drawn at 210x105.
                const double s = std::min(1.0, std::min((cell - 10) / w, (cell - 10) / h));
                cairo_save(cr);
                cairo_translate(cr, cx + (cell - w * s) / 2, cy + (cell - h * s) / 2);
                cairo_scale(cr, s, s);
                cairo_set_source_surface(cr, img, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            cairo_surface_destroy(img);
            std::string name = entries[i].path;
            // Keeps the end of the path, which holds the file name: 3 dots plus 31 characters make
            // 34.
            if (name.size() > 34) name = "..." + name.substr(name.size() - 31);
            drawText(cr, name + " " + std::to_string(entries[i].width) + "x" + std::to_string(entries[i].height),
                     Font::Label, 11, cx + cell / 2.0, cy + cell + label / 2.0, Rgb(0.1, 0.1, 0.1), palette::kWhite, 0);
        }
        std::string file = family;
        std::replace(file.begin(), file.end(), ' ', '_');
        file += ".png";
        cairo_surface_write_to_png(sheet.surface(), (sheetDir + file).c_str());
    }
}

}  // namespace artgen
