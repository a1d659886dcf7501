// The game's fonts, copied from Debian's font packages: Liberation Sans (metric-compatible
// with Arial) under the name the game's labels ask for, plus the title and button faces.
#include <filesystem>
#include <stdexcept>

#include "core/Output.h"
#include "core/Style.h"

namespace artgen {
namespace {

void copyFont(Output& out, Font font, const std::string& assetPath) {
    const std::string source = fontFile(font);  // throws with the package to install
    if (!std::filesystem::is_regular_file(source))
        throw std::runtime_error("font file " + source + " for " + assetPath + " is not a regular file");
    out.copyFile(source, assetPath, "font");
}

void fonts(Output& out) {
    copyFont(out, Font::Label, "fonts/arial.ttf");
    copyFont(out, Font::Title, "fonts/Lobster.otf");
    copyFont(out, Font::Button, "fonts/Quicksand-Bold.ttf");
}

}  // namespace

ARTGEN_FAMILY("fonts", fonts);

}  // namespace artgen
