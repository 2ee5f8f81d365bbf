// Looks the device up in its brand's packaged lists of low-end devices. Other brands are never low-end.
// Each brand's checker is this one class: mType says whose lists it reads, and whether names come before models.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/routine.h"

namespace lk {

class Fields;

enum class EquipmentType { Oppo, Vivo, End };

// An entry of EqpCfg_<brand>.json.
struct EqpInfo {
    std::string Eqp;

    void Describe(Fields& f);
};

// An entry of Model2Name_<brand>.json, for a brand whose list holds marketing names and not model codes.
struct Model2NameInfo {
    std::string EModel;
    std::vector<std::string> EName;

    void Describe(Fields& f);
};

class EqpUtil {
public:
    // False when the brand has no lists.
    bool InitEqp(std::string_view brand, std::string_view model);
    EquipmentType GetEquipmentType() const { return mType; }
    Routine LoadEqpCfg();
    // Releases the lists, so ask once. A device whose brand's list could not be read counts as low-end.
    bool IsLowEqp();

private:
    std::string GetNameByModel() const;
    bool FindEqpNameInJson(std::string_view name) const;

    EquipmentType mType = EquipmentType::End;
    std::string mModel;
    std::optional<std::vector<EqpInfo>> mEqpInfoList;
    std::optional<std::vector<Model2NameInfo>> mModel2NameInfo;
};

}  // namespace lk
