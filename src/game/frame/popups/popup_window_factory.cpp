/*
 * Finds a popup's blueprint by class name and makes the popup from it, inactive until Show is
 * called. The registry is static, and the single instance exists so that its constructor fills the
 * registry on the first lookup. A path passed to Create goes around the registry, and Open is
 * Create followed by Show.
 */
#include "game/frame/popups/popup_window_factory.h"

#include <fmt/core.h>

#include "game/frame/util/scene_objects.h"

namespace lk {

PopupWindowFactory& PopupWindowFactory::Instance() {
    static PopupWindowFactory instance;
    return instance;
}

void PopupWindowFactory::Register() {
    // A second run would write the built-in paths over any that AddBlueprint has replaced since.
    if (std::exchange(init, true)) return;
    for (const auto& [type, path] : {
             std::pair{"WatchAds", "UI/game_common/PopUpWatchAd.blueprint"},
             {"Achievement", "UI/Task/achievement.blueprint"},
             {"NewHandGift", "UI/Newhand/newhand.blueprint"},
             {"AchievementSuitGet", "UI/Task/achievementSuitGet.blueprint"},
             {"Upgrade", "UI/P001_Chef/UI/Upgrade.blueprint"},
             {"CardGet", "UI/Card/card_gift.blueprint"},
             {"IllustratedBook", "UI/Card/cardshow.blueprint"},
             {"CardClickShow", "UI/Card/cardclick.blueprint"},
             {"LeaveTip", "UI/P001_Chef/UI/leavetip.blueprint"},
             {"PopUpBill", "UI/P001_Chef/UI/Bill.blueprint"},
             {"itemtip", "UI/P002_Dress/UI/itemtip.blueprint"},
             {"CheatSystem", "Blueprints/CheatSystem.blueprint"},
             {"ModelTransformPanel", "UI/Transform/transformPanel.blueprint"},
             {"CardNoPearlTipPanel", "UI/Card/card_nopearl.blueprint"},
             {"GameLose", "UI/P001_Chef/UI/game_lose.blueprint"},
             {"P001Task", "UI/P001_Chef/UI/p001_task.blueprint"},
             {"UnlockTips", "UI/Main/Unlock_tips.blueprint"},
             {"DressEndTip", "UI/P002_Dress/UI/Star_show.blueprint"},
             {"ShowGift", "UI/Main/show_gift.blueprint"},
         }) {
        AddBlueprint(type, path);
    }
}

void PopupWindowFactory::AddBlueprint(std::string_view typeName, std::string_view path) {
    // A later entry for the same name replaces the earlier one. This does not fill the registry
    // first, so a name that is also in the table of Register keeps its own path only if it is
    // added after that has run.
    blueprintMap[std::string(typeName)] = path;
}

std::string_view PopupWindowFactory::PathOf(std::string_view typeName) {
    // Called only for its effect of filling the registry before the search.
    Instance();
    const std::string* path = blueprintMap.Find(typeName);
    // The view points into the registry's own string, so it should not be kept across a change of
    // that entry.
    return path ? std::string_view(*path) : std::string_view();
}

bool PopupWindowFactory::IsOpen(std::string_view typeName) {
    return std::ranges::any_of(PopupWindowBase::GetOpenedWind(), [&](Ref<PopupWindowBase> popup) {
        // Relies on the order of WindowState: StartHide and HideComplete come after ShowComplete.
        // A popup that was created but not shown is not in the list, so it does not count either.
        return popup && popup->Type().name == typeName && popup->State() <= WindowState::ShowComplete;
    });
}

Ref<PopupWindowBase> PopupWindowFactory::Create(std::string_view typeName, std::string_view path, Ref<Node> parent) {
    if (path.empty()) path = PathOf(typeName);
    if (!parent) parent = GameUtil::FindSceneNode(SceneRoots::kPopupUI);
    const Ref<Node> made = path.empty() ? nullptr : GameUtil::InstantiateDump(path, parent);
    const Ref<PopupWindowBase> popup = made ? made->Get<PopupWindowBase>() : nullptr;
    if (!popup) {
        // A blueprint that is missing altogether has been reported as it was asked for.
        if (made || path.empty()) Faults::Note(fmt::format("No popup {} at \"{}\"", typeName, path));
        // The blueprint loaded but has no popup component on its root; without this the useless
        // node would stay under the parent.
        if (made) made->DestroyNow();
        return {};
    }
    // Show undoes both the zero scale and the inactive state, so a caller can fill the popup in
    // between without its being seen.
    made->SetLocalScale(0.0f);
    made->SetSizeDelta({});
    made->SetActive(false);
    return popup;
}

Ref<PopupWindowBase> PopupWindowFactory::Open(std::string_view typeName) {
    const Ref<PopupWindowBase> popup = Create(typeName);
    if (popup) popup->Show();
    return popup;
}

}  // namespace lk
