// The popup in which cards are drawn. Its pools and its way to the card book are in card_get.cpp; dealing, turning and
// collecting the drawn cards in card_get_result.cpp.
#pragma once

#include "game/frame/popups/popup_window_base.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

class CardElement;
class CardGetItem;

class CardGet : public PopupWindowBase {
public:
    // Set before showing: it opens on the pool that holds this card.
    std::string enterKey;

    // Makes the panel of that pool, with its draw actions.
    void SetCardGetItem(POOLTYPE pool, Vec3 position);
    // The card of a single draw, and the ten of a ten draw; then each face-down card waits to be turned.
    Routine SetCardShow(CardItemData* card);
    Routine SetCardShowCoroutine(Cards cards, POOLTYPE pool);
    Routine PlayFlipAnimation(Ref<CardElement> view);
    // Once no card is face down, the result closes.
    void checkAllAskClicked();
    // Sends the shown cards into the card book after the delay.
    Routine CloseCards(float scale, float delay);
    void BtnCardShowFinger();

    // The name of the draw popup's analytics event.
    static constexpr const char* lotteryDataEvent = "lottery";

    // The hand and the sparkles that invite a tap.
    void ShowInvitations(bool shown);
    // The hand on the card-book button, when there is one.
    void SetFinger(bool shown);
    // Closes the result after that many seconds, its cards shrinking to that scale on their way into the card book.
    void BindMask(float scale, float seconds);
    // A paid draw starts: pool 1 for coins or 2 for pearls, num 1 for one card or 2 for ten.
    void SendLotteryEvent(int pool, int num);
    // Not while it closes or the pools slide: what was paid for then could never be dealt.
    bool IsReadyToDraw() const { return State() == WindowState::ShowComplete && mSwitching.IsDone(); }

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;
    void OnBeginHide() override;
    void OnHideComplete() override;

    Routine SwitchPool(POOLTYPE pool);
    void ShowArrowFrom(POOLTYPE pool);
    void OpenBook();
    static Ref<Node> AddHand(Ref<Node> parent, Vec2 fingertip, Sorting sorting, bool mirrored);

    void OpenResult(bool isTen);
    void SetResultParticle(std::string_view effect, Ref<Node> anchor);
    Ref<CardElement> AddCardView(Ref<Node> parent);
    void DealFaceDown(Ref<CardElement> view, int slot);
    Routine TurnOver(Ref<CardElement> view);
    Routine SendToBook(Ref<Node> view, float scale);

    Ref<Node> itemParent, posLeft, posRight;
    Ref<Node> btnLeft, btnRight, btnCardShow;
    Ref<Node> result, resultMask, resultTitle, resultTitleTen;
    Ref<Node> oneCardShow;
    std::vector<Ref<Node>> tenCardShowList;
    Ref<Node> show_getcardPos, show_tencardPos, get_newitemPos;
    // Above the other cards, for the one that turns over.
    Ref<Node> showPos;

    // Always hidden: the HUD's home button closes the popup.
    Ref<Node> close;
    // The coin pool's panel and the pearl pool's, while they are there.
    Ref<CardGetItem> _generalItem, _highItem;
    RoutineHandle mSwitching, mClosingCards;
    std::vector<Ref<CardElement>> _cardItems;
    // Of the present result, on their way to the card book or in it.
    int mSentCards = 0;
    Ref<Node> _showParticle;
    // The hand on the card book's button.
    Ref<Node> _finger;
};

}  // namespace lk
