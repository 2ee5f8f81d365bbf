/*
 * Runs the dress-up page from its opening to its exit. The girl is made before the picker, because
 * the picker is told at once which icons she wears. A tap on a cell, or a drop inside the allowed
 * rectangle, leads to ChangeDressUp, which records the choice, plays an effect and hands the item
 * to the model; a background effect stays with the page instead. Touches on the girl herself turn
 * her or make her answer. Finish saves, counts the stars and leaves after a pause, while
 * OnHomeYesClick leaves at once.
 */
#include "game/dressup/p002.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/animation_curve_asset.h"
#include "game/dressup/model.h"
#include "game/dressup/picker/scroll_base_layer2.h"
#include "game/dressup/picker/scroll_item_util2.h"
#include "game/dressup/popups/dress_end_tip.h"
#include "game/dressup/popups/model_transform_panel.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/outfit.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/rewards.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(P002);

using namespace DressCategory;

namespace {

const ScrollBaseLayer2::Keys kCategories{kLongHair, kHair,  kDress, kFace, kHat,     kEarring,
                                         kNeckdeco, kWaist, kShoes, kSkin, kParticle};
// What she answers to one tap after another.

constexpr const char* kGuideShownKey = "IsFirstDress";
constexpr float kGuideScale = 1.3f;
constexpr float kBackgroundDepth = 15;
// Degrees for each screen point of a drag, and of the flick that ends it.
constexpr float kDragTurn = 0.5f, kFlickTurn = 10;
// The last two both run from the same moment in Finish: the result opens after 3 seconds and the
// page is left after 5, so the result has about 2 seconds on the screen.
constexpr float kPickerSeconds = 2, kResultSeconds = 3, kLeaveSeconds = 5;
// This page's number in the event "levelEnd".
constexpr int kAnalyticsPage = 2;

Ref<Node> PlayEffect(std::string_view name, Ref<Node> anchor, SortingLayer layer = SortingLayer::Default) {
    return Rewards::PlayEffect(fmt::format("P002_Dress/{}", name), anchor, {layer, 0});
}

std::string WearEffectName(const std::string& category, int number) {
    if (category == kNeckdeco) return number == 1 || number == 4 || number == 7 ? "tail" : "wings";
    return ScrollCategoryConfigByte::At(category).ParticleValue;
}

// How she admires what she has just put on.
std::optional<AnimationName> WearAnimation(std::string_view category) {
    if (category == kDress || category == kSkin) return AnimationName::anidress;
    if (IsHair(category) || category == kHat) return AnimationName::anihair;
    if (category == kNeckdeco || category == kShoes || category == kWaist) return AnimationName::anideco;
    return std::nullopt;
}

// The category's earlier key is cleared first, so that a change of mind leaves one entry, the
// latest.
void RecordChoice(const std::string& category, int index) {
    FKUtils::ClearItemKeyByCategory(category);
    FKUtils::AddSelectedItemsToList(DressKey(category, index));
}

void ShowResult(int stars) {
    if (const auto tip = PopupWindowFactory::Open<DressEndTip>()) tip->ShowStarNum(stars, P002::BonusRatio(stars));
}

// The outcome follows the play time in the event: 1 and the stars from Finish, a lone 0 from the
// home button.
void GoHome(const auto&... outcome) {
    FKUtils::Instance()->EndMiniGame();
    FerrowickHelper::Instance()->Track("levelEnd", kAnalyticsPage, FKUtils::Instance()->playminigametime(), outcome...);
    LoadingScene::GotoScene(PageNumber::P000);
}

}  // namespace

void P002::Describe(Fields& f) {
    PBase::Describe(f);
    f("obj", obj);
    f("sceneModel", sceneModel);
    f("touchArea", touchArea);
    f("ParticlePos", ParticlePos);
    f("gameViewParPos", gameViewParPos);
    f("modelPosList", modelPosList);
    f("bg", bg);
}

void P002::SuperAwake() {
    PBase::SuperAwake();
    GameUtil::changeDynamicSprite(bg, "UI/P002_Dress/UI", "huanzhuang2");
    FKUtils::Instance()->StartMiniGame(GetPageName(GetPageNum()));
    CreateGirl();
    CreatePicker();
    if (ModelTransformPanel::CountVisit()) ModelTransformPanel::Offer();
    CardManager::Instance().CardGetCloseBeginCallback.Add(this, &P002::SetClick);
    CardManager::Instance().TransformPanelOnDressChanged.Add(this, &P002::TransformCallback);
}

