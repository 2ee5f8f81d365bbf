/*
 * Sets a button's picture, label and click action in one call, passing over each argument that is
 * empty.
 */
#include "modules/panels/icon_text_button.h"

#include "foundation/helpers/extensions.h"
#include "foundation/i18n.h"
#include "modules/panels/panel_tools.h"

namespace lk {

LK_COMPONENT(IconTextButton);

void IconTextButton::Describe(Fields& f) {
    f("btnName", btnName);
    f("icon", icon);
}

void IconTextButton::Set(Asset<Sprite> iconSprite, std::string_view nameKey, Action onClick, float fontSize) {
    if (iconSprite) icon->sprite = std::move(iconSprite);
    if (!nameKey.empty()) {
        PanelTools::SetBoldText(btnName, I18N::Get(nameKey));
        // The size counts only together with a key; a size given without one changes nothing.
        if (fontSize != 0) btnName->style.size = fontSize;
    }
    if (onClick) ContainerCoreMain::Extensions::OnUpClick(node, {this, onClick});
}

}  // namespace lk
