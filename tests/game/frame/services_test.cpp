/*
 * Checks the game's helper services through their public calls: saved state, ads, play-time
 * tracking, animation, sound, effects, sorting and blueprint loading. Most tests run on the
 * FrameServices fixture, set up a small scene or record, move time on by hand with Tick, Step or
 * clock.Skip, and then compare what was stored, sent or left on the node. Callbacks are followed
 * through numbered marks that land in one list, so a single comparison proves both which actions
 * ran and in what order. Much of the state under test sits behind static calls and singletons, so
 * several tests put back or forget what they changed before they end. An ASSERT guards a result
 * that later lines dereference or rely on; the other checks are EXPECTs and let the test go on.
 */
#include <nlohmann/json.hpp>

#include "assets/manifest/resources_manifest.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/ads/ad_util.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/animation/animator_controller.h"
#include "game/frame/animation/animator_over_call_mgr.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/frame_test.h"
#include "game/frame/layout/switch_object_by_language.h"
#include "game/frame/page/lazy_loading_manager.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/sound/sound_3d.h"
#include "game/frame/sound/sound_gather_info_config.h"
#include "game/frame/state/data_manager.h"
#include "game/frame/state/data_manager_shortcuts.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/state/vn_data_manager.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/device.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/outfit.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {
namespace {

using testing::ElementsAre;

// Adds numbered callbacks to the base fixture. A test hands Note(1), Note(2) and so on to the
// calls it examines and then compares the list, so a callback that is dropped, repeated or out of
// order shows up as a wrong sequence.
class FrameServices : public FrameTest {
protected:
    // The action has no owner, so it is not tied to the life of a node. It captures the fixture
    // itself, and must therefore not be run after the test has ended.
    Action Note(int mark) {
        return {kNoOwner, [this, mark] { notes.push_back(mark); }};
    }

