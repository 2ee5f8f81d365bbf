/*
 * Drives the bundle system from launch to loaded asset or scene, on a small package whose bundles
 * depend on one another: "hall" needs "food" and "room", and "room" needs "food". A test spoils,
 * closes or deletes files on the device, or takes the network away, and then checks values, error
 * texts, callbacks and log lines. When the damage is done matters: before Launch() it tests the
 * copying from the package, after it the loading. Waits are stepped until they end, so a wait that
 * ends in failure can be told from one that never ends. Network state and the retry delegate are
 * global, and the tests set them themselves. The final fixture leaves the small package and checks
 * the real one file by file.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "assets/bundles/asset_bundle_download_helper.h"
#include "assets/bundles/asset_bundle_helper.h"
#include "assets/bundles/logger.h"
#include "assets/bundles/utils.h"
#include "assets/package_test.h"
#include "assets/scene_manager.h"
#include "engine/net/network.h"
#include "foundation/settings/setting_asset.h"
#include "support/log_lines.h"

namespace lk {
namespace {

using namespace AssetBundleDownloadHelper;
using testing::ElementsAre;
using testing::StartsWith;
using Bundles = PackageTest;

TEST_F(Bundles, WhatTheStoreRefersToIsThereBeforeTheBundlesAre) {
    // "Food/Logo" comes from the store and "Food/Bun" from a bundle, so before the launch just the
    // first can be had.
    EXPECT_EQ(Text("Food/Logo"), "logo");
    EXPECT_EQ(Text("Food/Bun"), "(none)");
    EXPECT_EQ(ResourcesManager::LoadPromise<BytesAsset>("Food/Bun").Error(), "BytesAsset is NOT ready");
    EXPECT_EQ(ResourcesManager::BASE_PATH(), "/");

    Launch();
    EXPECT_EQ(ResourcesManager::BASE_PATH(), "assets/res/");
    // The short name, another case with an extension, and the full path all lead to the same
    // asset.
    for (const char* path : {"Food/Bun", "FOOD/bun.bytes", "assets/res/Food/Bun"}) EXPECT_EQ(Text(path), "bun") << path;
    // The beginning of a name is not a match.
    EXPECT_EQ(Text("Food/Bu"), "(none)");
    // A name that holds the base anywhere is a key as it stands, and no bundle has that key.
    EXPECT_EQ(Text("Hats/assets/res/Crown"), "(none)");
    EXPECT_EQ(ResourcesManager::TryLoad<BytesAsset>("Hats/Cap")->bytes, "cap");
}

TEST_F(Bundles, PromisesSettleWithTheAssetsOrTheFirstFailure) {
    Launch();
    const auto all = ResourcesManager::LoadAllPromise<BytesAsset>({"Hats/Cap", "Food/Logo"});
    // Results stand in the order asked for, here with the second from the store and the first from
    // a bundle.
    EXPECT_EQ(all.Value()->at(1)->bytes, "logo");
    // Both "Tea" and the empty name fail, and the error is that of the first.
    EXPECT_EQ(ResourcesManager::LoadAllPromise<BytesAsset>({"Hats/Cap", "Tea", ""}).Error(),
              "can NOT find asset's assetbundles:assets/res/tea");
    // A different error from the one above: a bundle is known for the name, but it yields no
    // BytesAsset.
    EXPECT_EQ(ResourcesManager::LoadPromise<BytesAsset>("Scenes/Hall").Error(),
              "Failed load asset from assetbundle:assets/res/scenes/hall");
}

// A missing asset is the caller's to report; the bundles tell only of a dependency that they cannot load, when asked.
TEST_F(Bundles, ALoadLogsOnlyAMissingDependencyAndOnlyWhenAsked) {
    Launch();
    CutShort("food");
    const LogLines log;
    // "Room/Table" needs "food", which is cut short, so both rounds fail. The one with `logError`
    // accounts for the single line counted below.
    for (const bool logError : {false, true}) EXPECT_FALSE(ResourcesManager::Load<BytesAsset>("Room/Table", logError));
    EXPECT_FALSE(ResourcesManager::Load<BytesAsset>("Tea"));
    EXPECT_EQ(log.Count("Dependency AssetBundle can't find"), 1);
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(Bundles, TheEnabledVariantStandsInForTheDefault) {
    Launch();
    // From here on, whoever asks for "hats.google" is served from "hats.webgl".
    manager->ResourcesManifest().variantGroups.EnableGroupVariant("webgl");
    EXPECT_EQ(Text("Hats/Cap"), "Chinese cap");

    std::string loaded;
    Run(PreloadAssetBundleWithDependenciesCoroutine(Info("hats.google"),
                                                    {kNoOwner, [&](Ref<Bundle> b) { loaded = b->name; }}));
    EXPECT_EQ(loaded, "hats.webgl");

    std::vector<Ref<Bundle>> slots;
    Run(PreloadGivenAssetBundlesCoroutine({Info("hats.google"), Info("food")}, {},
                                          {kNoOwner, [&](const std::vector<Ref<Bundle>>& b) { slots = b; }}));
    // One slot for each bundle asked for, in that order. The slot of the default that was replaced
    // stays null, so a caller has to check a slot before using it.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(!slots[0] && slots[1]);
}

TEST_F(Bundles, OfflineLaunchRepairsATruncatedBundleAndLoadsAScene) {
    Network::SetReachability(Reachability::NotReachable);
    // Both the short file and the stray one are there before the launch, which has to repair the
    // one and remove the other without a network.
    CutShort("food");
    FileHelper::WriteTextToFile(Utils::GetFileFullName("stale"), "old");
    Launch();
    EXPECT_FALSE(FileHelper::Exists(Utils::GetFileFullName("stale")));
    EXPECT_EQ(Utils::ComputeCRC32(Utils::GetFileFullName("food")), Info("food")->crc);

    EXPECT_THAT(Info("hall")->dependencies, ElementsAre("food", "room"));
    float progress = 0;
    ASSERT_TRUE(Run(
        SceneManager::LoadSceneAsync("Hall", SceneMode::Single, {kNoOwner, [&](float p) { progress = p; }}, {"hats"})));
    EXPECT_TRUE(Scenes::IsLoaded("Hall"));
    // The scene's bundles came from the device; offline their preload fails at once, and tells no progress.
    EXPECT_EQ(progress, 0);
    EXPECT_TRUE(Resources::Resolve<BytesAsset>("Food/Bun"));
    EXPECT_TRUE(Resources::Resolve<BytesAsset>("Hats/Cap"));
}

// The network is asked first: offline, a bundle fails whether it is open already or only on the device.
TEST_F(Bundles, OfflineEveryPreloadFails) {
    Launch();
    Network::SetReachability(Reachability::NotReachable);
    // The order of the rounds matters: the first leaves the bundle open, and the second closes it.
    for (const bool isOpen : {true, false}) {
        // Loading from the device still works offline, and it is what opens the bundle for this
        // round.
        if (isOpen) ASSERT_EQ(Text("Food/Bun"), "bun");
        if (!isOpen) AssetBundleHelper::DisposeAssetBundle(*Info("food"), true);
        std::optional<std::string> error;
        Run(PreloadAssetBundleCoroutine(Info("food"), Utils::GetFileFullName("food"), [] { ADD_FAILURE(); }, {},
                                        {kNoOwner, [&](const std::string& what) { error = what; }}));
        EXPECT_EQ(error, "NetworkReachability.NotReachable : " + Info("food")->ToString()) << isOpen;
        // The failure changes nothing: an open bundle stays open, and a closed one is not opened.
        EXPECT_EQ(AssetBundleHelper::GetCachedAssetBundle(*Info("food")) != nullptr, isOpen);
    }
}

// A fetch that ends without a bundle is a failure to load the asset, and no question for the player.
TEST_F(Bundles, AFetchThatBringsNoBundleIsNotOfferedAgain) {
    Launch();
    // An open bundle would answer at once, without the fetch that is tested here.
    AssetBundleHelper::DisposeAssetBundle(*Info("food"), true);
    Info("food")->size += 1;  // The file on the device is too short, but the fetch opens it all the same.
    int asked = 0;
    const auto promise = ResourcesManager::LoadPromise<BytesAsset>("Food/Bun", {kNoOwner, [&](Callback<bool> retry) {
                                                                                    ++asked;
                                                                                    retry(false);
                                                                                }});
    // Between the fetch's end and the look for its bundle, the bundle is closed again.
    ASSERT_TRUE(StepUntil([&] {
        // Looked at in every step, because the bundle is open only briefly before the promise
        // settles.
        if (AssetBundleHelper::GetCachedAssetBundle(*Info("food")))
            AssetBundleHelper::DisposeAssetBundle(*Info("food"), true);
        return promise.IsDone();
    }));
    EXPECT_EQ(promise.Error(), "Failed load asset from assetbundle:assets/res/food/bun");
    EXPECT_EQ(asked, 0);
    // The delegate is static, and a handler left in it could be called when this test's `asked` is
    // gone.
    AssetBundleManager::AssetBundleDelegates::OnClickRetry = {};
}

TEST_F(Bundles, CopyingKeepsFilesInNestedFoldersAndClearsOncePerVersion) {
    const auto manifest = Resources::Load<ResourcesManifest>(Utils::RESOURCES_MANIFEST_FILE_NAME);
    // A reference into the loaded manifest, so the new file name below is the one that the launch
    // works with.
    AssetBundleInfo& first = manifest->assetBundleInfos.front();
    // The bytes are fetched under the old name, so this has to come before the name is changed.
    FileHelper::WriteBytesToFile(Utils::GetInitialFileFullName("inner/first"), Packaged(first.fileName));
    first.fileName = "inner/first";
    const std::string foreign = Utils::LOCAL_RES_PATH() + "/other/file";
    FileHelper::WriteTextToFile(foreign, "old");
    Settings().IsClearCache = true;

    Launch();
    for (const auto& info : manifest->assetBundleInfos)
        EXPECT_TRUE(FileHelper::Exists(Utils::GetFileFullName(info.fileName)));
    EXPECT_FALSE(FileHelper::Exists(foreign));
    // The launch has already cleared for this version, so a second call must leave the fresh
    // copies in place.
    Utils::ClearObsoleteCache();
    EXPECT_TRUE(FileHelper::Exists(Utils::GetFileFullName("hats")));
}

// A later launch writes only what differs from the package: a current copy stays as it is, a damaged one of the right
// size is copied again, and strays go.
TEST_F(Bundles, ALaterLaunchCopiesOnlyWhatChanged) {
    namespace fs = std::filesystem;
    const fs::path food = Utils::GetFileFullName("food"), room = Utils::GetFileFullName("room");
    FileHelper::WriteBytesToFile(food, Packaged("food"));
    std::string damaged = Packaged("room");
    // One flipped bit keeps the size, so a comparison of sizes would take this file for a current
    // copy.
    damaged.back() ^= 1;
    FileHelper::WriteBytesToFile(room, damaged);
    const fs::path strays[] = {Utils::GetFileFullName("stale"), Utils::GetFileFullName("old/inner/file")};
    for (const fs::path& stray : strays) FileHelper::WriteTextToFile(stray, "old");
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Set back by an hour, so that writing the file again would show in its time even if the bytes
    // were the same.
    fs::last_write_time(food, earlier);

    const LogLines log;
    Launch();
    EXPECT_EQ(log.CountWhole("   Delete directory:" + strays[0].string()), 1);
    EXPECT_EQ(fs::last_write_time(food), earlier);
    EXPECT_EQ(*FileHelper::ReadBytes(room), Packaged("room"));
    for (const fs::path& stray : strays) EXPECT_FALSE(fs::exists(stray)) << stray;
    // The folders that held a stray go with it, and not just the file.
    EXPECT_FALSE(fs::exists(Utils::GetFileFullName("old")));
    for (const auto& info : ResourcesManifest::Instance()->assetBundleInfos)
        EXPECT_EQ(*FileHelper::ReadBytes(Utils::GetFileFullName(info.fileName)), Packaged(info.fileName));
}

TEST_F(Bundles, AnErrorWithACodeFailsTheLaunch) {
    using namespace QVLibraryVessaAssetBundle;
    // Logged before the manager exists, so the launch finds the error waiting. The second error
    // has no code.
    Logger::LogError("lost", ErrorCode::NotFound);
    Logger::LogError("any other");
    manager = AssetBundleManager::Instance();
    // The wait ends although the launch fails, so its end says nothing of success; `isFailed` and
    // `isReady` do.
    ASSERT_TRUE(StepUntil([&] { return manager->WaitForLaunch(); }));
    EXPECT_TRUE(manager->isFailed && !manager->isReady);
}

TEST_F(Bundles, FilesAreCheckedAgainstTheManifest) {
    const LogLines log;
    Launch();
    CutShort("food");
    // The ordinary load fails without a word about the dependency; the direct call below it names
    // the missing bundle in the log.
    EXPECT_EQ(Text("Room/Table"), "(none)");
    EXPECT_EQ(log.Count("room's Dependency AssetBundle can't find"), 0);
    EXPECT_FALSE(manager->LoadAssetBundleAndDependencies(Info("room")));
    EXPECT_EQ(log.Count("room's Dependency AssetBundle can't find. Name is \nfood"), 1);

    // One byte too many is logged, but the bundle still opens, unlike one that is cut short.
    FileHelper::WriteBytesToFile(Utils::GetFileFullName("food"), Packaged("food") + "+");
    EXPECT_EQ(Text("Food/Bun"), "bun");
    EXPECT_EQ(log.Count("Download size larger than should be! : food"), 1);

    AssetBundleHelper::DisposeAssetBundle(*Info("food"), true);
    // The bytes of one bundle are not accepted under the name of another.
    EXPECT_FALSE(AssetBundleHelper::CreateFromMemory("food", Packaged("hats"), 0));
    FileHelper::DeleteFile(Utils::GetFileFullName("food"));
    // The bundle is closed and its file on the device is gone, so the asset must be had without
    // that copy.
    EXPECT_EQ(Text("Food/Bun"), "bun");
}

TEST_F(Bundles, EveryWaitEndsInFailureWhenABundleCannotBeHad) {
    Launch();
    CutShort("food");
    // "food" stays cut short for both rounds, so with a network it is the bundle that fails, and
    // without one the network check.
    for (const Reachability network : {Reachability::ReachableViaLocalAreaNetwork, Reachability::NotReachable}) {
        Network::SetReachability(network);
        std::vector<std::string> errors;
        const OnError keep{kNoOwner, [&](const std::string& error) { errors.push_back(error); }};
        // Run answers whether the routine came to its end. The failure itself arrives through
        // `keep`.
        EXPECT_TRUE(Run(PreloadSceneAssetBundles("Hall", {}, [] { ADD_FAILURE(); }, {}, keep)));
        EXPECT_TRUE(Run(PreloadGivenAssetBundlesWithDependencies({"room", "hats"}, [] { ADD_FAILURE(); }, keep)));
        EXPECT_TRUE(Run(SceneManager::LoadSceneAsync("Hall", SceneMode::Single, {}, {}, keep)));
        const AsyncSceneLoadOperation operation("Hall");
        ASSERT_TRUE(StepUntil([&] { return operation.IsDone(); }));
        // The operation takes no error callback, so its error is read from the promise and added
        // by hand.
        keep(operation.completed.Error().value());

        // Offline, the whole "hats" fails as well.
        EXPECT_EQ(errors.size(), Network::IsReachable() ? 4u : 5u);
        EXPECT_THAT(
            errors,
            testing::Each(StartsWith(Network::IsReachable() ? "Fail: " : "NetworkReachability.NotReachable : \n")));
    }
    EXPECT_FALSE(Scenes::IsLoaded("Hall"));
    // The two rounds leave two faults between them. They are expected, and so are cleared.
    EXPECT_EQ(Faults::Count(), 2);
    Faults::Forget();
}

TEST_F(Bundles, ASceneOutsideTheManifestNeedsNoWait) {
    Launch();
    // The scene belongs to no bundle, so the wait is over before a single tick.
    EXPECT_TRUE(WaitUntilSceneIsReady("Launch").IsDone());
    const AsyncSceneLoadOperation operation("Launch");
    // Nothing has been stepped yet, so the load has not begun.
    EXPECT_EQ(operation.Progress(), 0);
    EXPECT_TRUE(StepUntil([&] { return operation.IsDone(); }));
    EXPECT_EQ(operation.Progress(), 1);
    EXPECT_TRUE(Scenes::IsLoaded("Launch"));
}

// Progress and priority are those of the engine's load, and 0 until it has begun, which an empty name never does.
TEST_F(Bundles, AnOperationFollowsTheEnginesLoad) {
    Launch();
    const AsyncSceneLoadOperation nothing("");
    EXPECT_TRUE(nothing.IsDone());
    EXPECT_EQ(nothing.Progress(), 0);
    bool called = false;
    // A handler added after the end is called at once, so late callers miss nothing.
    nothing.completed.Then({kNoOwner, [&](const std::string&) { called = true; }});
    EXPECT_TRUE(called);

    const AsyncSceneLoadOperation launch("Launch", SceneMode::Additive);
    EXPECT_EQ(launch.Priority(), 0);
    // `ao` points to an optional that stays empty until the engine's load has begun. There is
    // nothing to take a priority before that.
    ASSERT_TRUE(StepUntil([&] { return *launch.ao != std::nullopt; }));
    (*launch.ao)->SetPriority(2);
    EXPECT_EQ(launch.Priority(), 2);
    EXPECT_EQ(launch.Progress(), 0);
    ASSERT_TRUE(StepUntil([&] { return launch.IsDone(); }));
    EXPECT_EQ(launch.Progress(), 1);

    std::vector<std::string> order;
    const auto note = [&](std::string what) {
        // `what` is copied because the callback outlives the call to `note`, while `order` is the
        // test's own list.
        return Callback<const std::string&>{kNoOwner, [&order, what](const std::string&) { order.push_back(what); }};
    };
    Scenes::LoadOperationAsync("Launch", SceneMode::Additive).completed.Then(note("asked first"));
    const SceneLoadOperation urgent = Scenes::LoadOperationAsync("Launch", SceneMode::Additive);
    urgent.SetPriority(1);
    urgent.completed.Then(note("of higher priority"));
    // Both loads end in the same tick, so their order comes from the priority and not from when
    // they were asked for.
    Tick();
    EXPECT_THAT(order, ElementsAre("of higher priority", "asked first"));
}

TEST_F(Bundles, ThePlayerDecidesHowOftenAFetchIsRetried) {
    Launch();
    CutShort("food");
    int asked = 0;
    // Questions 1 and 2 are answered with another try and question 3 with a refusal, which ends
    // the first load. Question 4 comes during the second load: the file is mended first, so the
    // try that follows succeeds.
    const auto decide = [&](Callback<bool> retry) {
        if (++asked == 4) FileHelper::WriteBytesToFile(Utils::GetFileFullName("food"), Packaged("food"));
        retry(asked != 3);
    };
    const auto refused = ResourcesManager::LoadPromise<BytesAsset>("Food/Bun", {kNoOwner, decide});
    ASSERT_TRUE(StepUntil([&] { return refused.IsDone(); }));
    EXPECT_EQ(asked, 3);
    EXPECT_THAT(refused.Error().value(), StartsWith("Fail: "));

    // The handler given here must not run, yet the file is mended only when `decide` is asked a
    // fourth time. The question therefore has to reach the handler of the first load.
    const auto mended = ResourcesManager::LoadPromise<BytesAsset>("Food/Bun", [] { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return mended.IsDone(); }));
    EXPECT_EQ(mended.Value().value()->bytes, "bun");
}

TEST_F(Bundles, AStartedPreloadHandsOverEveryBundleOrTellsWhichIsUnknown) {
    Launch();
    std::vector<std::string> names, errors;
    const OnError keep{kNoOwner, [&](const std::string& error) { errors.push_back(error); }};
    const auto collect = [&](const std::vector<Ref<Bundle>>& bundles) {
        for (const Ref<Bundle>& bundle : bundles) names.push_back(bundle->name);
    };
    // Both preloads are merely started and run side by side, hence the wait for a result from
    // each.
    StartPreloadGivenAssetBundlesWithDependencies({"room", "hats"}, {kNoOwner, collect}, keep);
    StartPreloadGivenAssetBundlesWithDependencies({"food", "nothing"}, [] { ADD_FAILURE(); }, keep);
    ASSERT_TRUE(StepUntil([&] { return !names.empty() && !errors.empty(); }));
    // "food" is loaded for "room" but is not handed over, since nobody asked for it by name.
    EXPECT_THAT(names, testing::UnorderedElementsAre("room", "hats"));
    // One unknown name fails the whole request, although "food" is known: its success callback
    // must not run.
    EXPECT_THAT(errors, ElementsAre("The manifest has no bundle nothing"));
}

TEST_F(Bundles, TheLoggerKeepsEachErrorWithItsCode) {
    using namespace QVLibraryVessaAssetBundle;
    Logger::LogError("lost", ErrorCode::NotFound);
    Logger::LogError("any other");
    ASSERT_EQ(Logger::ErrorInfos().size(), 2u);
    EXPECT_EQ(Logger::ErrorInfos()[0].code, ErrorCode::NotFound);
    EXPECT_EQ(Logger::ErrorInfos()[1].msg, "any other");
    // The code of the first error still stands after a later one without a code.
    EXPECT_EQ(Logger::ErrorCode(), ErrorCode::NotFound);
}

TEST_F(Bundles, WithoutANetworkThePlayerIsAskedUntilItComesBackOrNobodyCanAsk) {
    using AssetBundleDelegates = AssetBundleManager::AssetBundleDelegates;
    Network::SetReachability(Reachability::NotReachable);
    AssetBundleDelegates::OnClickRetry = {};
    // With no handler to ask, the check ends although the network is still away; it would
    // otherwise wait for ever.
    EXPECT_TRUE(Run(QVLibraryVessaAssetBundle::Utils::CheckNetwork()));

    int asked = 0;
    AssetBundleDelegates::OnClickRetry = {kNoOwner, [&](Callback<bool> retry) {
                                              // The network comes back within the third question,
                                              // before the answer, so the check that follows
                                              // passes and there is no fourth.
                                              if (++asked == 3)
                                                  Network::SetReachability(Reachability::ReachableViaLocalAreaNetwork);
                                              retry(true);
                                          }};
    EXPECT_TRUE(Run(QVLibraryVessaAssetBundle::Utils::CheckNetwork()));
    EXPECT_EQ(asked, 3);
    AssetBundleDelegates::OnClickRetry = {};
}

// Swaps the small test package for the shipped one. GoogleTest runs the constructor before SetUp,
// so the folder is already chosen when the set-up begins.
class ShippedPackage : public EngineTest {
protected:
    ShippedPackage() { options.packageFolder = "package"; }
};

TEST_F(ShippedPackage, HoldsEveryBakedFileExactlyOnce) {
    const auto manager = AssetBundleManager::Instance();
    // Each bundle's first copy takes three ticks: the file's fetch, the copy's own frame, and the end of the routine.
    ASSERT_TRUE(StepUntil([&] { return manager->isReady; }, 0.75f));
    // Goes from the files to their entries: a file without a home is found, but an entry without a
    // file is not.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPackage)) {
        if (!entry.is_regular_file()) continue;
        const std::string key = Resources::KeyOf(entry.path().lexically_relative(kPackage).string(), "");
        const auto match = manager->FindAllAssetBundleNameByAsset(ResourcesManager::BASE_PATH() +
                                                                  FileHelper::GetPathWithoutExtension(key));
        // Counts the homes of a file: one bundle and no store entry make 1, as does a store entry
        // alone. A file in both makes 2, and a forgotten one 0.
        ASSERT_EQ(match.bundles.size() + Resources::FindInStore(key).has_value(), 1u) << key;
        // The bundle is opened first, so that the lookup below can find what it holds.
        for (const AssetBundleInfo* bundle : match.bundles)
            ASSERT_TRUE(manager->LoadAssetBundleAndDependencies(bundle)) << bundle->assetBundleName;
        // Compares the whole content, since a right name could still lead to the wrong bytes.
        ASSERT_TRUE(Resources::FindAnywhere(key).value().Read() == FileHelper::ReadBytes(entry.path())) << key;
    }
}

}  // namespace
}  // namespace lk
