// The result of a draw: the cards are dealt, the face-down ones are turned, and all fly into the card book.

#include "game/frame/input/clicks.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/cards/card_element.h"
#include "game/progression/cards/card_get.h"
#include "game/progression/rewards.h"
#include "game/restaurant/level/tutorial/hand.h"

namespace lk {

namespace {

// How long the cards stay: a single one from when it is drawn, ten from when the last has been turned.
constexpr float kOneCardSeconds = 2.5f, kTenCardsSeconds = 2;
constexpr float kFlightSeconds = 0.3f;
// Of a card on arriving in the book.
constexpr float kFlyScale = 0.01f;

Sorting OnTheResult(int order) { return {SortingLayer::PopupUI3, order}; }

// The ten cards lie in rows of three, four and three.
bool EndsRow(int slot) { return slot == 2 || slot == 6 || slot == 9; }

}  // namespace

void CardGet::OpenResult(bool isTen) {
    for (const Ref<Node> part : {resultMask, result, resultTitle}) part->SetActive(true);
    resultTitleTen->SetActive(isTen);
    const float fitted = PopupFit::ScaleOf(*result);
    result->SetLocalScale(0.0f);
    Tweens::Scale(result, fitted, isTen ? 0.5f : 0.3f).SetEase(Ease::OutBack);
    if (Rewards::PlayEffect("Common/get_newitem", get_newitemPos, OnTheResult(50)))
        Common::PlaySoundEffect("Common:029");
}

void CardGet::SetResultParticle(std::string_view effect, Ref<Node> anchor) {
    Rewards::Dismiss(_showParticle);
    _showParticle = Rewards::PlayEffect(effect, anchor, OnTheResult(15));
}

// Only views that could be created enter _cardItems, so checkAllAskClicked and CloseCards need no
// null check.
Ref<CardElement> CardGet::AddCardView(Ref<Node> parent) {
    const Ref<CardElement> view = CardElement::Create(parent);
    if (view) _cardItems.push_back(view);
    return view;
}

Routine CardGet::SetCardShow(CardItemData* card) {
    OpenResult(false);
    // The closing countdown starts before the card exists, so a result without a view still closes
    // and gets its input back. Of the 2.5 seconds, 0.6 go to the wait and the growing, which
    // leaves about 1.9 to look at the card.
    BindMask(kFlyScale, kOneCardSeconds);
    const Ref<CardElement> view = AddCardView(oneCardShow);
    if (!view) co_return;
    view->node->SetLocalScale(0.0f);
    co_await Seconds(0.3f);

    Common::PlaySoundEffect("Main:007");
    view->CardShow(*card);
    co_await Tweens::Scale(view->node, 1, 0.3f).SetEase(Ease::OutBack);
    GameUtil::PlayShakeRotateEffect(view->node, 1.5f, 1, 12, 3);
    SetResultParticle("Main/show_getcard", show_getcardPos);
}

Routine CardGet::SetCardShowCoroutine(Cards cards, POOLTYPE pool) {
    OpenResult(true);
    SetResultParticle("Main/show_tencard", show_tencardPos);
    Common::PlaySoundEffect("Main:007");

    // A helper card can fill several slots, and is marked in all of them.
    int faceDownLeft = pool == POOLTYPE::HIGH ? 3 : 1;
    for (int slot = 0; CardItemData * card : cards) {
        if (const Ref<CardElement> view = AddCardView(tenCardShowList.at(slot))) {
            // Only marked cards use up the allowance, as && stops before the decrement for the
            // others. If a coin draw has a helper card marked in slots 4, 5 and 6, slot 4 takes
            // the one place and the other two are dealt face up.
            const bool isFaceDown = card->isShowAsQuestion && faceDownLeft-- > 0;
            view->CardShow(*card, {.showAsQuestion = isFaceDown});
            if (isFaceDown) DealFaceDown(view, slot);
            co_await NextFrame();
        }
        // Counted even when no view was made, so that the cards after it keep their places.
        ++slot;
    }
    // Each card shown turns input on; with none shown it would stay off, and nothing would be left to end the result.
    if (_cardItems.empty()) PBase::SetSceneTouchEnable(true);
    // With no card face down this starts the closing countdown at once; otherwise the last
    // TurnOver does.
    checkAllAskClicked();
}

void CardGet::DealFaceDown(Ref<CardElement> view, int slot) {
    GameUtil::AddClickEvent(view->node, {this, [this, view] { Start(TurnOver(view)); }}, "Main:008", 0);
    CardData& collection = CardManager::Instance().cardData;
    // The flag is set at the first face-down card, so the hand is not offered again for later
    // cards or draws.
    if (collection.tenCardShowHand) return;
    collection.SetTenCardShowHand(true);
    view->finger = AddHand(view->node->Parent(), {0, -50}, {SortingLayer::PopupUI4, 20}, EndsRow(slot));
    if (view->finger) view->finger->Get<Hand>()->DelayShow(1);
}

Routine CardGet::TurnOver(Ref<CardElement> view) {
    PBase::SetSceneTouchEnable(false);
    view->StopInviting();
    Rewards::PlayEffect("Main/click_card", view->node, OnTheResult(30));
    co_await Seconds(1);
    co_await PlayFlipAnimation(view);
    PBase::SetSceneTouchEnable(true);
    checkAllAskClicked();
}

Routine CardGet::PlayFlipAnimation(Ref<CardElement> view) {
    const Ref<Node> card = view->node, slot = card->Parent();
    GameUtil::StopShakeRotateEffect(card);
    card->SetParent(showPos, Keep::World);
    // Taken after the change of parent: a local scale only holds under the parent it was read
    // from, and the last tween restores it while the card is still under showPos.
    const Vec3 place = card->Position(), size = card->LocalScale();

    co_await Tweens::Sequence()
        .Append(Tweens::Move(card, {0, 0, place.z}, 0.15f))
        .Join(Tweens::Scale(card, 2, 0.15f))
        .Append(Tweens::LocalRotate(card, Euler(0, 90, 0), 0.15f));
    // At 90 degrees the card is edge-on, so the change of face is not seen.
    view->TurnFaceUp();
    GameUtil::PlayParticleFromResourceNew("Particles/Partical_Blueprint/Main/show_card.blueprint", card, {0, -150, 0},
                                          1, SortingLayer::PopupUI3, 80);
    co_await Tweens::Sequence()
        .Append(Tweens::LocalRotate(card, Euler(0, 0, 0), 1).SetEase(Ease::OutElastic))
        .Append(Tweens::Move(card, place, 0.1f))
        .Join(Tweens::Scale(card, size, 0.1f));
    card->SetParent(slot, Keep::World);
}

void CardGet::checkAllAskClicked() {
    const bool isAnyFaceDown =
        std::ranges::any_of(_cardItems, [](Ref<CardElement> view) { return view->IsFaceDown(); });
    // The test of mClosingCards keeps a second countdown from starting while one is running.
    if (!isAnyFaceDown && mClosingCards.IsDone()) BindMask(kFlyScale, kTenCardsSeconds);
}

void CardGet::BindMask(float scale, float seconds) { mClosingCards = Start(CloseCards(scale, seconds)); }

Routine CardGet::CloseCards(float scale, float delay) {
    co_await Seconds(delay);
    for (const Ref<Node> part : {resultMask, resultTitle, resultTitleTen}) part->SetActive(false);
    PBase::SetSceneTouchEnable(false);
    ShowInvitations(true);

    mSentCards = 0;
    // The list is emptied before the first flight, so the next draw starts without views that are
    // about to be destroyed.
    const std::vector<Ref<CardElement>> views = std::exchange(_cardItems, {});
    for (const Ref<CardElement> view : views) {
        Start(SendToBook(view->node, scale));
        co_await Seconds(0.1f);
    }
    Rewards::Dismiss(_showParticle);
    // The tenth card takes off 0.9 seconds after the first and lands at 1.2. The loop ends at 1.0,
    // so this wait lasts until 1.3 and input returns after the last landing.
    co_await Seconds(kFlightSeconds);

    if (CardData& collection = CardManager::Instance().cardData; !collection.onceShowFingerToTip) {
        BtnCardShowFinger();
        collection.SetOnceShowFingerToTip(true);
    }
    PBase::SetSceneTouchEnable(true);
}

Routine CardGet::SendToBook(Ref<Node> view, float scale) {
    ++mSentCards;
    Rewards::PlayEffect("Common/tail02", view, OnTheResult(10));
    Common::PlaySoundEffect("Common:006");
    Tweens::Scale(view, scale, kFlightSeconds).SetEase(Ease::Linear);
    co_await Tweens::Move(view, btnCardShow->Position(), kFlightSeconds).SetEase(Ease::Linear);
    // The count is of cards that have taken off, and with 0.1 seconds between them others are
    // already on their way when one lands. A single card leaves it at 1, so the effect is not
    // played.
    if (mSentCards % 2 == 0) Rewards::PlayEffect("Main/card_fly", btnCardShow, OnTheResult(30));
    view->Destroy();
}

}  // namespace lk