    // Marks in the order in which their actions ran. GoogleTest builds a new fixture object for
    // each test, so the list starts empty.
    std::vector<int> notes;
};

TEST_F(FrameServices, ItemsKeepTheirPartsAndMarks) {
    using namespace VNGameManagerTessel;
    // The same part is handed in three times and still moves the count on: 1_3, then 2_3, then
    // "get" at the third of three. It is the calls that are counted, not distinct parts.
    for (const char* progress : {"1_3", "2_3", "get"}) EXPECT_EQ(SetItemGettedPart("hat_1", "1_3"), progress);
    EXPECT_EQ(Prefs::GetInt("hat_1_IsGetted"), 1);
    // A part without the "_total" half throws, and the next check shows that nothing was recorded
    // for hat_2 before the throw.
    EXPECT_ANY_THROW(SetItemGettedPart("hat_2", "1"));
    EXPECT_EQ(GetItemGettedPart("hat_2"), "");
    // An empty item name counts as already owned.
    EXPECT_TRUE(isItemGetted(""));

    // The repeated "a" is stored once, so three calls leave two names, joined by "#" in the order
    // they first came.
    for (const char* item : {"a", "a", "b"}) SetItemPlayedParticles(item);
    EXPECT_EQ(Prefs::GetString("played_particles_items"), "a#b");

    // PrefStoreEx keeps its own copy of the values. Wiping Prefs does not touch that copy, and
    // Save writes it out again, which is why the flag is back afterwards.
    Prefs::DeleteAll();
    PrefStoreEx::Save();
    EXPECT_EQ(Prefs::GetInt("hat_1_IsGetted"), 1);
}

TEST_F(FrameServices, SceneDataGoesWithItsScene) {
    DataManager& data = DataManager::GetInstance();
    ASSERT_TRUE(Scenes::Load("Loading"));
    data.SaveSceneData("scene", 1);
    data.SaveGlobleData("run", 2);
    // Loading the same scene again proves that scene data belongs to one stay in the scene and not
    // to the scene's name: the entry is gone although "Loading" is open once more.
    Scenes::Unload("Loading");
    ASSERT_TRUE(Scenes::Load("Loading"));
    EXPECT_FALSE(data.ContainsSceneData("scene"));
    EXPECT_TRUE(data.ContainsGlobleData("run"));
}

TEST_F(FrameServices, RunAndSceneDataAreRemovedAndClearedApart) {
    DataManager& data = DataManager::GetInstance();
    // Exists is asked before the Load below, so it tells whether a scene of that name can be
    // loaded, not whether it is open.
    EXPECT_TRUE(Scenes::Exists("Loading"));
    EXPECT_FALSE(Scenes::Exists("Cellar"));
    ASSERT_TRUE(Scenes::Load("Loading"));
    // Both stores get the same keys with different values, 1 and 2. Removing "a" from one and "b"
    // from the other must then leave 1 under "b" and 2 under "a"; a shared map could not give that
    // result.
    for (const char* key : {"a", "b"}) {
        data.SaveGlobleData(key, 1);
        data.SaveSceneData(key, 2);
    }
    data.RemoveGlobleData("a");
    data.RemoveSceneData("b");
    // A missing key gives an empty std::any, so has_value must be asked before a cast, which would
    // throw on it.
    EXPECT_FALSE(data.GetGlobleData("a").has_value());
    EXPECT_EQ(std::any_cast<int>(data.GetGlobleData("b")), 1);
    EXPECT_EQ(std::any_cast<int>(data.GetSceneData("a")), 2);
    EXPECT_FALSE(data.GetSceneData("b").has_value());
    data.ClearSceneData();
    EXPECT_FALSE(data.ContainsSceneData("a"));
    EXPECT_TRUE(data.ContainsGlobleData("b"));
    data.ClearGlobleData();
    EXPECT_FALSE(data.ContainsGlobleData("b"));
}

TEST_F(FrameServices, APlacementIsSavedOnceAndKeptUntilDeleted) {
    using namespace DataManagerShortcuts;
    ASSERT_TRUE(Scenes::Load("Loading"));
    const Ref<Node> node = Node::Create("lantern");
    // Position, scale and rotation get values that differ from the defaults and from each other,
    // so a getter that read the wrong record would be noticed. The node has no parent, which makes
    // its local and world values equal and lets both kinds be checked against the same numbers.
    node->SetLocalPosition({1, 2, 3});
    node->SetLocalScale(2);
    node->SetLocalRotation(Euler(0, 90, 0));
    SaveUserData(node, "note", 5);
    EXPECT_TRUE(ContainsUserData(node, "note"));
    RemoveUserData(node, "note");
    EXPECT_FALSE(ContainsUserData(node, "note"));

    // The save, contains and remove calls of one property. The three must belong together in each
    // row, because the loops below judge a save by the contains call beside it.
    struct Kept {
        void (*save)(Ref<Node>);
        bool (*contains)(Ref<Node>);
        void (*remove)(Ref<Node>);
    };
    const Kept kept[] = {
        {SaveCurrentLocalPosition, ContainsSavedLocalPositon, DeleteSavedLocalPositon},
        {SaveCurrentPosition, ContainsSavedPosition, DeleteSavedPosition},
        {SaveCurrentLocalScale, ContainsSavedLocalScale, DeleteSavedLocalScale},
        {SaveCurrentLossyScale, ContainsSavedLossyScale, DeleteSavedLossyScale},
        {SaveCurrentLocalRotation, ContainsSavedLocalRotation, DeleteSavedLocalRotation},
        {SaveCurrentRotation, ContainsSavedRotation, DeleteSavedRotation},
    };
    for (const Kept& property : kept) {
        // The check before each save also proves that the properties are stored apart. If saving
        // the local position filled the world position too, the second row would already fail
        // here.
        EXPECT_FALSE(property.contains(node));
        property.save(node);
        EXPECT_TRUE(property.contains(node));
    }
    // Moves the node away from what was saved, so that a getter returning the present value
    // instead of the record would fail.
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale(1);
    node->SetLocalRotation(Euler(0, 0, 0));
    EXPECT_EQ(GetSavedLocalPositon(node), Vec3(1, 2, 3));
    EXPECT_EQ(GetSavedPosition(node), Vec3(1, 2, 3));
    EXPECT_EQ(GetSavedLocalScale(node), Vec3(2));
    EXPECT_EQ(GetSavedLossyScale(node), Vec3(2));
    EXPECT_EQ(GetSavedLocalRotation(node), Euler(0, 90, 0));
    EXPECT_EQ(GetSavedRotation(node), Euler(0, 90, 0));
    for (const Kept& property : kept) {
        property.remove(node);
        EXPECT_FALSE(property.contains(node));
    }
    // A read with nothing saved keeps what is there now.
    EXPECT_EQ(GetSavedLocalScale(node), Vec3(1));
    // The loop above had removed this record, so it was the getter that wrote it back. Reading a
    // saved placement therefore has a side effect: afterwards Contains answers true and later
    // reads return this scale.
    EXPECT_TRUE(ContainsSavedLocalScale(node));
}

TEST_F(FrameServices, SavedFlagsKeepTheirKeys) {
    using namespace VNDataManager;
    // Pairs a stored key with its getter and setter. The setter is a std::function because
    // CompleteNewGuide takes no argument and has to be wrapped in a lambda that ignores the bool.
    struct Flag {
        const char* key;
        bool (*get)();
        std::function<void(bool)> set;
    };
    const Flag flags[] = {
        {"tutorialMode", IsCompleteTutorialMode, SetIsCompleteTutorialMode},
        {"Is_New_Guide", IsCompleteNewGuide, [](bool) { CompleteNewGuide(); }},
        {"is_show_game_ui", GetShowMainGameUI, SetShowMainGameUI},
        {"MiniGameTimePending", GetIsMiniGameTimePending, SetIsMiniGameTimePending},
    };
    // Each flag must start false, turn true and appear as the integer 1 under the listed key. The
    // key is part of the check because a renamed one would lose the progress already saved under
    // the old name.
    for (const Flag& flag : flags) {
        EXPECT_FALSE(flag.get()) << flag.key;
        flag.set(true);
        EXPECT_TRUE(flag.get()) << flag.key;
        EXPECT_EQ(PrefStoreEx::GetInt(flag.key), 1) << flag.key;
    }
    SetIsCompleteTutorialMode(false);
    // The fallback of 9 tells a stored 0 from a missing key: had the setter deleted the entry,
    // this would read 9.
    EXPECT_EQ(PrefStoreEx::GetInt("tutorialMode", 9), 0);

    EXPECT_EQ(GetLastTime(), "2026-03-07 12:00:00");
    SetLastTime("2026-01-01 08:00:00");
    EXPECT_EQ(GetLastTime(), "2026-01-01 08:00:00");

    // The daily bonus waits for the second run, unless the player comes back from a level.
    PrefStoreEx::SetInt("RunGameCount", 1);
    EXPECT_FALSE(IsShowDialyBounds());
    PBase::s_lastGameNumber = PageNumber::P001;
    EXPECT_TRUE(IsShowDialyBounds());
    // The page is static, so it goes back to P000 before the run count changes. Otherwise the next
    // true could still come from the page and would say nothing about the second run.
    PBase::s_lastGameNumber = PageNumber::P000;
    PrefStoreEx::SetInt("RunGameCount", 2);
    EXPECT_TRUE(IsShowDialyBounds());

    EXPECT_FALSE(VNGameManagerTessel::IsGetFreePlayedParticles("hat_1"));
    VNGameManagerTessel::SetGetFreePlayedParticles("hat_1");
    EXPECT_TRUE(VNGameManagerTessel::IsGetFreePlayedParticles("hat_1"));
}

TEST_F(FrameServices, TheOlderAdCallsAskForAnInterstitialOrKeepAPlace) {
    // Keeps the number of each ad request and drops its text, so the test can count requests by
    // number.
    struct AdHost : Host {
        void PerformAd(int action, const std::string&) override { actions.push_back(action); }
    } adHost;
    // From here native calls reach the local host in place of the fixture's own.
    NativeHost::Attach(adHost);
    AdUtil::ShowChartBoostOnStartUp();
    AdUtil::ShowChartBoostOnClickPlayButton();
    AdUtil::ShowChartBoostTakePhoto();
    AdUtil::ShowChartBoostLoadingInGame();
    AdUtil::ShowNativeAd(true);
    Common::ShowChartBoostOutGame();
    Common::ShowChartBoostInGame();
    Common::ShowChartBoostResume();
    // Eight calls were made above. The totals fix how many requests went out under each number,
    // not which call sent which.
    EXPECT_EQ(adHost.Count(31), 4);
    EXPECT_EQ(adHost.Count(2000), 3);
    EXPECT_TRUE(AdUtil::IsShowChartBoost() && Common::isGameGetFreeEnable() && Common::IsGetFreeType1());
    EXPECT_FALSE(Common::IsAdsReallyVisible());
    EXPECT_FALSE(Common::IsNewAndroidRule());
    EXPECT_FALSE(Common::IsGetFreeRewardVideoReady());

    Common::ShowAds(Common::AdsPosition::Top);
    EXPECT_EQ(Common::GetAdsLastPos(), Common::AdsPosition::Top);
    // Showing at the last place reads the remembered position and must leave it as it was.
    Common::ShowAdsLastPos();
    EXPECT_EQ(Common::GetAdsLastPos(), Common::AdsPosition::Top);
    Common::s_lastAdPos = Common::AdsPosition::Bottom;

    BannerUtil::ShowBannerAdH5(false);
    BannerUtil::ShowLastBannerAdH5();
    EXPECT_FALSE(AdUtil::s_isSmall);
    AdUtil::s_isSmall = true;
    BannerUtil::HideBannerAdH5();
    // Counted over the whole life of adHost: two shows and one hide of the banner add up to
    // exactly one request with this number.
    EXPECT_EQ(adHost.Count(140), 1);
    EXPECT_EQ(GameUtil::GetBannerHeight(), 0);
    // adHost lives on this test's stack, so the fixture's host has to be attached again before it
    // goes out of scope. The checks above are EXPECTs, which do not return early, so a failed one
    // cannot skip this line.
    NativeHost::Attach(host);
}

TEST_F(FrameServices, TheRunClockAndTheDressUpRecord) {
    const Ref<FKUtils> utils = FKUtils::Instance();
    utils->StartGame("Lantern");
    EXPECT_EQ(utils->gameName(), "Lantern");
    // Time passes only between StartGame and EndGame here, so the play time must be exactly 12.
    // EndGame clears the name but leaves the time to be read.
    clock.Skip(12);
    utils->EndGame();
    EXPECT_EQ(utils->playtime(), 12);
    EXPECT_EQ(utils->gameName(), "");
    utils->StartMiniGame("P002");
    EXPECT_EQ(utils->minigameName(), "P002");
    // GetServerTimeNow counts in seconds and FromMillis takes milliseconds, hence the factor of
    // 1000.
    EXPECT_EQ(FKUtils::GetServerDateTimeNow(), DateTime::FromMillis(FKUtils::GetServerTimeNow() * 1000));

    // Removing the middle key must keep the other two in the order they were added. The record is
    // reached through static calls, so it is cleared at the end and does not leak into another
    // test.
    for (const char* key : {"hat_1", "waist_0", "hat_2"}) FKUtils::AddSelectedItemsToList(key);
    FKUtils::removeItemsFromList("waist_0");
    EXPECT_THAT(FKUtils::GetAllRecordSelectedItemsKey(), ElementsAre("hat_1", "hat_2"));
    FKUtils::ClearAllRecordSelectedItemsKey();

    // The numbers that are sent.
    FKUtils::SetFKInterstitialAdsSource(FKInterstitialAdsSource::CategoryChange);
    FKUtils::SetFKLevelStartSource(FKLevelStartSource::ClickLevel);
    FKUtils::SetFKGetFreeAdsSource(FKGetFreeAdsSource::Get3StarByGetFree);
    // The getters return the enumerators' numbers, so adding or moving an enumerator ahead of
    // these would silently change what reports mean. CategoryChange has to stay 4, ClickLevel 2
    // and Get3StarByGetFree 13.
    EXPECT_EQ(FKUtils::GetFKInterstitialAdsSource(), 4);
    EXPECT_EQ(FKUtils::GetFKLevelStartSource(), 2);
    EXPECT_EQ(FKUtils::GetFKGetFreeAdsSource(), 13);
}

TEST_F(FrameServices, LazyRequestsRunOneAFrameAndSkipTheCancelled) {
    LazyLoadingManager& queue = LazyLoadingManager::Instance();
    // Init is repeated as if five pages had each called it. The queue must still run one request a
    // frame: were another runner started by each call, the first Tick would add more than mark 1.
    for (int page = 0; page < 5; ++page) queue.Init(5);
    const LazyLoadingManager::Request first = queue.RegisterRequest(Note(1));
    // Cancelled while it still waits, so mark 2 must never appear.
    queue.UnRegisterRequest(queue.RegisterRequest(Note(2)));
    queue.RegisterRequest(Note(3));
    queue.RegisterRequest(Note(4));
    Tick(1);
    EXPECT_THAT(notes, ElementsAre(1));
    // Cancelling a request that has already run, or a null one, is allowed and does not disturb
    // the requests still waiting.
    queue.UnRegisterRequest(first);
    queue.UnRegisterRequest(nullptr);
    // Mark 3 comes in the very next frame, so the cancelled request 2 did not use one up.
    Tick(1);
    EXPECT_THAT(notes, ElementsAre(1, 3));
    // Two frames for the one request left: mark 4 runs once, and the frame with an empty queue
    // does nothing.
    Tick(2);
    EXPECT_THAT(notes, ElementsAre(1, 3, 4));

    // An action with nothing to call is refused with an empty request and reported as a fault.
    // That fault is expected, so it is counted and then forgotten.
    EXPECT_FALSE(queue.RegisterRequest({}));
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Forget();
}

// A list cell that died with its page still has its turn, so the next cell's work waits for the following frame.
TEST_F(FrameServices, ALazyRequestOfADeadOwnerTakesItsFrameAndDoesNothing) {
    LazyLoadingManager& queue = LazyLoadingManager::Instance();
    queue.Init(5);
    const Ref<Node> cell = Node::Create("cell");
    // The action is bound to the cell, which is destroyed before its turn. Unlike a request that
    // was unregistered, it stays in the queue and is dropped only when its frame comes.
    queue.RegisterRequest({cell, [this] { notes.push_back(1); }});
    queue.RegisterRequest(Note(2));
    cell->DestroyNow();
    Tick(1);
    EXPECT_THAT(notes, ElementsAre());
    Tick(1);
    EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(FrameServices, RestartedEffectsDoNotCreepAndOnlyTheLastCallsBack) {
    const Ref<Node> node = Node::Create("button");
    node->SetLocalScale(2);
    // The second round starts 0.1 s into the first, while scale and rotation are away from rest.
    // An effect that took the present values as its starting point would end at a scale other than
    // 2, or tilted.
    for (int i = 1; i <= 2; ++i) {
        GameUtil::PlayQAction(node, 1.2f, 0.4f, false, Note(i));
        GameUtil::PlayShakeRotateEffect(node, 1, 4, 3, 0.5f);
        Step(0.1f);
    }
    Step(0.5f);
    Tweens::KillAll();
    // Exact equality, since the scale has to come back to the value set at the start and not to
    // something close to it.
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    EXPECT_NEAR(node->Rotation().z, 0, 1e-5);

    // The second call replaces the first one's callback, so of marks 3 and 4 only 4 arrives, just
    // as only 2 did from the pair above.
    GameUtil::HideBubble(node, Vec3(2), Note(3));
    GameUtil::HideBubble(node, Vec3(2), Note(4));
    Step(0.6f);
    EXPECT_FALSE(node->IsActive());
    EXPECT_THAT(notes, ElementsAre(2, 4));
}

TEST_F(FrameServices, SlidesAndWigglesEndWhereTheNodeRests) {
    using enum GameUtil::Direction;
    const Ref<Node> panel = Node::Create("panel");
    panel->SetLocalPosition({3, 0, 0});
    // The panel is already showing, so MoveIn refuses and mark 0 never runs. Once MoveOut has
    // hidden it, the same kind of call goes through.
    EXPECT_FALSE(GameUtil::MoveIn(panel, Note(0), RIGHT, 0.2f, false));
    GameUtil::MoveOut(panel, Note(1), RIGHT, 0.2f);
    Step(0.3f);
    EXPECT_FALSE(panel->IsActive());

    // The panel left to the right and comes back from the left, and must still settle at x = 3.
    // The resting place is thus remembered apart from wherever the slide out left the node.
    GameUtil::MoveIn(panel, Note(2), LEFT, 0.2f, false);
    // A wiggle that ends returns how long it takes, 0.44 s here. It runs at the same time as the
    // slide, and the one-second step outlasts both.
    EXPECT_NEAR(GameUtil::PlayTipEx(panel, 1, 2, 0, false, 1), 0.44, 1e-4);
    Step(1);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_NEAR(panel->LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(panel->Rotation().z, 0, 1e-4);
    EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(FrameServices, ARootCanBeClonedAndAHiddenEffectSorted) {
    // Neither the effect nor its copy is given a parent, so Clone has to cope with a node at the
    // top of the tree.
    const Ref<Node> effect = GameUtil::PlayParticleFromResource2("Particles/Partical_Blueprint/Common/click01", {});
    const Ref<Node> copy = GameUtil::Clone(effect, {}, false);
    ASSERT_TRUE(copy);
    const auto renderer = copy->GetInChildren<Drawable>(Search::All);
    GameUtil::SetRendererOrderAndLayer(renderer->node, SortingLayer::Loading, 7);
    EXPECT_EQ(renderer->sorting.order, 7);
}

TEST_F(FrameServices, EffectsAreReusedOrRemoveThemselves) {
    constexpr const char* kEffect = "Particles/Partical_Blueprint/Common/click01";
    const Ref<Node> parent = Node::Create("parent");
    // The second call finds the effect that the first one put under this parent and plays it
    // again, so both return the same node.
    EXPECT_EQ(GameUtil::PlayParticleOrLoad(kEffect, parent), GameUtil::PlayParticleOrLoad(kEffect, parent));
    GameUtil::PlayParticleFromResourceNew(kEffect, parent);
    Tick(2);
    // One reusable effect and one made by PlayParticleFromResourceNew. After three more seconds a
    // single child is left, because only the latter kind removes itself when it is done.
    EXPECT_EQ(parent->ChildCount(), 2);
    Step(3);
    EXPECT_EQ(parent->ChildCount(), 1);
}

// Two figures of one model share its clips, and so the end event that the first one's preparation gave them.
TEST_F(FrameServices, ClipEndsCallBackOnceAndSharedClipsGetOneEndEvent) {
    // Makes a new figure on each call. The nodes differ, but the clips behind their animators are
    // the same assets.
    const auto figure = [] {
        return GameUtil::InstantiateDump("Entities/Character/Blueprint/guest01", {})->GetInChildren<Animator>();
    };
    const Ref<Animator> animator = figure(), twin = figure();
    const AnimationClip& last = *animator->Clips().back();

    const Action once = Note(1);
    AnimatorController::PlayeAniamtion(animator, last.name, once);
    // The same action asked for twice on the same clip is kept once, so mark 1 appears a single
    // time.
    AnimatorController::PlayeAniamtion(animator, last.name, once);
    // A clip that does not exist calls back at once instead of leaving the caller waiting, which
    // is why 0 stands first in the list.
    AnimatorController::PlayeAniamtion(animator, "missing", Note(0));
    AnimatorController::PlayeAniamtion(twin, last.name, Note(4));
    Step(last.length + 0.1f);
    EXPECT_THAT(notes, ElementsAre(0, 1, 4));
    for (const Asset<AnimationClip>& clip : animator->Clips()) {
        // Two animators were prepared over the same clips. A second "OverCall" event on a clip
        // would report each of its ends twice.
        EXPECT_EQ(std::ranges::count(clip->events, "OverCall", &AnimationEvent::message), 1) << clip->name;
    }

    AnimatorController::PlayeAniamtion(animator, last.name, Note(2));
    // Drops the waiting callback for mark 2 while its clip is playing, so only the one registered
    // afterwards is called. Two clip lengths are stepped to show that mark 3 does not come again.
    AnimatorOverCallMgr::I().ClearAll();
    AnimatorController::PlayeAniamtion(animator, last.name, Note(3));
    Step(2 * last.length + 0.1f);
    EXPECT_THAT(notes, ElementsAre(0, 1, 4, 3));
}

TEST_F(FrameServices, EffectsOverlapButVoicesDoNot) {
    OpenPage();
    Common::PlaySoundEffect("Common:002", 0.5f);
    // Main:005 is asked for while Main:001 is sounding and must not start, whereas the two Common
    // effects play side by side. A key without a row is passed over and leaves the others alone.
    for (const char* key : {"Common:021", "Main:001", "Main:005", "No:such"}) Common::PlaySoundEffect(key);
    Tick();
    for (const char* key : {"Common:002", "Common:021", "Main:001"}) ASSERT_TRUE(Common::IsPlaySoundEffect(key)) << key;
    EXPECT_EQ(KDSound2D::GetAudioInfo("Common:002")->SoundInfo.Volume, 0.5f);
    EXPECT_FALSE(Common::IsPlaySoundEffect("Main:005"));

    // With the voices stopped the same Main:005 does start, so its silence above was due to the
    // voice already speaking and not to a missing clip.
    SoundUtils::StopAllVO();
    Common::PlayVoice("Main:005");
    EXPECT_TRUE(Common::IsPlaySoundEffect("Main:005"));
    EXPECT_TRUE(SoundUtils::LoadAudioPromise({.Key = "No:such"}).Error());
}

TEST_F(FrameServices, AClipWithoutAPathRejectsItsPromise) {
    // This row exists but has no path, a different case from an unknown key. It is added before
    // Initialize so that the sound tables are built with it.
    SoundGatherInfoConfig::Instance()->gatherList.push_back({.key = "No:path"});
    SoundUtils::Initialize();
    // Error is optional: a promise that was not rejected turns into an empty string here and fails
    // the match.
    EXPECT_THAT(SoundUtils::LoadAudioPromise({.Key = "No:path"}).Error().value_or(""),
                testing::HasSubstr("path is empty"));
}

TEST_F(FrameServices, SoundsIn3DPlayOnTheNodesOwnSources) {
    const Ref<Node> stove = Node::Create("stove");
    EXPECT_FALSE(Common::PlaySoundEffect3D(stove, "No:such"));
    Common::PlaySoundEffect3D(stove, "P001:001");
    Common::PlaySoundEffect3D(stove, "P001:004", 5);
    // Stopping index 5 leaves both sounds running. The second was asked for with 5, yet it sits at
    // index 1, the next place after the first.
    Common::StopSoundEffect3D(stove, 5);
    EXPECT_TRUE(Common::IsPlayingSoundEffect3D(stove, 0) && Common::IsPlayingSoundEffect3D(stove, 1));
    // An index of -1 stops the sounds on every source of the node.
    Common::StopSoundEffect3D(stove, -1);
    EXPECT_FALSE(Common::IsPlayingSoundEffect3D(stove, 0) || Common::IsPlayingSoundEffect3D(stove, 1));

    const Ref<AudioSource> second = Common::PlaySoundEffect3DByIndex(stove, "P001:001", {.audioSourceIndex = 1}, 1);
    ASSERT_TRUE(second);
    // The pitch is set by node and index, and read back from the returned source to prove that
    // both mean the same one.
    Common::SetSoundEffectPitch3D(stove, 1, 1.5f);
    EXPECT_EQ(second->pitch, 1.5f);
    // A fade leaves the source playing, silent.
    Common::FadeOutEffect3D(stove, 0.5f);
    Step(0.6f);
    EXPECT_EQ(second->volume, 0);

    // The volume begins at 0 and climbs to the given 0.8, not to full volume. The step of 1.1 s
    // runs just past the one-second fade.
    Common::FadeIn(second, 1, 0.8f);
    EXPECT_EQ(second->volume, 0);
    Step(1.1f);
    EXPECT_FLOAT_EQ(second->volume, 0.8f);
}

TEST_F(FrameServices, AVoiceIsHeardAndAnEffectsPitchAndLengthAreItsOwn) {
    OpenPage();
    EXPECT_FALSE(SoundUtils::IsPlayVO());
    Common::PlayVoice("Main:005");
    EXPECT_TRUE(SoundUtils::IsPlayVO());
    Common::PlaySoundEffect("Common:021");
    Common::SetSoundEffectPitch("Common:021", 0.5f);
    EXPECT_EQ(KDSound2D::GetAudioInfo("Common:021")->Source->pitch, 0.5f);
    EXPECT_GT(SoundUtils::GetSoundLength("Common:021"), 0);
    // An unknown key gives length 0 and no error, so a caller that waits for the length of a sound
    // goes straight on.
    EXPECT_EQ(SoundUtils::GetSoundLength("No:such"), 0);
}

TEST_F(FrameServices, PlayTimeStandsStillDuringAnAd) {
    const Ref<FKUtils> utils = FKUtils::Instance();
    utils->StartMiniGame("P001");
    clock.Skip(10);
    // The ad's start and close events pause and resume the clock. Of the 45 seconds that pass, 10
    // before and 5 after the ad are counted, which makes 15.
    QVNative::Instance().OnInterstitialStart.Raise();
    clock.Skip(30);
    QVNative::Instance().OnInterstitialClose.Raise();
    clock.Skip(5);
    utils->EndMiniGame();
    // Entering P000 from P001 books the time under the page that was left. The text keeps a comma
    // after its last entry, and the comparison includes it.
    utils->EnterPage("P000", "P001");
    EXPECT_EQ(utils->playminigametime(), 15);
    EXPECT_EQ(utils->GetPagePlayTimeDictString(), "{P001:15,}");
}

TEST_F(FrameServices, SavedItemsAreReportedWithHowTheyWereUnlocked) {
    FerrowickHelper::Instance()->Initialize({});
    std::vector<std::string> sent;
    // Shortens each event to its action and three values. A field that is absent becomes an empty
    // string, so a missing value shows up in the comparison instead of throwing.
    FerrowickHelper::OnEventBuilt.Add(kNoOwner, [&](const std::string& text) {
        const Json event = Json::parse(text);
        sent.push_back(fmt::format("{} {} {} {}", event.value("$action", ""), event.value("v1", ""),
                                   event.value("v2", ""), event.value("v3", "")));
    });
    const auto& items = ScrollItemsConfigByte::Rows();
    // The item is looked up by its source, so the test does not depend on a particular key. The
    // table must hold at least one item sold for coins, since the result is read straight away.
    const std::string forCoins = std::ranges::find(items, ItemSource::Coins, &ScrollItemsConfig::Source)->key;
    PrefStoreEx::SetInt("hat_1IsMagicPopup", 1);

    // Three items go in and two events come out: waist_0 is not reported. The first value tells
    // how an item was unlocked, 1 for the one bought with coins and 7 for hat_1, whose popup flag
    // was set above.
    FKUtils::TrackUseItem({{forCoins, "waist_0", "hat_1"}});
    EXPECT_THAT(sent,
                ElementsAre("saveItem 1 " + GameUtil::CategoryOf(forCoins) + " " + forCoins, "saveItem 7 hat hat_1"));
}

TEST_F(FrameServices, EveryDressUpItemHasItsAsset) {
    for (const ScrollItemsConfig& item : ScrollItemsConfigByte::Rows()) {
        const std::string path = GameUtil::GetDressItemPathWithKey(item.key);
        // The path is built even for skins, but their assets are not looked up.
        if (item.key.starts_with("skin")) continue;
        // Faces are textures and the remaining items blueprints. The double negation turns the two
        // different result types into bool, so that both branches of the conditional agree.
        const bool exists = item.key.starts_with("face") ? !!ResourcesManager::TryLoad<Texture>(path)
                                                         : !!ResourcesManager::TryLoad<Blueprint>(path);
        EXPECT_TRUE(exists) << item.key << " at " << path;
    }
}

TEST_F(FrameServices, TheLanguagePassReachesHiddenBranchesAndTheLastMarkerWins) {
    const Ref<Node> root = Node::Create("root"), chinese = Node::Create("title@zh", root);
    // "a@en_zh" carries two markers and is treated as Chinese because zh comes last. The English
    // sign hangs below the Chinese title and starts switched off, so the pass can reach it only by
    // going through inactive nodes.
    const Ref<Node> both = Node::Create("a@en_zh", root), english = Node::Create("sign_en", chinese);
    english->SetActive(false);
    EXPECT_EQ(root->Add<SwitchObjectByLanguage>()->GetTargetLanguageObject("sign"), english);
    // Asks for each node's own switch. The sign's parent is off, so its activity in the scene
    // would read false even though the pass turned it on.
    EXPECT_EQ(std::tuple(chinese->IsActiveSelf(), both->IsActiveSelf(), english->IsActiveSelf()),
              std::tuple(false, false, true));
}

// Plain functions on values, so no fixture is needed.
TEST(FrameValues, TheShuffleMovesEveryItemAndEscapesAreResolved) {
    // An ordinary shuffle of five items moves all of them in 44 of 120 cases, about 37 %, so one
    // round could pass by luck. Fifty rounds in a row practically cannot.
    for (int round = 0; round < 50; ++round) {
        std::vector list{0, 1, 2, 3, 4};
        GameUtil::SortRandom(list);
        for (int i = 0; i < 5; ++i) ASSERT_NE(list[i], i);
    }
    EXPECT_EQ(GameUtil::DealString(R"(a\nb\t\\\u5305\.\)"), "a\nb\t\\包.\\");

    // The first number must be strictly larger in absolute value. The pair -9 and 0 shows that the
    // sign is ignored, and 3 and 3 that equal numbers give false.
    const std::pair<std::pair<float, float>, bool> beyond[] = {{{5, 3}, true},    {{2, 3}, false}, {{-5, -3}, true},
                                                               {{-2, -3}, false}, {{-9, 0}, true}, {{3, 3}, false}};
    for (const auto& [numbers, expected] : beyond)
        EXPECT_EQ(GameUtil::CompareAbs(numbers.first, numbers.second), expected)
            << numbers.first << " " << numbers.second;
}

TEST_F(FrameServices, TheClockScreenAndNodeHelpersAnswerPlainly) {
    EXPECT_EQ(GameUtil::GetTimeStamp(), std::to_string(GameUtil::GetTimeStampL()));
    // The milliseconds are the rounded seconds times 1000, so they never carry a fraction of a
    // second.
    EXPECT_EQ(GameUtil::GetTimeStampMilliseconds(), std::to_string(GameUtil::GetTimeStampL() * 1000));
    // To the nearest second, and a half to the even one.
    const std::int64_t now = GameUtil::GetTimeStampL();
    // Rounding a half depends on whether the starting second is even. From an even one, 0.5 s
    // later stays at +0 and 1.5 s goes to +2; from an odd one, both land on +1.
    const bool isEven = now % 2 == 0;
    for (const auto [later, seconds] :
         {std::pair{0.499, 0}, {0.5, isEven ? 0 : 1}, {0.501, 1}, {1.5, isEven ? 2 : 1}}) {
        clock.ShiftDate(later);
        EXPECT_EQ(GameUtil::GetTimeStampL(), now + seconds) << later << " s later";
        // Undoes the shift, so each offset is measured from the same second and not from the
        // previous one.
        clock.ShiftDate(-later);
    }
    EXPECT_FLOAT_EQ(GameUtil::GetScreenWidthScaleUnit(1200), 2);

    const Ref<Node> root = Node::Create("root"), child = Node::Create("child", root);
    EXPECT_EQ(Ex::FirstChild(root), child);
    // A node without children and an empty reference both give an empty result.
    EXPECT_FALSE(Ex::FirstChild(child) || Ex::FirstChild({}));
    EXPECT_TRUE(Ex::IsVisible(child));
    root->SetActive(false);
    // The child is still switched on itself; it is hidden because its parent is off.
    EXPECT_FALSE(Ex::IsVisible(child) || Ex::IsVisible({}));
}

TEST_F(FrameServices, LayerListenersHearEachClipEndUntilRemoved) {
    const auto animator =
        GameUtil::InstantiateDump("Entities/Character/Blueprint/guest01", {})->GetInChildren<Animator>();
    AnimatorExtend::AddListener(animator);
    for (const auto& clip : animator->Clips())
        EXPECT_EQ(std::ranges::count(clip->events, AnimatorOverCallMgr::kEventName, &AnimationEvent::message), 1);

    const AnimationClip& clip = *animator->Clips().back();
    std::vector<std::string> heard;
    // Ends are reported with their layer, and layer 0 alone is kept so that clips on other layers
    // do not add names. The callback has a name of its own because removing it later needs the
    // same one that was added.
    const Callback<int, const std::string&> hear(kNoOwner, [&](int layer, const std::string& state) {
        if (layer == 0) heard.push_back(state);
    });
    AnimatorExtend::AddOverCall(animator, hear);
    // Adding the same callback again has no effect: the one end below is heard once.
    AnimatorExtend::AddOverCall(animator, hear);
    AnimatorExtend::Play(animator, clip.name);
    EXPECT_EQ(AnimatorController::GetPlayingAnimaitonName(animator), clip.name);
    EXPECT_EQ(AnimatorController::GetPlayingAnimaitonName({}), "");
    // Goes slightly past the end of the clip, so that the end event has certainly fired.
    Step(clip.length + 0.05f);
    EXPECT_THAT(heard, ElementsAre(clip.name));

    AnimatorExtend::RemoveOverCall(animator, hear);
    AnimatorExtend::Play(animator, clip.name);
    Step(clip.length + 0.05f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FrameServices, AFiguresEndsAreHeardByNameAndALoopRepeats) {
    const auto figure =
        GameUtil::InstantiateDump("Entities/Character/Blueprint/guest01", {})->GetInChildren<Animator>();
    // Picks a clip that does not loop by itself. Only then does a second end prove that the repeat
    // came from the argument given to Play.
    const auto once = std::ranges::find(figure->Clips(), false, [](const auto& clip) { return clip->loops; });
    ASSERT_NE(once, figure->Clips().end());
    const AnimationClip& clip = **once;
    std::vector<std::string> ends;
    const Callback<const std::string&> hear(kNoOwner, [&](const std::string& name) { ends.push_back(name); });
    Ex::RegisterEvent(figure, hear);
    EXPECT_FALSE(Ex::Play(figure, "missing"));
    ASSERT_TRUE(Ex::Play(figure, clip.name, true));
    // Two lengths of a repeated clip bring two ends, each reported by the clip's name.
    Step(2 * clip.length + 0.05f);
    EXPECT_THAT(ends, ElementsAre(clip.name, clip.name));

    Ex::UnRegisterEvent(figure, hear);
    ASSERT_TRUE(Ex::Play(figure, clip.name));
    Step(clip.length + 0.05f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(FrameServices, HoversSpinsAndScrollsEndWhereTheyShould) {
    const Ref<Node> node = Node::Create("lamp");
    node->SetLocalPosition({0, 10, 0});
    GameUtil::PlaySuspendAnim(node, 2);
    Step(1);
    // After one second the node has risen by 2 * 15 = 30 from its start at 10, to 40.
    EXPECT_NEAR(node->LocalPosition().y, 10 + 2 * 15, 1e-3);
    GameUtil::StopSuspendAnim(node);
    // Stopping a hover puts the node back exactly where it began, so that repeated hovers do not
    // let it drift.
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 10, 0));
    EXPECT_FALSE(GameUtil::PlaySuspendAnim({}));

    // A wiggle that repeats has no length to report and returns -1, where the one that ends
    // returned its seconds.
    EXPECT_EQ(GameUtil::PlayTipEx(node, 1, 2, 0, true, 1), -1);
    Step(0.1f);
    GameUtil::StopTipEx(node);
    const float stopped = node->LocalRotation().z;
    EXPECT_NE(stopped, 0);
    Step(0.5f);
    // Unlike the hover, a stopped wiggle leaves the node at the angle it had reached.
    EXPECT_EQ(node->LocalRotation().z, stopped);

    node->SetActive(false);
    GameUtil::PlayScaleRotateInAction(node, 0.2f, Note(1));
    // The scale drops to 0 at once, while the node is still hidden and the 0.2 s wait has not
    // passed. When the node appears it can therefore grow from nothing, without a flash at full
    // size.
    EXPECT_EQ(node->LocalScale(), Vec3(0));
    Step(0.1f);
    EXPECT_FALSE(node->IsActive());
    Step(0.7f);
    EXPECT_TRUE(node->IsActive());
    EXPECT_NEAR(node->LocalScale().x, 1, 1e-4);
    EXPECT_THAT(notes, ElementsAre(1));

    const auto view = Node::Create("view")->Add<ScrollView>();
    view->node->SetSize({100, 100});
    view->content = Node::Create("content", view->node);
    // The content is five times as wide as the view; content that fits would leave nothing to
    // scroll.
    view->content->SetSize({500, 100});
    const float start = view->NormalizedPosition().x;
    GameUtil::MoveScroll(view, 1, 0.3f, 0.2f, Note(2));
    Step(0.1f);
    // The scroll waits first, so 0.1 s in it has not moved. The 0.6 s stepped in total outlast the
    // 0.3 and 0.2 given.
    EXPECT_EQ(view->NormalizedPosition().x, start);
    Step(0.5f);
    EXPECT_NEAR(view->NormalizedPosition().x, 1, 1e-4);
    EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(FrameServices, AFadedTextGoesAndAOnceOnlyActionRunsOnce) {
    const Ref<Node> text = Node::Create("text");
    const auto label = text->Add<Label>();
    GameUtil::DoFadeOutTxtNotUI(text, 0.2f, 0.1f);
    Step(0.05f);
    // Half of the 0.1 s wait has gone by, so the text must still be fully visible.
    EXPECT_EQ(label->Alpha(), 1);
    Step(0.5f);
    EXPECT_NEAR(label->Alpha(), 0, 1e-4);

    // The name decides, not the action: mark 2 is a different action under "tutorial" and is still
    // dropped, while "other" gets its own first run.
    for (const int mark : {1, 2}) GameUtil::DoOnceInPlay(Note(mark), "tutorial");
    GameUtil::DoOnceInPlay(Note(3), "other");
    EXPECT_THAT(notes, ElementsAre(1, 3));
}

TEST_F(FrameServices, SortingIsRaisedMovedOrSetFromTheActiveRenderers) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> child = Node::Create("child", root), hidden = Node::Create("hidden", root);
    for (const Ref<Node> node : {root, child, hidden}) node->Add<SpriteRenderer>()->sorting = {SortingLayer::GameUI, 1};
    hidden->SetActive(false);
    // Returns the sortings as root, child, hidden, the order in which the expected values below
    // are written.
    const auto order = [&] {
        std::vector<std::pair<SortingLayer, int>> sortings;
        for (const Ref<Node> node : {root, child, hidden})
            sortings.emplace_back(node->Get<SpriteRenderer>()->sorting.layer,
                                  node->Get<SpriteRenderer>()->sorting.order);
        return sortings;
    };
    using enum SortingLayer;
    GameUtil::AddChildRendererOrder(root, 5);
    // Without the third argument the root is left out and stays at 1. The children go from 1 to 6,
    // the inactive one included.
    EXPECT_THAT(order(), ElementsAre(std::pair(GameUI, 1), std::pair(GameUI, 6), std::pair(GameUI, 6)));
    // With true the root is raised as well: 1 becomes 2 and 6 becomes 7.
    GameUtil::AddChildRendererOrder(root, 1, true);
    EXPECT_THAT(order(), ElementsAre(std::pair(GameUI, 2), std::pair(GameUI, 7), std::pair(GameUI, 7)));
    // False limits the change to the root; by default, as in the next call, the whole tree changes
    // layer.
    GameUtil::SetRendererLayer(root, Loading, false);
    EXPECT_THAT(order(), ElementsAre(std::pair(Loading, 2), std::pair(GameUI, 7), std::pair(GameUI, 7)));
    GameUtil::SetRendererLayer(root, PopupUI2);
    EXPECT_THAT(order(), ElementsAre(std::pair(PopupUI2, 2), std::pair(PopupUI2, 7), std::pair(PopupUI2, 7)));
    GameUtil::AutoSetBlueprintSorting(root, GameUI, 10);
    // Here inactive renderers are passed over: 2 and 7 become 12 and 17 on the new layer, while
    // the hidden node keeps its old layer and its 7.
    EXPECT_THAT(order(), ElementsAre(std::pair(GameUI, 12), std::pair(GameUI, 17), std::pair(PopupUI2, 7)));
}

TEST_F(FrameServices, NodesAreFoundPlacedSavedAndMadeFromBlueprints) {
    ASSERT_TRUE(Scenes::Load("Loading"));
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> child = Node::Create("child", Node::Create("middle", root));
    child->SetActive(false);
    // The child is two levels down and switched off, and it is found all the same.
    EXPECT_EQ(GameUtil::FindSceneNodeByName(root, "child"), child);
    EXPECT_FALSE(GameUtil::FindSceneNodeByName(root, "none"));

    using namespace DataManagerShortcuts;
    child->SetLocalPosition({1, 2, 3});
    GameUtil::SetLocalPositionY(child, 7);
    EXPECT_EQ(child->LocalPosition(), Vec3(1, 7, 3));
    child->SetLocalScale(2);
    GameUtil::SaveCurrentPropertys(child);
    // Moves and shrinks the node after saving, so the values read below can only be the saved
    // ones.
    child->SetLocalPosition({});
    child->SetLocalScale(1);
    EXPECT_EQ(GetSavedLocalPositon(child), Vec3(1, 7, 3));
    EXPECT_EQ(GetSavedLocalScale(child), Vec3(2));
    EXPECT_TRUE(ContainsSavedPosition(child) && ContainsSavedLocalRotation(child) && ContainsSavedRotation(child));
    // Saving the whole placement leaves the lossy scale out, so code that needs it must save it
    // separately.
    EXPECT_FALSE(ContainsSavedLossyScale(child));
    // An empty node is accepted and nothing happens.
    GameUtil::SaveCurrentPropertys({});

    const Ref<Node> under = Common::InstantiateBlueprint("kit/stage", root);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->Parent(), root);
    const Ref<Node> placed = Common::InstantiateBlueprintObj("kit/stage", {4, 5, 0}, root);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Parent(), root);
    EXPECT_EQ(placed->Position(), Vec3(4, 5, 0));
}

// Each way of making a node from a blueprint tells of a missing one in its own words, or quietly: the log holds
// nothing else, of any kind.
TEST_F(FrameServices, AMissingBlueprintIsToldInTheWordsOfItsMaker) {
    std::vector<std::string> errors;
    Log::OnLine().Add(kNoOwner, [&](const LogLine& line) { errors.push_back(line.text); });
    const Ref<Node> parent = Node::Create("parent");
    EXPECT_FALSE(Common::InstantiateBlueprint("none/a", {}, parent));
    EXPECT_FALSE(Common::InstantiateBlueprintObj("none/b", {}, parent));
    EXPECT_FALSE(GameUtil::PlayParticleFromResourceNew("none/c", parent));
    EXPECT_FALSE(GameUtil::PlayLoadedParticle("none/d", parent, true));
    EXPECT_FALSE(GameUtil::PlayParticleOrLoad("none/e", parent));
    // The listener writes to a local vector, so it is removed before the checks and before that
    // vector goes away.
    Log::OnLine().Clear();
    // Five calls failed but three lines were logged: the last two makers stay quiet. The faults
    // counted below include all five, so even the quiet ones can be noticed.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "none/a is null");
    EXPECT_EQ(errors[1], "none/b is null.");
    EXPECT_THAT(errors[2], testing::HasSubstr("[none/c]"));
    EXPECT_EQ(Faults::Count(), 5);
    Faults::Forget();
}

TEST_F(FrameServices, AScenesBundleAndItsDependenciesComeFromTheManifest) {
    ResourcesManifest& manifest = *ResourcesManifest::Instance();
    manifest.Reset();
    // A chain of three: kitchen needs ui, and ui needs base.
    manifest.assetBundleInfos = {{.assetBundleName = "kitchen", .scenes = {"s"}, .dependencies = {"ui"}},
                                 {.assetBundleName = "ui", .dependencies = {"base"}},
                                 {.assetBundleName = "base"}};
    // Leads from the scene name "Main" to "s", which the kitchen bundle lists among its scenes. A
    // lookup by scene name has to follow both steps.
    manifest.sceneInfos = {{"Main", "s"}};
    // Build runs as a routine over several steps, so the lookups below must wait until it is done.
    const RoutineHandle build = Routines::Start(kNoOwner, manifest.Build());
    ASSERT_TRUE(StepUntil([&] { return build.IsDone(); }));

    const AssetBundleInfo* bundle = GameUtil::GetSceneAssetBundle("Main");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->assetBundleName, "kitchen");
    EXPECT_FALSE(GameUtil::GetSceneAssetBundle("Cellar"));
    std::vector<std::string> names;
    for (const AssetBundleInfo* info : GameUtil::GetAllAssetBundleNameByAsset("kitchen"))
        names.push_back(info->assetBundleName);
    EXPECT_EQ(names, *manifest.GetAllDependencies("kitchen"));
    // Two empty lists would also have been equal, so this makes the comparison above mean
    // something.
    EXPECT_FALSE(names.empty());
    EXPECT_TRUE(GameUtil::GetAllAssetBundleNameByAsset("no/such").empty());
}

TEST_F(FrameServices, TheRunningPageIsRemembered) {
    // Two names in turn show that the later one replaces the earlier.
    for (const char* page : {"P003_Kitchen", "P001_Chef"}) {
        GameDataManager::setRunPageName(page);
        EXPECT_EQ(GameDataManager::getRunPageName(), page);
    }
}

}  // namespace
}  // namespace lk
