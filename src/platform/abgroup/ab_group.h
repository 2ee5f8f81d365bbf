// A test group. It follows from the device's id alone, so a device keeps its group from run to run.
// The assigner and its one kind, for every store alike, are this one record.
#pragma once

#include <string>
#include <vector>

namespace lk {

struct ABGroup {
    // Both are empty when the probabilities leave the device without a group.
    std::string letter;
    std::string confVersion;

    // Chooses the group and saves it. One value of 1 or more is a number of equal groups; any other list gives each
    // group's share.
    static ABGroup ByProbability(const std::string& appVersion, const std::vector<float>& groupNumProbability);
    // "1.2.3" gives "123".
    static std::string DigitsOf(const std::string& appVersion);
};

}  // namespace lk
