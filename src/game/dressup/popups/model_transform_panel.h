// The makeover: the shopkeeper in a plain smock beside a new look, which one video buys.
#pragma once

#include "engine/tween/tween.h"
#include "game/dressup/dress_category.h"
#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Model;

// The look that a makeover has given.
struct TransformChangeDressData {
    // Model numbers, and item indexes.
    OutfitMap map, iconMap;
    int changeColorIndex = 0;
};

class ModelTransformPanel : public PopupWindowBase {
public:
    static constexpr const char* saveKey = "newDressConfig";
    static constexpr const char* GetFreeKey = "_WatchAdsForTransform_";

    // Chooses an offer among the video items that are not owned, and stores it. False when no dress is left to offer.
    static bool CheckNeed2Show();
    // Opens the popup with a new offer. Empty when there is none.
    static Ref<ModelTransformPanel> Offer();
    // For the home page and the dress-up page, which share one count. True when an offer is due on this visit.
    static bool CountVisit();
    // Where the popup is, for its analytics: "1" at home, "2" in the restaurant, "3" in the dressing room, else "".
    static std::string PopupSource();

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;
    void OnBeginHide() override;
    void OnHideComplete() override;

    Ref<Model> MakeLook(Ref<Node> marker, const std::string& config);
    void PutOn(Ref<Model> model, const std::string& itemKey);
    void ShowOffNewLook();
    void Cancel();
    void Watch();
    void WatchAd(const std::string& key, int rewarded);
    void GrantItems() const;
    Routine ApplyConfig2Data();

    Ref<Node> modelOldPos, modelNewPos;
    Ref<Node> btnCancel, btnApply;
    Ref<Node> particlePos, particlePosBG;
    Ref<Node> cloudLeft, cloudRight;
    Ref<Node> breathArrow;
    // The rays behind the new look, which appear once both looks are on.
    Ref<Node> modelPic;
    float modelScale = 1;

    Ref<Model> oldModel, newModel;
    // Item keys joined by "#".
    std::string _oldConfig = "dress_0#hair_1", _newConfig;
    // The new look's poses, over and over.
    Tween seq;
    int loadItemNum = 0;
};

}  // namespace lk
