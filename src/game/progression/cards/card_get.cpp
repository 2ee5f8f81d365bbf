/*
 * Runs the frame of the draw popup: the pool panels, the arrows that slide between them and the
 * way to the card book. OnBeginShow chooses the first pool from enterKey and has SetCardGetItem
 * build its panel, whose callbacks pass the drawn cards on to the routines that show them.
 * SwitchPool brings in the other panel and destroys the one that leaves. The home button and the
 * counters belong to the shared CommonUI, so opening, closing and visiting the book each adjust
 * them.
 */
#include "game/progression/cards/card_get.h"

#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/cards/card_get_item.h"
#include "game/progression/cards/illustrated_book.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "game/restaurant/level/tutorial/hand.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(CardGet);

namespace {

constexpr float kSlideSeconds = 0.5f;

bool IsOnHomePage() { return PBase::s_curRunGameNumber == PageNumber::P000; }

}  // namespace

void CardGet::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("itemParent", itemParent);
    f("posLeft", posLeft);
    f("posRight", posRight);
    f("btnLeft", btnLeft);
    f("btnRight", btnRight);
    f("btnCardShow", btnCardShow);
    f("result", result);
    f("resultMask", resultMask);
    f("resultTitle", resultTitle);
    f("resultTitleTen", resultTitleTen);
    f("oneCardShow", oneCardShow);
    f("tenCardShowList", tenCardShowList);
    f("show_getcardPos", show_getcardPos);
    f("show_tencardPos", show_tencardPos);
    f("get_newitemPos", get_newitemPos);
    f("showPos", showPos);
    f("close", close);
}

void CardGet::OnBeginShow() {
    GameEvents::TrackLotteryOpened(IsOnHomePage());
    useHomeExit = true;
    Ex::SetActiveGracefully(close, false);
    if (!IsOnHomePage()) CommonUI::Instance->SetHomeImage("back");

    GameUtil::PlayBreathAction(btnCardShow);
    GameUtil::AddClickEvent(btnCardShow, {this, &CardGet::OpenBook});
    for (const auto& [arrow, pool] : {std::pair(btnLeft, POOLTYPE::ORDINARY), std::pair(btnRight, POOLTYPE::HIGH)}) {
        GameUtil::PlayBreathAction4(arrow, 1.2f, 1);
        // The handle is kept because IsReadyToDraw refuses draws until the slide is done.
        GameUtil::AddClickEvent(arrow, {this, [this, pool] { mSwitching = Start(SwitchPool(pool)); }}, "Common:005", 0);
    }
    PopupWindowBase::OnBeginShow();

    const CardItemData* wanted = CardManager::Instance().GetCard(enterKey);
    // A key without a record opens the coin pool.
    const POOLTYPE pool = wanted ? wanted->poolType : POOLTYPE::ORDINARY;
    SetCardGetItem(pool, Vec3(0));
    PopupFit::Fit(node->FindDeep("stage"));
    ShowArrowFrom(pool);
    Common::PlaySoundEffect("Common:popup");
}

void CardGet::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    CommonUI::Instance->SetCountersSorting(SortingLayer::PopupUI2);
}

void CardGet::OnBeginHide() {
    CommonUI::Instance->RestoreHomeSorting();
    if (PBase::s_curRunGameNumber == PageNumber::P001) {
        CommonUI::Instance->homeButton->SetActive(false);
    } else {
        CommonUI::Instance->SetCountersSorting(SortingLayer::GameUI);
    }
    Rewards::Dismiss(_finger);
    CardManager::Instance().CardGetCloseBeginCallback.Raise();
    Common::PlaySoundEffect("Common:close");
}

void CardGet::OnHideComplete() {
    PopupWindowBase::OnHideComplete();
    CommonUI::Instance->RestoreHomeImage();
    CardManager& cards = CardManager::Instance();
    // Passes true only while the flag is still unset, so it has to run before the next line sets
    // the flag. Closings after that pass false.
    cards.CardGetCloseCallback(!cards.cardData.onceShowFingerToTip);
    cards.cardData.SetOnceShowFingerToTip(true);
    GameEvents::TrackLotteryClosed(IsOnHomePage());
}

void CardGet::SetCardGetItem(POOLTYPE pool, Vec3 position) {
    const Ref<Node> panel = GameUtil::InstantiateDump("UI/Card/card_giftItem.blueprint", itemParent);
    // Without a panel the stored references stay as they were, and SwitchPool then slides only the
    // old panel out.
    if (!panel) return;
    panel->SetLocalPosition(position);
    const Ref<CardGetItem> item = panel->Get<CardGetItem>();
    if (pool == POOLTYPE::HIGH) {
        _highItem = item;
    } else {
        _generalItem = item;
    }
    // Takes the first card unchecked, so the panel must not call this with an empty hand.
    item->btnGetOneCallback = {this, [this](Cards cards) { Start(SetCardShow(cards.front())); }};
    // The cards are moved into the routine's own parameter, which lives as long as the routine,
    // even after this callback has returned.
    item->btnGetTenCallback = {this,
                               [this, pool](Cards cards) { Start(SetCardShowCoroutine(std::move(cards), pool)); }};
    item->SetItem(pool, this);
}