void P002::CreateGirl() {
    model = GameUtil::CreateShopkeeper(sceneModel, Model::ModelDefaultState::Dressed, false);
    model->isPlayVoice = true;
    model->loadOverCallBack = {this, &P002::RevealGirl};
    Start(KeepTouchAreaOnHer());
    // The touch down stores the point that Turn measures from, so the first move of a drag counts
    // from where the finger landed and not from the end of the drag before.
    GameUtil::AddTouchEventX(touchArea, {.TouchDown = {this, &P002::OnGirlDown},
                                         .DragMove = {this, [this](Vec3 point, Ref<Node>) { Turn(point, kDragTurn); }},
                                         .TouchUp = {this, &P002::OnGirlUp}});
}

// Her taps and drags are those on a box around her, half as wide as she is tall: the part of the screen that it
// covers, seen from the page's camera. It turns with her.
Routine P002::KeepTouchAreaOnHer() {
    for (;;) {
        FitTouchArea();
        co_await NextFrame();
    }
}

// Projects the eight corners of the box and takes the smallest upright rectangle around them, in
// the coordinates of the touch area's parent. Without a camera that sees her layer, or one for the
// interface, the area stays as it was.
void P002::FitTouchArea() {
    constexpr Vec3 kBoxCentre{0, 0.55f, 0}, kBoxHalf{0.25f, 0.5f, 0.25f};
    const Ref<Node> interface = touchArea->Parent();
    const auto sees = [layer = model->node->layer](Ref<Camera> camera) { return camera->layers.Has(layer); };
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const auto room = std::ranges::find_if(cameras, sees);
    const Ref<Camera> ui = CameraOf(*interface);
    if (room == cameras.end() || !ui) return;

    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Three bits choose the three signs: corner 5, binary 101, is (1, -1, 1), which puts the
        // point at (0.25, 0.05, 0.25) in her own space.
        const Vec3 toCorner = kBoxHalf * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 onScreen = (*room)->WorldToScreen(model->node->ToWorld(kBoxCentre + toCorner));
        if (const std::optional<Vec2> local = ScreenToLocal(*interface, Vec2(onScreen), *ui)) {
            low = glm::min(low, *local);
            high = glm::max(high, *local);
        }
    }
    touchArea->SetLocalPosition({(low + high) / 2.0f, 0});
    touchArea->SetSize(high - low);
}

// The model calls this through loadOverCallBack, so the background makes way once her clothes have
// been loaded, and she is not seen half dressed.
void P002::RevealGirl() {
    GameUtil::SetLocalPositionZ(bg, kBackgroundDepth);
    PlayEffect("npc_show", ParticlePos);
    Common::PlaySoundEffect("Common:018");
}

void P002::CreatePicker() {
    const Ref<Node> picker = GameUtil::InstantiateDump(ScrollBaseLayer2::kBlueprint, GameUI);
    if (picker) m_scroll = picker->Get<ScrollBaseLayer2>();
    if (!m_scroll) return;
    // The order matters: InitCategoryIcons reads the lists of unseen items that JudgeHasNew fills,
    // and sets up the records that SetSelectedIcons then refreshes.
    m_scroll->JudgeHasNew(kCategories);
    m_scroll->InitCategoryIcons(static_cast<int>(kCategories.size()), kCategories);
    m_scroll->OnItemCustomClick = {this, &P002::OnItemCustomClick};
    m_scroll->OnItemCustomEnd = {this, &P002::OnItemCustomEnd};
    m_scroll->SetSelectedIcons(model->GetIconDataMap());
}

// Takes the home button back from the card draw.
void P002::SetClick() {
    const auto click = [this](bool closesPopup) {
        // A click that closes a popup must not count as a wish to go home as well.
        if (!closesPopup) OnClickHome();
    };
    CommonUI::Instance->SceneHomeBtnClickCallback = {this, click};
}

void P002::TransformCallback(const TransformChangeDressData& data) {
    // The picker's marks wait for the model's callback and are then read from the model, so that
    // they show what she wears in the end. The choices are recorded right away.
    model->ChangeDataMap(data.map, data.changeColorIndex, data.iconMap,
                         {this, [this] { m_scroll->SetSelectedIcons(model->GetIconDataMap()); }});
    for (const auto& [category, index] : data.iconMap) RecordChoice(category, index);
}

void P002::OnFinishLoading() {
    PBase::OnFinishLoading();
    const Ref<Node> motes =
        GameUtil::PlayParticleFromResourceNew("Particles/Partical_Blueprint/Common/bgcommon.blueprint", ParticlePos,
                                              {0, 0, 900}, 1, SortingLayer::Default, 0);
    if (motes) motes->SetLocalScale({100, 500, 1});
    Start(OpenPicker());
    CommonUI::Instance->SetNextClickCallback({this, [this] { Start(Finish()); }});
}

