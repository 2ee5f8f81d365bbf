// A fixture with a small package of its own, made by the baker's bundling step.
#pragma once

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/utils.h"
#include "assets/resources_manager.h"
#include "bake/bundles.h"
#include "foundation/files/file_helper.h"
#include "support/engine_test.h"

namespace lk {

namespace Utils = QVLibraryVessaAssetBundle::Utils;

// Tests that need the bundles call Launch themselves, since SetUp only writes the package and
// starts the engine. Until then manager is not set.
class PackageTest : public EngineTest {
protected:
    void SetUp() override {
        // The hall scene names Room/Table, and that file names Food/Bun.bytes, so the references
        // run from hall through room to food. Hats/Cap has one copy in a folder for each variant
        // of the plan below.
        const bake::Files files{
            {"SettingAsset.asset",
             R"({"GameName":"Tiny","isLoadFromAssetBundle":true,"ResLoadFrom":"LocalAppAssets"})"},
            {"Scenes/Launch.scene", R"({"name":"Launch"})"},
            {"launch.bytes", R"({"shows":"Food/Logo"})"},
            {"Scenes/Hall.scene", R"({"name":"Room/Table"})"},
            {"Room/Table.bytes", R"({"serves":"Food/Bun.bytes"})"},
            {"Food/Bun.bytes", "bun"},
            {"Food/Logo.bytes", "logo"},
            {"Hats/Cap.bytes", "cap"},
            {"Hats/assets/res/Crown.bytes", "crown"},
            {"Hats/webgl/Cap.bytes", "Chinese cap"},
            {"Hats/google/Cap.bytes", "English cap"},
        };
        const bake::BundlePlan plan{
            .variants = {"google", "webgl"},
            .bundles = {{"hall", false, {"Scenes/Hall*"}},
                        {"room", false, {"Room/*"}},
                        {"food", true, {"Food/*"}},
                        {"hats", false, {"Hats/*"}}},
        };
        for (const auto& [path, bytes] : bake::MakePackage(files, plan))
            FileHelper::WriteBytesToFile(package / path, bytes);
        // The folder must be filled and named before the base sets up the engine with these
        // options.
        options.packageFolder = package.Path();
        EngineTest::SetUp();
    }

    // The end of the wait is not taken for success, so isReady is asserted as well.
    void Launch() {
        manager = AssetBundleManager::Instance();
        ASSERT_TRUE(StepUntil([&] { return manager->WaitForLaunch(); }));
        ASSERT_TRUE(manager->isReady);
    }
    // False when it did not end.
    bool Run(Routine routine) {
        const RoutineHandle handle = Routines::Start(kNoOwner, std::move(routine));
        return StepUntil([&] { return handle.IsDone(); });
    }

    static AssetBundleInfo* Info(std::string_view name) {
        return ResourcesManifest::Instance()->GetAssetBundleInfo(name);
    }
    // The file must exist, as the optional is opened without a check.
    static std::string Packaged(const std::string& name) {
        return *FileHelper::ReadBytes(Utils::GetInitialFileFullName(name));
    }
    // Puts a copy that lacks its last byte where GetFileFullName points, so a packaged file of 100
    // bytes gives one of 99.
    static void CutShort(const std::string& name) {
        FileHelper::WriteBytesToFile(Utils::GetFileFullName(name), Packaged(name).substr(0, Packaged(name).size() - 1));
    }
    // A failed load gives a text too, so a test can compare the result without looking for null.
    static std::string Text(std::string_view path) {
        const auto asset = ResourcesManager::Load<BytesAsset>(path, false);
        return asset ? asset->bytes : "(none)";
    }

    ScratchFolder package;
    Ref<AssetBundleManager> manager;
};

}  // namespace lk
