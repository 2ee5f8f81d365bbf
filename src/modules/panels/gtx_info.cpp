/*
 * Gives the data records' fields their names for the field visitor and puts a text record's words
 * and look on a label.
 */
#include "modules/panels/gtx_info.h"

#include "engine/ui/label.h"
#include "foundation/i18n.h"

namespace lk::QORVEL::CommonUI {

void GTXInfo::Describe(Fields& f) {
    f("text", text);
    f("i18NKey", i18NKey);
    f("material", material);
    f("color", color);
}

void ParticleInfo::Describe(Fields& f) {
    f("localPosition", localPosition);
    f("localScale", localScale);
}

void GTXInfoExtensions::Set(Label& textComponent, const GTXInfo& info) {
    textComponent.SetText(info.i18NKey.empty() ? info.text : I18N::Get(info.i18NKey));
    if (info.material) {
        textComponent.material = info.material;
    } else if (info.color != GTXInfo::kClear) {
        // Exactly {0, 0, 0, 0} counts as unset, so a record cannot give a label that colour.
        textComponent.color = info.color;
    }
}

}  // namespace lk::QORVEL::CommonUI
