// What decides where the glyphs of a text go.
#pragma once

namespace lk {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // The em, in canvas units.
    float size = 48;
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    // A factor on the usual distance between lines.
    float lineSpacing = 1;
    bool wrap = true;
    // Text that does not fit its box gets smaller until it does.
    bool shrink = true;
    bool bold = false;
    // Reads <b>, <size=40>, <size=80%>, <color=#E8503F>, <u> and <link=id>; anything else is plain text.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace lk
