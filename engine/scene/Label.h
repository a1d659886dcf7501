#pragma once

#include <string>
#include <vector>

#include "engine/platform/FontRasterizer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A TrueType label. The text is rasterised only when it (or the font) changes:
// rasterising every frame costs more than the rest of the frame. Numbers (text made only of
// GlyphAtlas::kCharacters) are not rasterised at all but laid out from the font's glyph
// atlas, built with the first such label, so a counter that changes during play costs no
// rasterising. Its content size is the dimensions when given (the text aligned inside
// them), else the text's size.
class Label : public Node {
public:
    static Ref<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    Size dimensions = Size(), TextHAlignment h = TextHAlignment::Left,
                                    TextVAlignment v = TextVAlignment::Top);
    const char* typeName() const override { return "Label"; }
    // An empty label (anchor (0.5, 0.5)); createWithTTF is the usual way.
    Label();

    // Rasterises at once when the text differs, so the content size is always current.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return colour_; }
    // How many times the text has been rasterised (for tests and benchmarks); a text laid
    // out from the glyph atlas is not counted.
    int rasterCount() const { return rasterCount_; }
    // Rasterisations by all labels since the program started.
    static long totalRasterCount();
    // The text is drawn from the glyph atlas.
    bool usesGlyphAtlas() const { return atlas_ && !glyphs_.empty(); }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) override;

    // The rasteriser all labels use (set by the platform at start-up).
    static void setRasterizer(FontRasterizer* r);

private:
    // One glyph of a text laid out from the atlas: its cell's place in the text's box
    // (from the left) and in the atlas texture.
    struct PlacedGlyph {
        int x, width, cellX;
    };

    // New texture and content size; run at creation and on each change of text or colour.
    void rasterize();
    // Lays the text out from the atlas; false (nothing changed) when the atlas cannot write it.
    bool layOutFromAtlas();
    void drawGlyphs(Renderer& renderer, const AffineTransform& toWorld, float x, float y, uint8_t alpha);

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B colour_;
    Ref<Texture> texture_;
    // The atlas for this font and colour once asked for (null until then, or when it has none).
    Ref<GlyphAtlas> atlas_;
    bool atlasAsked_ = false;
    std::vector<PlacedGlyph> glyphs_;
    int textWidth_ = 0, textHeight_ = 0;
    int rasterCount_ = 0;
};

}  // namespace engine
