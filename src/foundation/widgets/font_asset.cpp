/*
 * Carries one flag into a label's style and leaves the other style settings alone.
 */
#include "foundation/widgets/font_asset.h"

#include "engine/ui/label.h"

namespace lk {

LK_DATA_ASSET(FontAsset);

void FontAsset::Describe(Fields& f) { f("bold", bold); }

void FontAsset::ApplyTo(Label& label) const { label.style.bold = bold; }

}  // namespace lk
