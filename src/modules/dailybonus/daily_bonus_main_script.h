// The daily bonus panel. It shows the five days, or once they are claimed the box; it saves the run's progress and
// reports each claim, and its caller gives the reward.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "modules/dailybonus/daily_bonus_rules.h"

namespace lk {

class Animator;
class CanvasGroup;
class Image;
class SortLayerHelperScript;
class VideoOfferButton;
struct Sprite;

namespace QORVEL::MODULE::DailyBonus {

class BonusItemScript;
class FingerHintScript;

struct Request {
    // One for each day.
    std::vector<Asset<Sprite>> itemIcons;
    // What the box's openings show in turn, and the coins written under each. Without coins there is no box.
    std::vector<Asset<Sprite>> boxGiftIcons;
    std::vector<int> coins;
    SortingLayer layerName = SortingLayer::Default;
    // Receives the slot in which the caller may place a figure.
    Callback<Ref<Node>> charCallback;
    Callback<int, ClaimFrom> onSaveGiftClaimed;
    bool isLandscape = true;
    Action onDailyPanelClose;
    // The main camera when empty.
    Ref<Camera> panelCamera;
    // Factors on a gift's size in its cell, and after its flight.
    float itemIconFitScale = 0.95f;
    float giftItemIconFitScale = 1;
    // Seconds before the text that declines is shown.
    float boxThanksBtnDelayShowTime = 0.4f;
    float thanksBtnDelayShowTime = 2;
    bool isNeedPlayVoice = true;
};

class DailyBonusMainScript : public Component {
public:
    static constexpr std::string_view mDayGetFreeKey = "DayGetGift";
    static constexpr std::string_view mBoxGetFreeKey = "BoxGetGift";

    // With the day, or with the number of the box's opening.
    Callback<int, ClaimFrom> OnSaveGiftClaimed;
    // 0 for an extra day, 1 for an extra box.
    Callback<int> OnStartPlayGetFreeRewardVideo;
    // For any rewarded video that closes: 1 when its reward was earned; and what it was for, the index and the same.
    Callback<int> OnVideoPlayed;
    Callback<ClaimFrom, int, bool> OnVideoPlayedCallback;
    Action OnPanelOpen, OnHideCharacter;
    // With the gift shown last, just before the panel is destroyed.
    Callback<Ref<Graphic>> DoGiftToLoot;
    Action OnDailyPanelClose;

    void Bind(Request request);
    void SetCamera(Ref<Camera> camera);

    void Describe(Fields& f) override;
    void OnStart() override { Start(Begin()); }
    void OnUpdate() override;

private:
    static constexpr float kMaskSeconds = 5;

    // What either face shows with a claimed gift.
    struct Offer {
        // Holds the three buttons.
        Ref<CanvasGroup> buttons;
        Ref<Graphic> closeBtn;
        Ref<Label> thanksBtn;
        Ref<VideoOfferButton> getMoreBtn;
        // Behind the gift, whose parent it is.
        Ref<Graphic> giftRoot;

        void Describe(Fields& f);
        void SetActive(bool active) const;
        // White and at its own size.
        void ShowGetMoreWhole() const;
    };

    Routine Begin();
    void SetPanelBtnActions(const Offer& offer, std::string_view videoKey);
    Routine Decline(Offer offer, Ref<Node> button);
    void AskForMore(const Offer& offer, std::string_view videoKey);
    void OnVideoClosed(const std::string& key, int rewarded);
    void PointAtOffer(const Offer& offer);
    Routine ClosePanel();
    void SetTitles(Ref<Label> title, const Offer& offer) const;
    void PlaySound(const std::string& clipName);
    void Cheer(C::Voice voice);
    Vec2 GiftBound() const { return mRequest.isLandscape ? C::ITEM_BOUND : C::ITEM_BOUND_PORTRAIT; }

    // The days
    Routine ShowDays();
    void ClaimDay();
    Routine PresentGift(Ref<BonusItemScript> day);
    Routine OfferNextDay();
    Routine ClaimExtraDay();
    void RefreshDays();

    // The box
    Routine ShowBox();
    void ClaimBox();
    void ClaimExtraBox();
    Routine OpenBox(float wait);
    void FillBox();
    int BoxOpenIndex() const;

    Ref<CanvasGroup> dayPanel;
    Ref<Label> panelTitle;
    std::vector<Ref<BonusItemScript>> days;
    Ref<Node> giftPanel;
    Offer dayOffer;
    // The look of the day to claim.
    Asset<Sprite> blockBg, itemBg;

    Ref<Node> boxPanel;
    Ref<Label> boxPanelTitle, boxCoinText;
    Ref<Animator> boxAnim;
    Ref<Image> giftItem;
    Offer boxOffer;

    Ref<Node> charRoot, panelMask;
    Ref<SortLayerHelperScript> successParticle;
    Ref<FingerHintScript> fingerHint;

    Request mRequest;
    // Seconds for which the mask may still be on. It runs on from one showing to the next.
    float maskDuration = kMaskSeconds;
    Ref<Graphic> mTheGift;
    int mToOpenIndex = 0;
    RoutineHandle mOpening;
    bool mLeaving = false;
};

}  // namespace QORVEL::MODULE::DailyBonus
}  // namespace lk
