/*
 * Combines the group drawn from the device's id with the low-end test of the equipment lists.
 * LoadEqpCfg should have finished before TryGetABGroup is called: mEqpUtil exists as soon as
 * InitEqpInfo starts, and its presence alone ends the default answer, though the lists may still
 * be loading.
 */
#include "platform/abgroup/ab_group_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/bridge/qv_native.h"

namespace lk {

ABGroupManager& ABGroupManager::Instance() {
    static ABGroupManager manager;
    return manager;
}

Routine ABGroupManager::LoadEqpCfg() {
    if (InitEqpInfo()) co_await mEqpUtil->LoadEqpCfg();
}

bool ABGroupManager::InitEqpInfo() {
    // Made before the device text is checked, so a device of an unsupported brand or format still
    // gets a group by its id.
    mEqpUtil.emplace();
    const std::string device = QVNative::Instance().GetDeviceModel();
    Log::Info("device --------------- : {}", device);
    const std::vector<std::string> parts = Strings::Split(device, "|");
    if (parts.size() == 2) return mEqpUtil->InitEqp(parts[0], parts[1]);
    Log::Error("设备获取信息不为当前支持格式 : {}", device);
    return false;
}

ABGroupManager::Result ABGroupManager::TryGetABGroup(const std::string& appVersion,
                                                     const std::vector<float>& groupNumProbability,
                                                     bool isPropertyGroup) {
    if (!mEqpUtil) {
        mConfVersion = ABGroupBase::DigitsOf(appVersion) + "1";
        return {"a", false};
    }
    // The test releases the lists, so it is skipped unless asked for.
    const bool isLowEqp = isPropertyGroup && mEqpUtil->IsLowEqp();
    const auto [group, version] = ABGroupByProbability(appVersion, groupNumProbability);
    mConfVersion = CombVersion(appVersion, version, isPropertyGroup, isLowEqp);
    return {group, isLowEqp};
}

std::pair<std::string, std::string> ABGroupManager::ABGroupByProbability(
    const std::string& appVersion, const std::vector<float>& groupNumProbability) {
    ABGroup_WebGL assigner;
    assigner.InitOriginConfVersion(appVersion);
    return assigner.TryGetABGroup(groupNumProbability);
}

std::string ABGroupManager::CombVersion(const std::string& appVersion, const std::string& version, bool isPropertyGroup,
                                        bool isLowEqp) {
    if (isPropertyGroup && isLowEqp) return version;
    const std::string digits = ABGroupBase::DigitsOf(appVersion);
    // "1232" for app version "1.2.3" ends in "2", which gives "1233". An empty version has an
    // empty ending and gives "1231"; the minimum keeps substr within range.
    const std::string ending = version.substr(std::min(digits.size(), version.size()));
    return digits + std::to_string(Strings::ParseInt(ending).value_or(0) + 1);
}

}  // namespace lk
