// Looks the device up in its brand's packaged lists of low-end devices. Other brands are never low-end.
#pragma once

#include <functional>
#include <memory>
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

// One brand's checker. A list that could not be read, or that was released, makes the device low-end.
class EquipmentBase {
public:
    explicit EquipmentBase(std::string model) : mModel(std::move(model)) {}
    virtual ~EquipmentBase() = default;

    virtual std::string BrandName() const = 0;
    virtual bool IsLowEquipment() = 0;
    virtual Routine LoadEqpCfg() = 0;
    // Neither brand tells by the system's information.
    virtual bool JudgeBySystemInfo() { return false; }
    virtual void ReleaseData() { mEqpInfoList.reset(); }

    bool FindEqpNameInJson(std::string_view eqpName) const;
    // Reads a packaged file and hands its text on; a file that cannot be read is logged and handed on to nobody.
    static Routine LoadEqpCfgInfo(std::string path, std::function<void(const std::string&)> callBack);
    void DeserializeEqpInfo(const std::string& contextTxt);

protected:
    std::string mModel;
    std::string mLowCfgStr;
    std::optional<std::vector<EqpInfo>> mEqpInfoList;
};

// Its list holds marketing names, which a second list gives for the model codes.
class EquipmentOppo final : public EquipmentBase {
public:
    using EquipmentBase::EquipmentBase;

    std::string BrandName() const override { return "Oppo"; }
    bool IsLowEquipment() override;
    Routine LoadEqpCfg() override;
    void ReleaseData() override;

    std::string GetNameByModel() const;
    void DeserializeModel2NameInfo(const std::string& context);

private:
    std::string mModel2NameStr;
    std::optional<std::vector<Model2NameInfo>> model2NameInfo;
};

// Its list holds model texts, without the brand that some devices put in front.
class EquipmentVivo final : public EquipmentBase {
public:
    explicit EquipmentVivo(const std::string& model) : EquipmentBase(model) { InitModel(model); }

    std::string BrandName() const override { return "Vivo"; }
    bool IsLowEquipment() override;
    Routine LoadEqpCfg() override;

    void InitModel(const std::string& model);
};

class EqpUtil {
public:
    // False when the brand has no checker.
    bool InitEqp(std::string_view brand, std::string_view model);
    EquipmentType GetEquipmentType() const;
    Routine LoadEqpCfg();
    // Releases the lists, so ask once.
    bool IsLowEqp();

private:
    std::unique_ptr<EquipmentBase> mIEquipmentBase;
    std::string mBrand;
};

}  // namespace lk
