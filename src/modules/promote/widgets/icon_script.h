// An icon that fades every few seconds into the next one that a supplier gives it.
#pragma once

#include "engine/ui/image.h"
#include "modules/promote/client/display_models.h"

namespace lk::QVPromote {

// Its node's image needs the material Shaders/CrossFade.
class IconScript : public Component {
public:
    using Supplier = std::function<std::optional<DisplayModel>()>;
    static constexpr float INTERVAL = 3;

    void SetAction(Supplier action, Asset<Texture> defaultIcon);
    void OnClicked();
    void ChangeTexture();

    void Describe(Fields& f) override { f("newIcon", newIcon); }
    void OnUpdate() override;

private:
    // The "new" badge.
    Ref<Node> newIcon;
    Supplier mGetTextureAction;
    // The image's own copy, from the first change on.
    Asset<Material> mMat;
    Asset<Texture> targetTex;
    // Seconds since the last attempt at a change, and since the last change. The first attempt is due at once.
    float t = 11, p = 0;
};

}  // namespace lk::QVPromote