// She has the page to herself for a moment. Then the tray slides in, its tabs run to their end and back to show that
// there are more, and the dresses open; a first visit then shows how to dress her.
Routine P002::OpenPicker() {
    co_await Seconds(kPickerSeconds);
    // Show returns the length of its slide, 0.6 seconds, which the demo waits out before its own
    // run there and back. The total of 1.6 seconds is awaited, so the tab is clicked with the bar
    // at its start again.
    co_await Seconds(m_scroll->PlayCategoryScrollRectDemoAction(m_scroll->Show(true, 0, true)));
    m_scroll->ClickedCategoryByKey(kDress);
    co_await Seconds(2.2f);
    if (DataManager::GetInstance().ContainsGlobleData(kGuideShownKey)) co_return;
    co_await ShowGuide();
}

Routine P002::ShowGuide() {
    // OpenPicker asks whether the key exists and not what it holds, so even false counts as shown.
    // It is stored before the guide is made, so leaving the page early does not bring the guide
    // back.
    DataManager::GetInstance().SaveGlobleData(kGuideShownKey, false);
    const Ref<Node> guide =
        GameUtil::InstantiateDump("UI/P002_Dress/UI/Guide.blueprint", m_scroll->m_uiLayer->Parent());
    if (!guide) co_return;
    guide->SetLocalPosition({0, 440, 0});
    guide->SetLocalScale(0.1f);

    const auto ease = ResourcesManager::LoadPromise<AnimationCurveAsset>("AnimationCurves/LocalGuide");
    co_await ease;
    if (ease.Value()) co_await Tweens::Scale(guide, kGuideScale, 0.7f).SetEase((*ease.Value())->curve);
    co_await Seconds(3);
    GameUtil::HideBubble(guide, Vec3(kGuideScale), {guide, &Node::Destroy});
}

void P002::OnItemCustomClick(Ref<ScrollItemUtil2> cell) {
    ChangeDressUp(cell->m_data.category, cell->m_data.index, cell);
}

void P002::OnItemCustomEnd(Ref<ScrollItemUtil2> cell) {
    const ItemData item = cell->m_data;
    if (item.index == 0 || item.isClick) return;
    const Vec3 drop = m_scroll->cloneItemPos, max = modelPosList.at(0)->Position(),
               min = modelPosList.at(1)->Position();
    if (drop.x <= min.x || drop.x >= max.x || drop.y <= min.y || drop.y >= max.y) return;

    m_scroll->SetItemIsSelected(item.itemKey);
    ChangeDressUp(item.category, item.index, cell);
}

void P002::ChangeDressUp(const std::string& category, int index, Ref<ScrollItemUtil2>) {
    // A refusal comes before anything is recorded, so it leaves both the outfit and the report as
    // they were.
    if (!QVNative::CanClick("ItemIconP001", 0.5f)) return;
    RecordChoice(category, index);

    const std::string key = DressKey(category, index);
    if (index > 0) {
        CommonUI::Instance->ShowNextButton();
        GameUtil::AddChildObj(m_scroll->nextBtnPos, CommonUI::Instance->nextButton);
    }
    if (category == kParticle) return ChangeBackgroundEffect(index);
    // Index 0 takes something off. It has no row to read a model number from, so no effect plays,
    // but the model still gets the key.
    if (index > 0) PlayParticle(category, ScrollItemsConfigByte::At(key).ModelNumber());
    model->LoadDressWithKey(key);
}

// The special cell takes the background away, its stars and its report with it: else a removed background would still
// count into the bonus and be reported as used.
void P002::ChangeBackgroundEffect(int index) {
    particleIndex = index;
    particleStar = index > 0 ? ScrollItemsConfigByte::At(DressKey(kParticle, index)).StarLevel : 0;
    if (particleObj) particleObj->Destroy();
    if (index == 0) return;
    const std::string path = GameUtil::GetDressItemPathWithKey(DressKey(kParticle, index));
    particleObj = GameUtil::PlayParticleFromResourceNew(path, gameViewParPos, {}, false);
}

