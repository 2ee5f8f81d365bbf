// The view of one card, wherever it is shown: in a draw, as a cell of the card book, or enlarged.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/recycling_list.h"
#include "game/frame/page/lazy_loading_manager.h"
#include "game/progression/cards/card_item_data.h"

namespace lk {

class DragSpoolList;
class IllustratedBook;
class Image;
class Label;

// The defaults are those of a card that has just been drawn.
struct CardLook {
    bool showLine = false;
    bool showRedPoint = false;
    // The shade over the part of the picture that is still to be collected, and the percentage.
    bool showProgress = true;
    bool showAsQuestion = false;
    bool showPool = false;
};

class CardElement : public Component, public ListCell {
public:
    // Empty when its blueprint does not load.
    static Ref<CardElement> Create(Ref<Node> parent);

    // And turns input on.
    void CardShow(CardItemData& record, CardLook look = {});
    // Back to the look of an empty card, without a tap handler.
    void Reset();
    // The frames of a card of that many stars.
    void SetFramesColor(int starLevel);
    // The sparkles of a face-down card.
    void PlayQueationPar();
    // A tap enlarges the card, marks it looked at, and then tells `action` its key.
    void SetItemClick(Callback<const std::string&> action);

    // A face-down card
    bool IsFaceDown() const { return question->IsActiveSelf(); }
    // It has been tapped: its sparkles, its hand and its tap handler go.
    void StopInviting();
    void TurnFaceUp() { question->SetActive(false); }
    Ref<Node> finger;

    // As a cell of the card book
    void ScrollCellRefresh(int index) override;
    void ScrollCellReturn() override;

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    // The pictures of one star level, one for each of `frames`.
    using Rarity = std::vector<Asset<Sprite>>;

    void ShowKind();
    void ShowProgress(bool shown);
    void ShowAsCell(CardItemData& record, bool isInLastRow);
    void Enlarge(const Callback<const std::string&>& action);

    // Its children are the stars, which are also listed, from the first.
    Ref<Node> starParent;
    std::vector<Ref<Node>> starList;
    std::vector<Ref<Image>> frames;
    std::vector<Rarity> mats;
    Ref<Node> line, redPoint;
    // The picture, and what stands in for it while it loads.
    Ref<Node> pic, picLoad;
    Ref<Node> question, questionParPos;
    Ref<Label> describe, progress;
    Ref<Node> poolMark;
    Ref<Image> mask;
    // Covers a card without any piece.
    Ref<Node> maskTotal;

    CardItemData* card = nullptr;
    Ref<Node> questionPar;

    // As a cell of the card book: the book, found at the first fill; what passes the drags that start on the cell on
    // to the book's list; and the fill queued meanwhile.
    Ref<IllustratedBook> illustratedBook;
    Ref<DragSpoolList> dragScroll;
    LazyLoadingManager::Request mLoadingRequest;
};

}  // namespace lk
