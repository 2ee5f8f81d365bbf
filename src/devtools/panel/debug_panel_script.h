// The debug panel's tab that shows what DebugInfoManager holds.
#pragma once

#include "engine/ui/label.h"

namespace lk {

class ScrollView;

class DebugPanelScript : public Component {
public:
    void Describe(Fields& f) override;
    void OnStart() override;
    // The loop ends with OnDisable and begins anew here, so switching tabs does not leave two
    // loops running.
    void OnEnable() override { Start(KeepRefreshing()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    void BindLogView(Ref<ScrollView> view, Ref<Graphic> opener, Ref<Graphic> closer);
    Routine KeepRefreshing();
    void ToggleStatus();
    void RefreshStatus();

    Ref<Label> adsStatusText;
    Ref<Graphic> adsLogBtn, fkLogBtn;
    Ref<ScrollView> adsLogView, fkLogView;
    Ref<Label> adsLogContentText, fkLogContentText;
    Ref<Graphic> closeAdsLogView, closeFkLogView;
    // While false, the status label shows its heading alone; a click on the label brings up the
    // counts.
    bool isStatusShow = false;
};

}  // namespace lk
