// A test group. It follows from the device's id alone, so a device keeps its group from run to run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lk {

// Chooses a group and its configuration version, and saves them.
class ABGroupBase {
public:
    virtual ~ABGroupBase() = default;

    // (group, version); both are empty when the probabilities leave the device without a group.
    virtual std::pair<std::string, std::string> TryGetABGroup(const std::vector<float>& groupNumProbability) = 0;

    // "1.2.3" gives 1230.
    void InitOriginConfVersion(const std::string& appVersion);
    void SaveABTypeAndConfVersionValue() const;

    // "1.2.3" gives "123".
    static std::string DigitsOf(const std::string& appVersion);

protected:
    std::string mAbGroup;
    std::string mConfVersion;
    int mOriginalConfVersion = 0;
    std::vector<float> mGroupNumProbability;
};

// The one kind, for every store alike. One value of 1 or more is a number of equal groups; any other list gives each
// group's share.
class ABGroup_WebGL final : public ABGroupBase {
public:
    std::pair<std::string, std::string> TryGetABGroup(const std::vector<float>& groupNumProbability) override;

    // Old users are in group "a", under a version just above those of all the groups of new users.
    virtual void InitWithOldUser();
    virtual void InitWithNewUser();

    // A label kept from an earlier installation; a new installation is labelled at once.
    static bool IsOldUser();
    // "a" to "z"; "a" for any other code.
    static std::string ASCIIToChar(int asciiCode);

private:
    void Choose(int index);
};

}  // namespace lk
