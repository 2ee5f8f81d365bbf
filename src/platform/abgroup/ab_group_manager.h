// Puts the device into a test group, and tells whether it is a low-end one.
#pragma once

#include <optional>

#include "platform/abgroup/ab_group.h"
#include "platform/abgroup/eqp_util.h"

namespace lk {

class ABGroupManager {
public:
    struct Result {
        std::string group;
        bool isLowEqp = false;
    };

    static ABGroupManager& Instance();

    // Reads the device's brand and model, and the brand's lists.
    Routine LoadEqpCfg();
    // False when the brand has no lists.
    bool InitEqpInfo();

    // Before LoadEqpCfg it answers group "a" and saves nothing. `isPropertyGroup` asks for the low-end test, which can
    // be made only once.
    Result TryGetABGroup(const std::string& appVersion, const std::vector<float>& groupNumProbability,
                         bool isPropertyGroup);
    // Of the last TryGetABGroup.
    const std::string& ConfVersion() const { return mConfVersion; }

    // (group, version) by the device's id, saved.
    static std::pair<std::string, std::string> ABGroupByProbability(const std::string& appVersion,
                                                                    const std::vector<float>& groupNumProbability);
    // A group's version is even; every device but a low-end one that was asked about gets the odd one after it.
    static std::string CombVersion(const std::string& appVersion, const std::string& version, bool isPropertyGroup,
                                   bool isLowEqp);

private:
    std::optional<EqpUtil> mEqpUtil;
    std::string mConfVersion;
};

}  // namespace lk
