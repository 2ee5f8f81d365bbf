/*
 * Creates the debug panel and ties its floating icon to it. Create puts the font in a static
 * before it instantiates the blueprint, since the tabs' scripts read it when they start. From then
 * on input drives the rest: a tap on the icon toggles the panel through a scale tween, a tap on
 * either label swaps the tabs, and docking moves the panel's pivot.
 */
#include "devtools/panel/qorvel_debug_panel_script.h"

#include "assets/resources_manager.h"
#include "devtools/panel/icon_script.h"
#include "engine/scene/blueprint.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/helpers/extensions.h"
#include "foundation/widgets/floating_graphic.h"

namespace lk {

LK_COMPONENT(QorvelDebugPanelScript);

namespace {

// From the panel's corner to the icon's centre.
constexpr Vec2 kIconInset{32, 32};
constexpr float kToggleSeconds = 0.3f;

}  // namespace

Ref<QorvelDebugPanelScript> QorvelDebugPanelScript::Create(Asset<FontAsset> font) {
    if (!font) font = ResourcesManager::Load<FontAsset>("debugTool");
    if (font) fontAsset = *font;
    const Asset<Blueprint> blueprint = ResourcesManager::Load<Blueprint>("QorvelDebugPanel");
    // Without the blueprint the result is null, which the caller must be ready for.
    return blueprint ? blueprint->Instantiate()->Get<QorvelDebugPanelScript>() : nullptr;
}

Ref<QorvelDebugPanelScript> QorvelDebugPanelScript::Create(std::string_view fontName) {
    return Create(Resources::Load<FontAsset>(fontName));
}

void QorvelDebugPanelScript::Describe(Fields& f) {
    f("floatingRoot", floatingRoot);
    f("mainPanel", mainPanel);
    f("performanceTabText", performanceTabText);
    f("debugTabText", debugTabText);
    f("performancePanel", performancePanel);
    f("debugPanel", debugPanel);
    f("icon", icon);
}

void QorvelDebugPanelScript::OnStart() {
    node->KeepAcrossScenes();
    FloatingGraphic& root = *floatingRoot;
    for (auto* docked : {&root.OnAdhereLeft, &root.OnAdhereRight, &root.OnAdhereUp, &root.OnAdhereDown})
        docked->Add(this, [this] { OpenAwayFromEdges(); });
    for (const Ref<Label> tab : {performanceTabText, debugTabText})
        ContainerCoreMain::Extensions::OnUpClick(tab->node, {this, [this] { ChangeTab(); }});
    icon->OnUpClick({this, [this] { Toggle(); }}, true);
    // Hidden before SetState, which picks the icon's sprite from the panel's state: plus while
    // closed.
    mainPanel->SetActive(false);
    SetState();
}

// Whichever edge the icon has docked to, the panel extends towards the middle of the screen.
void QorvelDebugPanelScript::OpenAwayFromEdges() {
    const Vec2 inset = kIconInset / mainPanel->Size(), at = floatingRoot->node->AnchoredPosition();
    // The pivot is put at the icon's centre. For a 640 by 320 panel the inset is (0.05, 0.1);
    // docked at the upper left the pivot becomes (0.05, 0.9), so the panel extends right and down,
    // and scales about the icon.
    mainPanel->SetPivot({at.x < 0 ? inset.x : 1 - inset.x, at.y > 0 ? 1 - inset.y : inset.y});
    mainPanel->SetAnchoredPosition({0, 0});
}

void QorvelDebugPanelScript::ChangeTab() {
    isPerformance = !isPerformance;
    SetState();
}

void QorvelDebugPanelScript::SetState() {
    performancePanel->SetActive(isPerformance);
    debugPanel->SetActive(!isPerformance);
    for (const Ref<Label> tab : {performanceTabText, debugTabText}) {
        fontAsset.ApplyTo(*tab);
        // Exactly one label turns bold: with isPerformance false, the debug label compares false
        // with false and gets true.
        tab->style.bold = (tab == performanceTabText) == isPerformance;
    }
    icon->SetSprite(!mainPanel->IsActiveSelf());
}

void QorvelDebugPanelScript::Toggle() {
    // Read before SetActive(true) below changes the answer.
    const bool opens = !mainPanel->IsActiveSelf();
    const auto settle = [this, opens] {
        mainPanel->SetActive(opens);
        icon->SetSprite(!opens);
    };
    Tweens::Kill(mainPanel);
    // A closing panel stays active until the tween ends, or its shrinking would not be seen;
    // settle then hides it.
    mainPanel->SetActive(true);
    Tweens::Scale(mainPanel, opens ? 1 : 0, kToggleSeconds).OnComplete({this, settle});
}

}  // namespace lk
