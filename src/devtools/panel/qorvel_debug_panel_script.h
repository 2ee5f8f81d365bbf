// The floating debug panel: an icon that docks to the screen's edges, and opens a panel of two tabs.
#pragma once

#include "engine/resource/resources.h"
#include "engine/scene/node.h"
#include "foundation/widgets/font_asset.h"

namespace lk {

class FloatingGraphic;
class IconScript;
class Label;

class QorvelDebugPanelScript : public Component {
public:
    // Between two refreshes of a tab.
    static constexpr Seconds HalfSeconds{0.5f};
    // Of every text in the panel.
    static inline FontAsset fontAsset;

    // It lasts for the rest of the run. Without a font it takes "debugTool".
    static Ref<QorvelDebugPanelScript> Create(Asset<FontAsset> font = {});
    static Ref<QorvelDebugPanelScript> Create(std::string_view fontName);

    void Describe(Fields& f) override;
    void OnStart() override;

private:
    void OpenAwayFromEdges();
    void ChangeTab();
    void SetState();
    void Toggle();

    Ref<FloatingGraphic> floatingRoot;
    Ref<Node> mainPanel;
    Ref<Label> performanceTabText, debugTabText;
    Ref<Node> performancePanel, debugPanel;
    Ref<IconScript> icon;
    bool isPerformance = false;
};

}  // namespace lk
