/*
 * Opens the popup that matches the reason, and changes the sorting of the home UI from the moment
 * it begins to show until it begins to hide.
 */
#include "game/progression/tips/network_tip.h"

#include <fmt/core.h>

#include "game/frame/hud/common_ui.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

LK_COMPONENT(NetworkTip);

Ref<NetworkTip> NetworkTip::Show(NotworkState state) {
    // The enumerator's name is the file name: NoNet loads UI/common/NoNet.blueprint, so renaming
    // one means renaming its blueprint.
    const auto tip = PopupWindowFactory::Create<NetworkTip>(fmt::format("UI/common/{}.blueprint", EnumName(state)),
                                                            GameUtil::FindSceneNode(SceneRoots::kSystemPopupUI));
    if (tip) tip->Show(SortingLayer::Loading);
    return tip;
}

void NetworkTip::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    CommonUI::Instance->SetHomeSorting(SortingLayer::GameUI);
}

void NetworkTip::OnBeginHide() {
    CommonUI::Instance->RestoreHomeSorting();
    mCloseCallBack();
}

}  // namespace lk