void P002::PlayParticle(const std::string& category, int number) {
    Common::PlaySoundEffect("Common:041");
    const std::string effect = WearEffectName(category, number);
    if (category == kEarring) {
        // Earrings play their effect twice, and each sparkle is moved onto the ear itself. Where
        // the model has no node for an ear, the sparkle stays at its mark.
        const auto sparkleAt = [&](std::string_view mark, Ref<Node> ear) {
            const Ref<Node> sparkle = PlayEffect(effect, ParticlePos->Find(mark));
            if (sparkle && ear) sparkle->SetPosition(ear->Position());
        };
        sparkleAt("earringl_pos", model->earringLPos);
        sparkleAt("earringr_pos", model->earringRPos);
    } else {
        PlayEffect(effect, ParticlePos->Find(effect + "_pos"));
    }
    if (const auto animation = WearAnimation(category)) model->PlayAnimation(*animation);
}

// Two copies of one point: dragPositionX moves along with the drag, while clickPos stays, so that
// OnGirlUp can tell a tap from a drag.
void P002::OnGirlDown(Vec3 point, Ref<Node>) {
    dragPositionX = point.x;
    clickPos = point;
}

void P002::OnGirlUp(Vec3 point, Ref<Node>) {
    // Points since the last move count twenty times as much here as in a drag: 3 points give 30
    // degrees. For a tap that distance is about 0, so she does not turn.
    Turn(point, kFlickTurn);
    if (glm::distance(point, clickPos) >= 0.01f) return;
    // The counter runs on and the remainder picks the answer, so the fifth tap begins the round
    // again.
    const AnimationName answer = aniList[aniPlayOrder++ % aniList.size()];
    model->PlayAnimation(answer, false, {model, [girl = model] { girl->aniTime = 0; }});
}

// Measures from the previous point and stores the new one in the same step. The cast drops
// fractions: at 0.5 degrees a point, 5 points add 2.
void P002::Turn(Vec3 point, float degreesPerPoint) {
    rotateIndex += static_cast<int>((point.x - std::exchange(dragPositionX, point.x)) * degreesPerPoint);
    obj->SetLocalRotation(Euler(0, static_cast<float>(-rotateIndex), 0));
}

Routine P002::Finish() {
    GameEvents::TrackClickButton(GameEvents::Button::DressNext);
    // Saved before the effects and the wait, so that the outfit is kept even if the game is closed
    // while the result is showing.
    model->SaveDataToFile();
    rotateIndex = 0;
    obj->SetLocalRotation(Euler(0, 0, 0));
    Common::PlaySoundEffect("Common:013");
    PlayEffect("p001_finish", ParticlePos, SortingLayer::PopupUI1);

    m_scroll->Hide(true, true, 0, true);
    const Ref<CommonUI> hud = CommonUI::Instance;
    // With both buttons gone, the player cannot finish a second time or go home during the pause
    // before GoHome.
    hud->HideNextButton();
    hud->homeButton->SetActive(false);
    hud->SetPearlActive(false);
    hud->SetCoinActive(false);

    AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kOutfitFinished);
    const int stars = CalculateStars();
    model->PlayAnimation(AnimationName::anidress, false, {}, 0, true);
    FKUtils::TrackUseItem(WornItems());

    co_await Seconds(kLeaveSeconds);
    GoHome(1, stars);
}

// The background effect counts as worn.
std::vector<std::string> P002::WornItems() const {
    std::vector<std::string> keys;
    for (const auto& [category, index] : model->GetIconDataMap()) {
        if (index > 0) keys.push_back(DressKey(category, index));
    }
    if (particleIndex > 0) keys.push_back(DressKey(kParticle, particleIndex));
    return keys;
}

// Also stores the bonus, and shows both a little later.
int P002::CalculateStars() {
    // The background effect is not in the model's map, so its stars are the starting value. Index
    // 0 and keys without a row add nothing: a background of 2 with items of 3 and 4 makes 9.
    int stars = particleStar;
    for (const auto& [category, index] : model->GetIconDataMap()) {
        const ScrollItemsConfig* item = index > 0 ? ScrollItemsConfigByte::Tem(DressKey(category, index)) : nullptr;
        if (item) stars += item->StarLevel;
    }
    PrefStoreEx::SetFloat(PrefKeys::kDressEndBuffRatio, BonusRatio(stars));
    After(kResultSeconds, {this, [stars] { ShowResult(stars); }});
    return stars;
}

// Three equal steps: 1 to 16 stars give 0.05, 17 to 32 give 0.1 and 33 to 48 give the best ratio.
// Counts outside 1 to 48 give 0.
float P002::BonusRatio(int stars) {
    if (stars <= 0 || stars > 48) return 0;
    return stars <= 16 ? 0.05f : stars <= 32 ? 0.1f : kBestBonusRatio;
}

void P002::OnHomeYesClick() { GoHome(0); }

}  // namespace lk
