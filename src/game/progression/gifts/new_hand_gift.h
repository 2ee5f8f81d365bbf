// The new-player gifts: three outfits, each shown on the shopkeeper and unlocked by watching videos.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;
struct NewhandConfig;

class NewHandGift : public PopupWindowBase {
public:
    static constexpr const char* GetFreeKey = "_WatchNewGiftAds_";
    static constexpr int kGiftCount = 3;

    // The gift to show, from 1; left at 0, the first that is still locked.
    int P002index = 0;

    // Runs once the gift's items are owned.
    void SetNewHandGiftGetSuccessCallback(Action callback) { getSuccessCallback = std::move(callback); }
    // Every gift is unlocked.
    bool GetNewHandDown() const { return !FirstLockedGift(); }
    // Makes a shopkeeper who wears the gift, and poses until the popup goes.
    void LoadDressData() { Start(ShowModel()); }
    // The videos that the gift still wants.
    void refreshNum();
    // A video has closed: the gift's own, watched to the end, is counted.
    void WatchAd(const std::string& key);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;

private:
    std::optional<int> FirstLockedGift() const;
    void ShowPictures(const NewhandConfig& gift);
    Routine ShowModel();

    void RequestVideo();
    void Grant();
    Routine Celebrate();
    Routine FlyToDressShop();

    Ref<Node> EffectPos, EffectBGPos, ParticlePos;
    Ref<Node> NPC;
    // What vanishes when the gift flies away on the home page.
    std::vector<Ref<Node>> Objs;
    // The bubbles, one for each item.
    Ref<Node> pao;
    Ref<Label> num;

    // Videos that a gift takes.
    int AdsCount = 1;
    int index = 0;
    std::vector<std::string> Gifts;
    Action getSuccessCallback;
    Ref<Node> mVideoButton;
};

}  // namespace lk
