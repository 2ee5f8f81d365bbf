/*
 * Checks the resource manifest, the saved map of the disk cache and the CRC-32 sum. The manifest
 * tests fill the shared ResourcesManifest instance by hand, and those that look assets up by name
 * call Build first, which steps the engine until the lookup is made. The disk map tests write the
 * map as text into Prefs and look at what the cache makes of it. The checksum test needs no
 * engine.
 */
#include <limits>

#include "assets/bundles/crc32.h"
#include "assets/bundles/utils.h"
#include "assets/lru/lru_manager.h"
#include "assets/manifest/resources_manifest.h"
#include "engine/storage/prefs.h"
#include "foundation/files/file_helper.h"
#include "foundation/settings/setting_asset.h"
#include "support/engine_test.h"

namespace lk {
namespace {

class Manifest : public EngineTest {
protected:
    // A failed ASSERT leaves only this helper, so the calling test goes on even when the build
    // never ends.
    void Build() {
        const RoutineHandle build = Routines::Start(kNoOwner, manifest.Build());
        ASSERT_TRUE(StepUntil([&] { return build.IsDone(); }));
    }

    ResourcesManifest& manifest = *ResourcesManifest::Instance();
};

TEST_F(Manifest, KeepsItsJsonForm) {
    // The checksum 4000000000 is above 2147483647, so it survives the round trip only if it is
    // kept and parsed as unsigned.
    manifest.assetBundleInfos = {{"ui", "f/ui", {"a"}, {"s"}, {"base"}, 4000000000u, 12, true}};
    manifest.sceneInfos = {{"Main", "s"}};
    manifest.variantGroups.data.emplace_back("g").AddAssetBundleVariant("ui.google", "google");
    manifest.SaveJson(profile / "manifest");
    // Compared byte for byte: the UTF-8 byte order mark, the order of the keys and the empty
    // fields all belong to the form.
    EXPECT_EQ(FileHelper::ReadBytes(profile / "manifest"),
              "\xEF\xBB\xBF"
              R"({"version":"","assetBundleLocateBasePath":"","isGreedyMode":false,"isUsingLRU":false,)"
              R"("variantGroups":{"data":[{"groupName":"g","variants":[{"variantName":"google","isEnable":false,)"
              R"("assets":[],"assetBundleNames":["ui.google"]}],"defaultAssets":[]}]},"assetBundlesWithVariant":[],)"
              R"("assetBundleInfos":[{"assetBundleName":"ui","fileName":"f/ui","assets":["a"],"scenes":["s"],)"
              R"("dependencies":["base"],"crc":4000000000,"size":12,"isPreload":true}],)"
              R"("sceneInfos":[{"sceneLevelName":"Main","scenePath":"s","extraDependencies":[]}]})");
    // Emptied first, so that the checksum below can come only from the file.
    manifest.Reset();
    EXPECT_EQ(ResourcesManifest::Load(profile / "manifest").GetAssetBundleCRC("f/ui"), 4000000000u);
}

TEST_F(Manifest, MatchesBySubstringOnlyWhenGreedy) {
    manifest.assetBundleInfos = {{.assetBundleName = "one", .assets = {"ui/btn_ok", "ui/google/tab", "ui/tab"}},
                                 {.assetBundleName = "two", .assets = {"ui/btn_no", "ui/btn_ok"}}};
    // The group ties the default ui/tab to its copy ui/google/tab, and the google variant is
    // enabled. That is why the greedy search for ui/ta, which is part of ui/tab, answers
    // ui/google/tab.
    manifest.variantGroups.data = {{"g", {{"google", true, {"ui/google/tab"}}}, {"ui/tab"}}};
    Build();
    EXPECT_EQ(manifest.GetAllAssetBundleInfo("ui/btn_ok").bundles.size(), 2u);
    EXPECT_EQ(manifest.GetAllAssetBundleInfo("ui/btn").key, "");

    manifest.isGreedyMode = true;
    // The second pass asks the same names again, as an answer must not change once it has been
    // given.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(manifest.GetAllAssetBundleInfo("ui/btn").key, "ui/btn_ok");
        EXPECT_EQ(manifest.GetAllAssetBundleInfo("ui/btn_no.png").key, "ui/btn_no");
        EXPECT_EQ(manifest.GetAllAssetBundleInfo("ui/ta").key, "ui/google/tab");
        EXPECT_TRUE(manifest.GetAllAssetBundleInfo("tea").bundles.empty());
    }
    // The default asset and each variant's copy lead to their group.
    EXPECT_EQ(manifest.AssetVariantDict().size(), 2u);
    for (const char* asset : {"ui/tab", "ui/google/tab"})
        EXPECT_EQ(manifest.AssetVariantDict().ValueOr(asset)->groupName, "g") << asset;
}

TEST_F(Manifest, GroupsTellOfThemselves) {
    EXPECT_TRUE(manifest.variantGroups.IsEmpty() && !manifest.variantGroups.IsNotEmpty());
    manifest.variantGroups.data = {{"g", {{"google", true, {}}}, {}}};
    EXPECT_TRUE(manifest.variantGroups.IsNotEmpty() && !manifest.variantGroups.IsEmpty());
    EXPECT_EQ(manifest.variantGroups.data[0].ToString(), "VariantGroup : g");
    EXPECT_EQ(manifest.variantGroups.data[0].variants[0].ToString(), "Variant : google    isEnable : True");
    EXPECT_EQ(ResourcesManifest::GetResVersion(), "20260307120000");
    EXPECT_TRUE(manifest.Save());
}

using DiskMap = EngineTest;

TEST_F(DiskMap, SkipsBadLinesRefreshesWhatIsReadAndDeletesFilesOfOtherBuilds) {
    Settings().BuildTime = "new";
    const std::string fresh = FileHelper::GetWritableFolderPath("") + "a",
                      old = FileHelper::GetWritableFolderPath("") + "b";
    FileHelper::WriteTextToFile(fresh, "fresh");
    FileHelper::WriteTextToFile(old, "old");
    // Of these lines, short has too few fields, bad has a size that is no number, and the second
    // one for the fresh file repeats a path. What counts is 10 + 5 + 1 = 16.
    Prefs::SetString(DiskLRUCache::FILE_NAME(),
                     fresh + "|1|2|10|new\nshort|1\nbad|1|2|x\n" + fresh + "|1|2|99\n" + old + "|1|2|5\nc|1|2|1\n");

    DiskLRUCache& cache = LRUManager::Instance().mDiskLRU;
    EXPECT_EQ(cache.currentSize, 16);
    EXPECT_EQ(cache.ReadFileString(fresh), "fresh");
    // The line of this file names no build while the current one is new, so the read gives nothing
    // and removes both the file and its entry.
    EXPECT_EQ(cache.ReadFileString(old), std::nullopt);
    EXPECT_FALSE(FileHelper::Exists(old));
    // The read has put the clock's time in the first number of the fresh entry. The entry c was
    // not read and keeps its 1.
    EXPECT_EQ(Prefs::GetString(DiskLRUCache::FILE_NAME()), fresh + "|202603071200000000|2|10|new\nc|1|2|1|\n");
}

TEST_F(DiskMap, ASizeSumThatNoIntegerHoldsStaysAtTheLargestAndARereadCountsAfresh) {
    Prefs::SetString(DiskLRUCache::FILE_NAME(), "a|1|2|9223372036854775807\nb|1|2|1\n");
    // The constructor reads the saved map, so Prefs must be filled before it. The sum
    // 9223372036854775807 + 1 does not fit and stops at the maximum instead of wrapping round.
    DiskLRUCache cache{LRUManager::kMaxBytes};
    EXPECT_EQ(cache.currentSize, std::numeric_limits<std::int64_t>::max());
    Prefs::SetString(DiskLRUCache::FILE_NAME(), "a|1|2|5\n");
    cache.ReadMap();
    EXPECT_EQ(cache.currentSize, 5);
}

TEST(Checksum, GoesOnAcrossBlocksAndCallsUntilItIsCleared) {
    const std::string head(5000, 'x');
    std::istringstream first(head), second("tail"), third("123456789");
    QVLibraryVessaAssetBundle::CRC32 sum;
    sum.Compute(first);
    // The sum goes on from the first stream, so it equals that of all 5004 bytes taken at once.
    EXPECT_EQ(sum.Compute(second), CryptUtils::CRC32(head + "tail"));
    sum.ClearCrc();
    // 0xCBF43926 is the well-known check value of CRC-32 for the digits 1 to 9. It comes out only
    // if ClearCrc has dropped what went before.
    EXPECT_EQ(sum.Compute(third), 0xCBF43926);
    EXPECT_EQ(sum.crc(), 0xCBF43926);
    std::istringstream fresh("123456789");
    EXPECT_EQ(QVLibraryVessaAssetBundle::Utils::ComputeCRC32(fresh), 0xCBF43926) << "each stream from zero";
}

}  // namespace
}  // namespace lk
