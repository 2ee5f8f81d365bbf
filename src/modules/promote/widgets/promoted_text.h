// Shows a text that came from the promotion service.
#pragma once

#include "engine/text/typeface.h"
#include "engine/ui/label.h"

namespace lk::QVPromote {

inline void ShowPromotedText(Ref<Label> label, std::string_view text) {
    constexpr size_t kMostCharacters = 80;
    label->style.rich = false;
    label->SetText(Typeface::Showable(text, kMostCharacters));
}

}  // namespace lk::QVPromote