Routine CardGet::SwitchPool(POOLTYPE pool) {
    const bool fromRight = pool == POOLTYPE::HIGH;
    const Ref<CardGetItem> leaving = fromRight ? _generalItem : _highItem;
    // Without a panel of the opposite pool there is nothing to slide away, and the arrows stay as
    // they are.
    if (!leaving) co_return;
    // Both arrows go while the panels move, so that no tap on them starts a second slide;
    // ShowArrowFrom brings one back at the end.
    btnLeft->SetActive(false);
    btnRight->SetActive(false);
    // The pearl panel enters from posRight and pushes the coin panel out to posLeft; the way back
    // is the mirror image.
    SetCardGetItem(pool, (fromRight ? posRight : posLeft)->LocalPosition());
    if (const Ref<CardGetItem> arriving = fromRight ? _highItem : _generalItem)
        Tweens::LocalMove(arriving->node, Vec3(0), kSlideSeconds);
    // Only this move is awaited. The arriving panel's move has already started and takes the same
    // 0.5 seconds, so the two slide together.
    co_await Tweens::LocalMove(leaving->node, (fromRight ? posLeft : posRight)->LocalPosition(), kSlideSeconds);
    // The old panel may go only after its slide, which still moves its node.
    leaving->node->Destroy();
    ShowArrowFrom(pool);
}

// Offers just the arrow that leads to the other pool: left from the pearl pool, right from the
// coin pool.
void CardGet::ShowArrowFrom(POOLTYPE pool) {
    btnLeft->SetActive(pool == POOLTYPE::HIGH);
    btnRight->SetActive(pool != POOLTYPE::HIGH);
}

void CardGet::SetFinger(bool shown) { Ex::SetActiveGracefully(_finger, shown); }

void CardGet::SendLotteryEvent(int pool, int num) {
    FerrowickHelper::Instance()->Track(lotteryDataEvent, 1, pool, num, "");
}

void CardGet::ShowInvitations(bool shown) {
    SetFinger(shown);
    // Either panel can be missing, as a pool's panel is made only when that pool is first shown or
    // slid to.
    for (const Ref<CardGetItem> panel : {_generalItem, _highItem}) {
        if (panel) panel->SetTenPar(shown);
    }
}

void CardGet::OpenBook() {
    if (!QVNative::CanClick("clickCardShowBtn", 3)) return;
    // A hand that is still there means that the tap followed the guide, which is reported before
    // the hand goes.
    if (_finger) {
        GameEvents::TrackGuide(GameEvents::Guide::CardBook, GameEvents::GuideStep::Followed);
        _finger->Destroy();
    }
    // Created without being shown, so that the reason and the callback are in place before Show
    // runs.
    const auto book = PopupWindowFactory::Create<IllustratedBook>();
    if (!book) return;
    book->reason = IllustratedBook::kFromCardDraw;
    // Captures nothing, so it does not depend on this popup still being there. It brings back the
    // home button and the counters' sorting, which are changed below once the book is shown.
    book->closeCallback = [] {
        CommonUI::Instance->homeButton->SetActive(true);
        CommonUI::Instance->homeIsClose = true;
        CommonUI::Instance->SetCountersSorting(SortingLayer::PopupUI2);
    };
    book->Show();
    CommonUI::Instance->homeButton->SetActive(false);
    CommonUI::Instance->SetCountersSorting(SortingLayer::Default);
}

void CardGet::BtnCardShowFinger() {
    _finger = AddHand(btnCardShow, {-20, -20}, {SortingLayer::PopupUI2, 2}, true);
    // Without a hand the guide is not reported as shown, and no sound plays.
    if (!_finger) return;
    Common::PlaySoundEffect("Main:004");
    GameEvents::TrackGuide(GameEvents::Guide::CardBook, GameEvents::GuideStep::Shown);
}

// Answers an empty reference when the blueprint does not load, so callers have to test the result.
Ref<Node> CardGet::AddHand(Ref<Node> parent, Vec2 fingertip, Sorting sorting, bool mirrored) {
    constexpr float kScale = 100;
    const Ref<Node> hand = GameUtil::InstantiateDump("Blueprints/hand.blueprint", parent);
    if (!hand) return {};
    hand->SetLocalPosition({fingertip, 0});
    // A negative x scale flips the hand: mirrored gives (-100, 100, 100), which leaves its height
    // and depth alone.
    hand->SetLocalScale({mirrored ? -kScale : kScale, kScale, kScale});
    hand->Get<Hand>()->SetHandLayer(sorting.layer, sorting.order);
    return hand;
}

}  // namespace lk
