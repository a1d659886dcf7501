#pragma once

#include <string>

#include "engine/platform/FontRasterizer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A TrueType label. The text is rasterised only when it (or the font) changes:
// rasterising every frame costs more than the rest of the frame. Its content size is the
// dimensions when given (the text aligned inside them), else the rasterised text's size.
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
    // How many times the text has been rasterised (for tests and benchmarks).
    int rasterCount() const { return rasterCount_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) override;

    // The rasteriser all labels use (set by the platform at start-up).
    static void setRasterizer(FontRasterizer* r);

private:
    // New texture and content size; run at creation and on each change of text or colour.
    void rasterize();

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B colour_;
    Ref<Texture> texture_;
    int rasterCount_ = 0;
};

}  // namespace engine
