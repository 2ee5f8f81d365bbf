/*
 * Cross-fades an image through the icons of a supplier: once INTERVAL seconds have passed the
 * supplier is asked again, and `p`, set back to 0 at each change, drives the fade.
 */
#include "modules/promote/widgets/icon_script.h"

#include "engine/render/material.h"
#include "engine/time/time.h"

namespace lk::QVPromote {

LK_COMPONENT(IconScript);

void IconScript::SetAction(Supplier action, Asset<Texture> defaultIcon) {
    mGetTextureAction = std::move(action);
    node->Get<Image>()->texture = std::move(defaultIcon);
}

void IconScript::OnClicked() {
    if (mGetTextureAction) mGetTextureAction();
}

void IconScript::OnUpdate() {
    if (t > INTERVAL) {
        t = 0;
        ChangeTexture();
    }
    if (mMat) mMat->SetFloat("_Progress", p);
    if (targetTex) p += Time::kDelta;
    t += Time::kDelta;
}

void IconScript::ChangeTexture() {
    const auto model = mGetTextureAction ? mGetTextureAction() : std::nullopt;
    if (!model || !model->icon || model->icon->name.empty()) return;
    const Ref<Image> image = node->Get<Image>();
    // The last target becomes the base picture first, so that the new fade starts from the icon
    // the old one led to.
    if (targetTex) image->texture = targetTex;
    targetTex = model->icon;
    p = 0;
    if (!mMat) image->material = mMat = image->material->Copy();
    mMat->SetTexture("_ToTex", targetTex);
    newIcon->SetActive(model->isNew);
}

}  // namespace lk::QVPromote
