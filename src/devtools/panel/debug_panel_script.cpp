/*
 * Copies the counts and logs of DebugInfoManager into labels every half second while the tab is
 * enabled. OnStart wires the clicks: the status label folds itself open and shut, and each log
 * view has an opener and a closer. The loop refreshes the log texts even while their views are
 * hidden, so a view has recent text as soon as it opens.
 */
#include "devtools/panel/debug_panel_script.h"

#include <fmt/core.h>

#include "devtools/panel/debug_info_manager.h"
#include "devtools/panel/qorvel_debug_panel_script.h"
#include "devtools/panel/simple_click_trigger.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace lk {

LK_COMPONENT(DebugPanelScript);

namespace {

using QVLibraryVessaDebugTool::Functions::SimpleClickTrigger;

constexpr const char* STATUS_BASE = "广告状态：";
constexpr const char* STATUS_FORMAT =
    "\n  拉取广告：{0}/{1}\n  当前广告：{2}\n  显示上报：{3}\n  点击次数：{4}\n  用户关闭：{5}";

}  // namespace

void DebugPanelScript::Describe(Fields& f) {
    f("adsStatusText", adsStatusText);
    f("adsLogBtn", adsLogBtn);
    f("fkLogBtn", fkLogBtn);
    f("adsLogView", adsLogView);
    f("fkLogView", fkLogView);
    f("adsLogContentText", adsLogContentText);
    f("fkLogContentText", fkLogContentText);
    f("closeAdsLogView", closeAdsLogView);
    f("closeFkLogView", closeFkLogView);
}

void DebugPanelScript::OnStart() {
    // The font is the shared one that QorvelDebugPanelScript::Create sets before it instantiates
    // the panel.
    for (const Ref<Label> text : {adsStatusText, adsLogContentText, fkLogContentText})
        QorvelDebugPanelScript::fontAsset.ApplyTo(*text);
    SimpleClickTrigger::Get(adsStatusText)->OnClick = {this, [this] { ToggleStatus(); }};
    BindLogView(adsLogView, adsLogBtn, closeAdsLogView);
    BindLogView(fkLogView, fkLogBtn, closeFkLogView);
}

void DebugPanelScript::BindLogView(Ref<ScrollView> view, Ref<Graphic> opener, Ref<Graphic> closer) {
    SimpleClickTrigger::Get(opener)->OnClick = {view, [view] { view->node->SetActive(true); }};
    SimpleClickTrigger::Get(closer)->OnClick = {view, [view] { view->node->SetActive(false); }};
    // Both views start hidden, whatever state the blueprint left them in.
    view->node->SetActive(false);
}

Routine DebugPanelScript::KeepRefreshing() {
    while (true) {
        adsLogContentText->SetText(DebugInfoManager::Instance().AdsLogContent());
        fkLogContentText->SetText(DebugInfoManager::Instance().FkLogContent());
        RefreshStatus();
        co_await QorvelDebugPanelScript::HalfSeconds;
    }
}

void DebugPanelScript::ToggleStatus() {
    isStatusShow = !isStatusShow;
    // Done at once instead of at the loop's next turn, and before the rebuilds, which must measure
    // the new text.
    RefreshStatus();
    // The label is laid out before the parent that holds it, so the parent can use its new size.
    Layout::RebuildOn(*adsStatusText->node);
    Layout::RebuildOn(*adsStatusText->node->Parent());
}

void DebugPanelScript::RefreshStatus() {
    if (!isStatusShow) return adsStatusText->SetText(STATUS_BASE);
    const DebugInfoManager& info = DebugInfoManager::Instance();
    // Successes stand before requests: 3 out of 5 shows as 3/5.
    adsStatusText->SetText(STATUS_BASE + fmt::format(STATUS_FORMAT, info.SuccessCount, info.RequestCount,
                                                     info.CurrentAds, info.ShowCount, info.ClickCount,
                                                     info.CloseCount));
}

}  // namespace lk
