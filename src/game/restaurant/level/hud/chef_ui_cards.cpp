/*
 * Runs the helper cards of the HUD: ties a PropCardType to its button, icon, count and tip, and
 * handles a tap on it. CardOf is the lookup behind the wiring, the flight and the tips, while
 * stock is read from CardManager each time it is needed. WireCards has to run before
 * RefreshPropsText, which reads the labels stored there. A tap ends in OnClickProp, which asks the
 * OnClick callback to play the card and spends one only if that succeeds.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/cards/card_manager.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/hud/floating_notes.h"
#include "game/restaurant/level/level_report.h"

namespace lk {

namespace {

using enum PropCardType;
constexpr std::array kAllCards{MustVIP, NoFail, ResetPatience, FastFinish};

int StockOf(PropCardType card) { return CardManager::Instance().GetToolCardNum(EnumName(card)); }

// The array is indexed by the enum's value, so its entries must stay in the order of PropCardType;
// a value past the end throws.
GameEvents::Button ButtonEventOf(PropCardType card) {
    using enum GameEvents::Button;
    return std::array{MustVIPCard, NoFailCard, ResetPatienceCard, FastFinishCard}.at(static_cast<size_t>(card));
}

}  // namespace

ChefUI::HelperCard ChefUI::CardOf(PropCardType card) const {
    switch (card) {
        case MustVIP: return {CallVIP, CallVIPImage, CallVIPNum, callVIP_tip};
        case NoFail: return {Burnt, BurntImage, BurntNum, burnt_tip};
        case ResetPatience: return {Sufferance, SufferanceImage, SufferanceNum, sufferance_tip};
        case FastFinish: return {Fast, FastImage, FastNum, fast_tip};
    }
    throw std::out_of_range("no such helper card");
}

void ChefUI::WireCards() {
    for (const PropCardType card : kAllCards) {
        const HelperCard wired = CardOf(card);
        PropsList.emplace(EnumName(card), wired.button->node);
        mPropsText.emplace(card, wired.count);
        wired.button->onClick.Add(this, [this, card] { OnClickProp(card); });
    }
}

Ref<Node> ChefUI::GetCardButton(PropCardType card) const { return CardOf(card).button->node; }

void ChefUI::ShowNewGuidePropsTool(bool isNewGuide) {
    SetPropsVisible(true);
    // During the tutorial NoFail is the only card left showing; otherwise all four are.
    for (const PropCardType card : kAllCards) GetCardButton(card)->SetActive(card == NoFail || !isNewGuide);
}

void ChefUI::RefreshPropsText() {
    for (const PropCardType card : kAllCards) {
        const Ref<Node> button = GetCardButton(card);
        const int stock = StockOf(card);
        mPropsText.at(card)->SetText(std::to_string(stock));
        if (stock > 0) {
            GameUtil::PlayBreathAction(button, 1.04f);
        } else {
            GameUtil::StopBreathAction(button);
            // The pulse may be stopped part way, so the scale is set back to 1 here.
            button->SetLocalScale(1);
        }
    }
}

void ChefUI::SetMustVipBtnEnable(bool enable) {
    // With no stock the button stays tappable even when `enable` is false, so that a tap still
    // reaches OnClickProp and shows the card's tip.
    CardOf(MustVIP).button->interactable = enable || StockOf(MustVIP) <= 0;
}

void ChefUI::OnClickProp(PropCardType card) {
    Common::PlaySoundEffect("Common:button");
    GameEvents::TrackClickButton(ButtonEventOf(card));
    GameUtil::PlayQAction(GetCardButton(card));
    if (StockOf(card) <= 0) return ShowPropsTip(card);

    if (card == NoFail) OnClickNoFailCallback();
    // With 3 in stock, a card that OnClick refuses leaves 3 and one that it plays leaves 2.
    if (!OnClick || !OnClick(card)) return;
    ReportCardUse(card);
    CardManager::Instance().ReduceToolCard(EnumName(card), 1);
    RefreshPropsText();
}

void ChefUI::FlyPropsToDestination(PropCardType card, Vec3 to, Action onLanded) {
    constexpr float kFlightSeconds = 0.4f;
    const Ref<Node> icon = CardOf(card).image;
    const Ref<Node> flyer = GameUtil::CloneToNode(icon, node);
    // The icon fills its card; away from the card it would fill the whole HUD.
    flyer->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    flyer->SetSize(icon->Size());
    // The flyer hangs under the HUD node, so the ratio of world scales keeps the icon's size: 0.5
    // under a HUD at 0.25 gives a local scale of 2.
    flyer->SetLocalScale(icon->WorldScale() / node->WorldScale());
    flyer->SetPosition(icon->Position());

    const auto land = [this, flyer, onLanded] {
        constexpr std::string_view kSparkle = "Particles/Partical_Blueprint/Common/click01.blueprint";
        if (GameUtil::PlayParticleFromResourceNew(kSparkle, node, flyer->LocalPosition()))
            Common::PlaySoundEffect("Common:041");
        // Runs whether or not the particle could be shown, because the card's effect may hang on
        // it.
        onLanded();
        flyer->Destroy();
    };
    Tweens::Move(flyer, to, kFlightSeconds).OnComplete({this, land}).SetTarget(flyer);
}

void ChefUI::ShowVipTip() { ReplaceFadingTip(CloneProps, vip_tip, 50); }

void ChefUI::ShowPropsTip(PropCardType card) { ReplaceFadingTip(CloneProps, CardOf(card).tip, 30); }

}  // namespace lk
