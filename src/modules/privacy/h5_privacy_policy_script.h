// Asks, once, for consent to the privacy policy. Accepting is remembered for good; refusing quits.
#pragma once

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/widgets/font_asset.h"

namespace lk::QORVEL::CommonUI {

// Reports a click on a <link> of its node's label, with the link's id.
class GlyphTextVUIHyperLinkClicker : public Component, public PointerHandler {
public:
    Callback<const std::string&> onClickLink;

    void OnPointerClick(const PointerEvent& pointer) override;
};

class H5PrivacyPolicyScript : public Component {
public:
    void Show(std::string_view gameNameCn, Action onUserAgreeCallback, const FontAsset& tmpFont, float size);
    void ShowTip();
    Routine Close();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override { Start(Appear()); }

private:
    Routine Appear();
    void Accept();
    void ShowPolicy(bool shown);

    Ref<Node> window;
    Ref<CanvasGroup> windowCanvasGroup, tipCanvasGroup, policyCanvasGroup;
    Ref<Label> contentTxt;
    Ref<GlyphTextVUIHyperLinkClicker> linkClicker;
    Ref<Toggle> toggle;
    Ref<Button> disagreeBtn, agreeBtn, policyCloseBtn;

    Action onUserAgree;
    // The window's scale.
    float _size = 1;
    std::vector<Ref<CanvasGroup>> _tipsPool;
};

namespace H5PrivacyPolicyManager {

bool IsUserConfirm();
// Saves at once.
void SetUserConfirm(bool confirmed);
// After an earlier consent there is no panel, and the callback runs at once.
void Show(std::string_view gameNameCn, Action onUserAgreeCallback, const FontAsset& tmpFont, float size = 1.25f);

}  // namespace H5PrivacyPolicyManager
}  // namespace lk::QORVEL::CommonUI
