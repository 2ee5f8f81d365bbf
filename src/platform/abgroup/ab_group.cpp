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
constexpr int kLetters = 26;

bool IsOldUser() {
    const int label = Prefs::GetInt(kOldUserLabelKey);
    if (label == 0) Prefs::SetInt(kOldUserLabelKey, kNewUserLabel);
    return label != 0 && label < kNewUserLabel;
}

int DeviceNumber() {
    const std::string id = QVNative::Instance().GetDeviceUID();
    unsigned number = 0;
    if (id.size() >= kIdDigits) std::from_chars(id.data() + id.size() - kIdDigits, id.data() + id.size(), number, 16);
    return static_cast<int>(number);
}

bool IsCount(const std::vector<float>& probability) { return probability.size() == 1 && probability[0] >= 1; }

int GroupCount(const std::vector<float>& probability) {
    return IsCount(probability) ? static_cast<int>(probability[0]) : static_cast<int>(probability.size());
}

std::optional<int> NewUserIndex(const std::vector<float>& probability) {
    if (IsCount(probability)) return DeviceNumber() % GroupCount(probability);
    const float draw = static_cast<float>(DeviceNumber() % 100) * 0.01f;
    float sum = 0;
    for (int index = 0; index < GroupCount(probability); ++index) {
        sum += probability[index];
        if (sum >= draw) return index;
    }
    return std::nullopt;
}

}  // namespace

ABGroup ABGroup::ByProbability(const std::string& appVersion, const std::vector<float>& groupNumProbability) {
    // Old users are in group "a", under a version just above those of all the groups of new users.
    const bool isOld = IsOldUser();
    const std::optional<int> index = isOld ? GroupCount(groupNumProbability) : NewUserIndex(groupNumProbability);
    if (!index) return {};

    const ABGroup group{
        .letter = {static_cast<char>(isOld || *index >= kLetters ? 'a' : 'a' + *index)},
        .confVersion = std::to_string(Strings::ParseInt64(DigitsOf(appVersion) + "0").value_or(0) + 2 * *index),
    };
    Prefs::SetString("Vantrel_ABType", group.letter);
    Prefs::SetString("Vantrel_ConfVersion", group.confVersion);
    Prefs::Save();
    return group;
}

std::string ABGroup::DigitsOf(const std::string& appVersion) { return Strings::Replace(appVersion, ".", ""); }

}  // namespace lk
