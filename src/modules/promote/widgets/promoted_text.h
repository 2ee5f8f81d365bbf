// Shows a text that came from the promotion service.
#pragma once

#include "engine/text/typeface.h"
#include "engine/ui/label.h"

namespace lk::QVPromote {

// Whole, as plain text, with what no font draws as a box.
inline void ShowPromotedText(Ref<Label> label, std::string_view text) {
    label->style.rich = false;
    label->SetText(Typeface::Showable(text, text.size()));
}

}  // namespace lk::QVPromote
