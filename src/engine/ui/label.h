// Text in its node's rectangle. A side of length zero sets no limit. For text in the world, give the node or one above
// it a `world` canvas.
#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace lk {

struct TextLayout;

class Label : public Graphic {
public:
    // Its members are stored as the label's own fields.
    TextStyle style;
    // The outline's width and the shadow's drop, as fractions of the text's size; at most 0.15.
    float outline = 0;
    Color outlineColor{0.353f, 0.208f, 0.141f};
    float shadow = 0;
    Color shadowColor{0.353f, 0.208f, 0.141f, 0.45f};

    Label();
    ~Label() override;

    const std::string& Text() const { return mText; }
    // A character that the fonts lack is a fault.
    void SetText(std::string text);
    // Without its tags.
    std::string PlainText() const;

    // What the text needs at its full size, when wrapped at `width` (0 for never).
    Vec2 PreferredSize(float width = 0);
    // The id of the <link> under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Draw(DrawList& list, const CanvasState& state) override;
    Rect Area() override;

private:
    struct Cache;
    const TextLayout& Layout();

    std::string mText;
    std::unique_ptr<Cache> mShown, mMeasured;
};

}  // namespace lk
