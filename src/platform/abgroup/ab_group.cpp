/*
 * Turns the device's id and a stored user label into a group letter and a configuration version,
 * and saves both. InitOriginConfVersion has to run before TryGetABGroup, because versions count up
 * in twos from mOriginalConfVersion. TryGetABGroup then takes the old or the new user's path, and
 * both paths leave their result in the members it returns.
 */
#include "platform/abgroup/ab_group.h"

#include <charconv>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

constexpr std::string_view kOldUserLabelKey = "AB_OldUserLabel";
constexpr int kNewUserLabel = 210519;
constexpr size_t kIdDigits = 6;
constexpr int kFirstLetter = 'a', kLastLetter = 'z';

int DeviceNumber() {
    const std::string id = QVNative::Instance().GetDeviceUID();
    unsigned number = 0;
    // An id ending in "0000ff" gives 255. A character that is no hexadecimal digit ends the number
    // there, and a shorter id gives 0.
    if (id.size() >= kIdDigits) std::from_chars(id.data() + id.size() - kIdDigits, id.data() + id.size(), number, 16);
    return static_cast<int>(number);
}

bool IsCount(const std::vector<float>& probability) { return probability.size() == 1 && probability[0] >= 1; }

int GroupCount(const std::vector<float>& probability) {
    return IsCount(probability) ? static_cast<int>(probability[0]) : static_cast<int>(probability.size());
}

}  // namespace

void ABGroupBase::InitOriginConfVersion(const std::string& appVersion) {
    mOriginalConfVersion = static_cast<int>(Strings::ParseInt64(DigitsOf(appVersion) + "0").value_or(0));
}

void ABGroupBase::SaveABTypeAndConfVersionValue() const {
    Prefs::SetString("Vantrel_ABType", mAbGroup);
    Prefs::SetString("Vantrel_ConfVersion", mConfVersion);
    Prefs::Save();
}

std::string ABGroupBase::DigitsOf(const std::string& appVersion) { return Strings::Replace(appVersion, ".", ""); }

std::pair<std::string, std::string> ABGroup_WebGL::TryGetABGroup(const std::vector<float>& groupNumProbability) {
    mGroupNumProbability = groupNumProbability;
    IsOldUser() ? InitWithOldUser() : InitWithNewUser();
    return {mAbGroup, mConfVersion};
}

void ABGroup_WebGL::InitWithOldUser() {
    mAbGroup = "a";
    // With base 1230 and three groups, new users get 1230, 1232 or 1234, and old ones 1236.
    mConfVersion = std::to_string(mOriginalConfVersion + 2 * GroupCount(mGroupNumProbability));
    SaveABTypeAndConfVersionValue();
}

void ABGroup_WebGL::InitWithNewUser() {
    if (IsCount(mGroupNumProbability)) return Choose(DeviceNumber() % GroupCount(mGroupNumProbability));
    // A number ending in 60 draws 0.6. With shares {0.5, 0.5} the sum reaches it at the second,
    // group "b"; with {0.2, 0.3} it never does, and nothing is chosen or saved.
    const float draw = static_cast<float>(DeviceNumber() % 100) * 0.01f;
    float sum = 0;
    for (int index = 0; index < GroupCount(mGroupNumProbability); ++index) {
        sum += mGroupNumProbability[index];
        if (sum >= draw) return Choose(index);
    }
}

void ABGroup_WebGL::Choose(int index) {
    mAbGroup = ASCIIToChar(kFirstLetter + index);
    mConfVersion = std::to_string(mOriginalConfVersion + 2 * index);
    SaveABTypeAndConfVersionValue();
}

bool ABGroup_WebGL::IsOldUser() {
    const int label = Prefs::GetInt(kOldUserLabelKey);
    // Zero stands for no label. Later runs read the one written here, which is not below itself,
    // so the user stays new.
    if (label == 0) Prefs::SetInt(kOldUserLabelKey, kNewUserLabel);
    return label != 0 && label < kNewUserLabel;
}

std::string ABGroup_WebGL::ASCIIToChar(int asciiCode) {
    return {static_cast<char>(asciiCode >= kFirstLetter && asciiCode <= kLastLetter ? asciiCode : kFirstLetter)};
}

}  // namespace lk
