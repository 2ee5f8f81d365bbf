/*
 * Fills a reusable view from a card record that it keeps by pointer. CardShow resets the view,
 * then sets stars or a name, frames, shade, marks and picture from the record and the wanted look.
 * As a cell of the book, the view looks up the record of its row and queues the fill with
 * LazyLoadingManager, withdrawing the request when the cell is returned or refilled. There a tap
 * on a full card leads through Enlarge to the CardClickShow popup, while one on an unfinished card
 * just makes the cell bounce.
 */
#include "game/progression/cards/card_element.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/input/clicks.h"
#include "game/frame/input/drag_scroll_rect.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/cards/card_click_show.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/cards/illustrated_book.h"
#include "game/progression/rewards.h"

namespace lk {

LK_COMPONENT(CardElement);

namespace {

// Upgrades and helper cards have no stars, and are framed like this many.
constexpr int kStarlessRarity = 4;
constexpr int kCellsInRow = 3;

// Null for a card that was added to the tables after the collection was made. Of a helper card's two records, the
// pearl pool's stands in while the coin pool's is not full.
CardItemData* RecordInBook(const std::string& key) {
    CardItemData* first = CardManager::Instance().GetCard(key);
    if (!first || first->cardType != CARDTYPE::TOOL || first->IsFull()) return first;
    CardItemData* second = CardManager::Instance().GetCard(key, POOLTYPE::HIGH);
    return second ? second : first;
}

}  // namespace

Ref<CardElement> CardElement::Create(Ref<Node> parent) {
    const Ref<Node> view = GameUtil::InstantiateDump("UI/Card/cardget.blueprint", parent);
    return view ? view->Get<CardElement>() : nullptr;
}

void CardElement::Describe(Fields& f) {
    f("starParent", starParent);
    f("frames", frames);
    f("mats", mats);
    f("line", line);
    f("redPoint", redPoint);
    f("pic", pic);
    f("picLoad", picLoad);
    f("question", question);
    f("questionParPos", questionParPos);
    f("describe", describe);
    f("progress", progress);
    f("poolMark", poolMark);
    f("mask", mask);
    f("maskTotal", maskTotal);
}

void CardElement::OnCreate() { starList = starParent->Children(); }

void CardElement::Reset() {
    card = nullptr;
    // Views are reused: a handler left from the former card could run Enlarge while card is null.
    GameUtil::DestroyClickEvent(node);
    for (const Ref<Node> part : {pic, poolMark, redPoint, starParent, describe->node, progress->node})
        part->SetActive(false);
    // The placeholder and the full shade stand for an empty card until CardShow, if it follows,
    // replaces them.
    for (const Ref<Node> part : {picLoad, line, maskTotal}) part->SetActive(true);
    mask->fillAmount = 1;
    SetFramesColor(1);
}

void CardElement::CardShow(CardItemData& record, CardLook look) {
    // Must come before the record is stored, since it clears the pointer that the steps below
    // read.
    Reset();
    card = &record;
    ShowKind();
    ShowProgress(look.showProgress);
    line->SetActive(look.showLine);
    // The red point marks a full card that has not been looked at yet; Enlarge hides it and sets
    // the record's mark.
    redPoint->SetActive(look.showRedPoint && card->IsFull() && !card->isChecked);

    pic->SetLocalScale(card->scaleData());
    // The picture stays hidden behind its placeholder until it has loaded.
    const auto reveal = [this] {
        picLoad->SetActive(false);
        pic->SetActive(true);
    };
    Rewards::ShowPicture(pic, card->iconPath(), card->iconName(), {this, reveal});

    if (look.showPool && card->cardType != CARDTYPE::TOOL) {
        poolMark->SetActive(true);
        Rewards::ShowPicture(poolMark, "UI/Common/commonui", card->poolType == POOLTYPE::HIGH ? "card2" : "card1");
    }
    if (look.showAsQuestion) {
        question->SetActive(true);
        GameUtil::PlayShakeRotateEffect(node, 1.5f, 4, 12, 3);
        PlayQueationPar();
    }
    PBase::SetSceneTouchEnable(true);
}

void CardElement::PlayQueationPar() {
    questionPar = Rewards::PlayEffect("Main/question_idle", questionParPos, {SortingLayer::PopupUI3, 25});
}

void CardElement::ShowKind() {
    const bool hasStars = card->cardType == CARDTYPE::NORMAL;
    starParent->SetActive(hasStars);
    // Switches the surplus stars off as well, because a reused view may still show those of the
    // former card.
    for (int i = 0; i < static_cast<int>(starList.size()); ++i) starList[i]->SetActive(i < card->starLevel);
    describe->node->SetActive(!hasStars);
    describe->SetText(card->name());
    SetFramesColor(hasStars ? card->starLevel : kStarlessRarity);
}

void CardElement::ShowProgress(bool shown) {
    const bool isMissingPieces = shown && !card->IsFull();
    maskTotal->SetActive(isMissingPieces && card->progress <= 0);
    // With 3 of 12 pieces the shade covers 1 - 3/12 = 0.75 of the picture. The cast matters:
    // dividing the integers would give 0 and leave the shade whole.
    mask->fillAmount = isMissingPieces ? 1 - static_cast<float>(card->currentPieces) / card->totalPieces : 0;
    progress->node->SetActive(isMissingPieces && card->cardType != CARDTYPE::TOOL);
    progress->SetText(fmt::format("{}%", card->progress));
}

void CardElement::SetFramesColor(int starLevel) {
    // Entry 0 belongs to one star, so 4 stars take entry 3, and a level of 0 or less counts as 1.
    // A level beyond the list, or a rarity with fewer pictures than there are frames, makes at()
    // throw.
    const Rarity& rarity = mats.at(std::max(starLevel, 1) - 1);
    for (size_t i = 0; i < frames.size(); ++i) frames[i]->sprite = rarity.at(i);
}

// Needs a view that CardShow has filled, as it writes to the record. The mark goes from the record
// too, which outlasts this view.
void CardElement::StopInviting() {
    Rewards::Dismiss(questionPar);
    Rewards::Dismiss(finger);
    GameUtil::DestroyClickEvent(node);
    card->isShowAsQuestion = false;
}

void CardElement::ScrollCellRefresh(int index) {
    // A fill may still be queued for the row that the cell showed before; left there, it would
    // later draw the wrong card over the new one.
    ScrollCellReturn();
    // At the first fill: drags that start on the cell scroll the book.
    if (!dragScroll) {
        illustratedBook = node->GetInParents<IllustratedBook>();
        dragScroll = node->Add<DragSpoolList>();
        if (illustratedBook) dragScroll->SetScrollRect(illustratedBook->node->GetInChildren<RecyclingList>());
    }
    const auto& rows = CardConfigByte::Rows();
    CardItemData* record = RecordInBook(rows.begin()[index].itemKey);
    // The queued show resets the cell; a row without a record leaves it empty.
    if (!record) return Reset();
    // With 9 rows in the table, the cells 6, 7 and 8 are the last row and go without their line.
    const bool isInLastRow = index >= static_cast<int>(rows.size()) - kCellsInRow;
    // The fill runs later, so it holds copies of the record's pointer and of the flag instead of
    // references to these locals.
    mLoadingRequest =
        LazyLoadingManager::Instance().RegisterRequest({this, [=, this] { ShowAsCell(*record, isInLastRow); }});
}

void CardElement::ScrollCellReturn() { LazyLoadingManager::Instance().UnRegisterRequest(mLoadingRequest); }

void CardElement::ShowAsCell(CardItemData& record, bool isInLastRow) {
    CardShow(record, {.showLine = !isInLastRow, .showRedPoint = true, .showPool = true});
    if (record.IsFull()) return SetItemClick(&IllustratedBook::SendCheckCardEvent);
    const auto bounce = [this] { GameUtil::PlayQAction(node, 1.05f, 0.4f, false); };
    GameUtil::AddClickEvent(node, {this, bounce}, "Common:004", 0);
}

void CardElement::SetItemClick(Callback<const std::string&> action) {
    GameUtil::AddClickEvent(node, {this, [this, action] { Enlarge(action); }}, "Common:023", 0);
}

void CardElement::Enlarge(const Callback<const std::string&>& action) {
    // Keeps a second tap from reaching the popup while one is already open.
    if (PopupWindowFactory::IsOpen("CardClickShow")) return;
    redPoint->SetActive(false);
    CardManager::Instance().SetDataChecked(card->key, true);
    if (const auto popup = PopupWindowFactory::Open<CardClickShow>()) popup->ShowItem(*card);
    // Runs even when the popup could not be opened, since the card has been marked as looked at by
    // then.
    action(card->key);
}

}  // namespace lk
