#include "engine/storage/prefs.h"
#include "foundation/files/platform.h"
#include "platform/abgroup/ab_group_manager.h"
#include "platform/abgroup/eqp_util.h"
#include "platform/recording_host.h"
#include "support/engine_test.h"
#include "support/log_lines.h"

namespace lk {
namespace {

class ABGroupTest : public EngineTest {
protected:
    ABGroupTest() { options.packageFolder = kPackage; }

    RecordingHost host;
};

TEST_F(ABGroupTest, TheGroupFollowsTheEndOfTheDeviceId) {
    const struct {
        const char* id;
        std::vector<float> shares;
        int label;
        const char* expected;
    } cases[] = {
        {"ff00000A", {3}, 0, "b 1232"},          {"00A", {3}, 0, "a 1230"},     {"000032", {0.5f, 0.5f}, 0, "a 1230"},
        {"000033", {0.5f, 0.5f}, 0, "b 1232"},   {"00001B", {30}, 0, "a 1284"}, {"000063", {0.5f}, 0, " "},
        {"000033", {0.5f, 0.5f}, 100, "a 1234"},
    };
    for (const auto& each : cases) {
        host.answers[105] = each.id;
        Prefs::SetInt("AB_OldUserLabel", each.label);
        const auto [group, version] = ABGroupManager::ABGroupByProbability("1.2.3", each.shares);
        EXPECT_EQ(group + " " + version, each.expected) << each.id;
    }
}

TEST_F(ABGroupTest, OnlyListedDevicesOfTwoBrandsAreLowEnd) {
    ABGroupManager& manager = ABGroupManager::Instance();
    EXPECT_EQ(manager.TryGetABGroup("1.2.3", {1}, true).group, "a");
    EXPECT_TRUE(Prefs::All().empty());

    const std::pair<const char*, bool> devices[] = {
        {"OPPO|CPH1803", true}, {"OPPO|CPH1871", false}, {"OPPO|unlisted", false}, {"vivo|vivo y71", true},
        {"vivo|V1809A", false}, {"Other|Y71", false},    {"vivo|Y71|x", false},
    };
    for (const auto& [device, isLow] : devices) {
        host.answers[26] = device;
        const RoutineHandle loading = Routines::Start(kNoOwner, manager.LoadEqpCfg());
        ASSERT_TRUE(StepUntil([&] { return loading.IsDone(); }));
        EXPECT_EQ(manager.TryGetABGroup("1.2.3", {1}, true).isLowEqp, isLow) << device;
        EXPECT_EQ(manager.ConfVersion(), isLow ? "1230" : "1231");
    }
    EXPECT_EQ(Prefs::GetString("Vantrel_ConfVersion"), "1230");

    const std::pair<const char*, EquipmentType> brands[] = {
        {"OPPO", EquipmentType::Oppo}, {"vivo", EquipmentType::Vivo}, {"Other", EquipmentType::End}};
    for (const auto& [brand, type] : brands) {
        EqpUtil checker;
        EXPECT_EQ(checker.InitEqp(brand, "X1"), type != EquipmentType::End) << brand;
        EXPECT_EQ(checker.GetEquipmentType(), type) << brand;
    }
}

// The brand's list is read through no helper that would tell of a missing file in words of its own.
TEST_F(ABGroupTest, AMissingListIsToldInOneLineAndHandedToNobody) {
    const LogLines log;
    bool called = false;
    const RoutineHandle loading = Routines::Start(
        kNoOwner, EquipmentBase::LoadEqpCfgInfo("EqpCfg_None.json", [&](const std::string&) { called = true; }));
    ASSERT_TRUE(StepUntil([&] { return loading.IsDone(); }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"配置文件加载失败---：" + Platform::APP_ASSETS_PATH() + "/EqpCfg_None.json"});
}

}  // namespace
}  // namespace lk
