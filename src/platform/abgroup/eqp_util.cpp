/*
 * Chooses a checker by brand, loads the brand's packaged JSON lists into it and looks the device
 * up there. The calls go in order: InitEqp makes the checker, LoadEqpCfg must be awaited to its
 * end, and IsLowEqp gives the answer and drops the lists. Each list is optional, and a list that
 * is absent means something else than one that is empty.
 */
#include "platform/abgroup/eqp_util.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/web_request.h"
#include "engine/scene/fields.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk {

namespace {

constexpr std::string_view kOppo = "oppo", kVivo = "vivo";

// Null for a text that is no list of such entries.
template <class Entry>
std::optional<std::vector<Entry>> Deserialize(const std::string& text) {
    try {
        std::vector<Entry> list;
        FieldCodec<std::vector<Entry>>::Read(list, FieldReader(Json::parse(text), {}, Reading::Lenient));
        return list;
    } catch (const std::exception&) {
        // Kept apart from an empty list: FindEqpNameInJson answers true without a list, but false
        // for one with no entries.
        return std::nullopt;
    }
}

}  // namespace

void EqpInfo::Describe(Fields& f) { f("Eqp", Eqp); }

void Model2NameInfo::Describe(Fields& f) {
    f("EModel", EModel);
    f("EName", EName);
}

bool EquipmentBase::FindEqpNameInJson(std::string_view eqpName) const {
    return !mEqpInfoList || std::ranges::any_of(*mEqpInfoList, [&](const EqpInfo& entry) {
        // The device's name has to occur within the entry, not the other way round: " Q7 Max "
        // matches "q7". Case is ignored on both sides.
        return Strings::Contains(Strings::ToLower(Strings::Trim(entry.Eqp)), Strings::ToLower(eqpName));
    });
}

// The parameters are taken by value because the routine suspends, and references to a caller's
// temporaries might not outlive that.
Routine EquipmentBase::LoadEqpCfgInfo(std::string path, std::function<void(const std::string&)> callBack) {
    const std::string fullPath = Platform::APP_ASSETS_PATH() + "/" + path;
    std::optional<std::string> bytes;
    // Read here and not through the file helper, which would add a line of its own for a missing file.
    if (FileHelper::IsLocal(fullPath)) {
        co_await NextFrame();
        bytes = FileHelper::ReadBytes(FileHelper::LocalPath(fullPath));
    } else {
        const WebRequest request = WebRequest::Get(fullPath);
        co_await request;
        if (request.Succeeded()) bytes = request.Body();
    }
    // Without the callback the caller's list stays as it was, which after a first failed load
    // means absent.
    if (!bytes) co_return Log::Error("配置文件加载失败---：{}", fullPath);
    callBack(FileHelper::AsText(*bytes));
}

void EquipmentBase::DeserializeEqpInfo(const std::string& contextTxt) {
    mEqpInfoList = Deserialize<EqpInfo>(contextTxt);
}

bool EquipmentOppo::IsLowEquipment() {
    if (JudgeBySystemInfo()) return true;
    const std::string name = GetNameByModel();
    Log::Error("机型名称是  :{}", name);
    // A model without a name is not low-end, even when the low-end list is absent; the check comes
    // before the search for that reason.
    return !name.empty() && FindEqpNameInJson(name);
}

Routine EquipmentOppo::LoadEqpCfg() {
    mLowCfgStr = "EqpCfg_" + BrandName() + ".json";
    mModel2NameStr = "Model2Name_" + BrandName() + ".json";
    // The file names take the brand as BrandName spells it, "EqpCfg_Oppo.json", not as the device
    // reports it. The callbacks hold `this`, so the checker must live until both loads are over.
    co_await LoadEqpCfgInfo(mLowCfgStr, [this](const std::string& text) { DeserializeEqpInfo(text); });
    co_await LoadEqpCfgInfo(mModel2NameStr, [this](const std::string& text) { DeserializeModel2NameInfo(text); });
}

void EquipmentOppo::ReleaseData() {
    EquipmentBase::ReleaseData();
    model2NameInfo.reset();
}

std::string EquipmentOppo::GetNameByModel() const {
    if (!model2NameInfo) return "";
    // Model codes must match exactly, including case. The first matching entry counts, and of its
    // names only the first.
    const auto entry = std::ranges::find(*model2NameInfo, mModel, &Model2NameInfo::EModel);
    return entry == model2NameInfo->end() || entry->EName.empty() ? "" : entry->EName.front();
}

void EquipmentOppo::DeserializeModel2NameInfo(const std::string& context) {
    model2NameInfo = Deserialize<Model2NameInfo>(context);
}

bool EquipmentVivo::IsLowEquipment() {
    if (JudgeBySystemInfo()) return true;
    Log::Error("机型名称是  :{}", mModel);
    return FindEqpNameInJson(mModel);
}

Routine EquipmentVivo::LoadEqpCfg() {
    mLowCfgStr = "EqpCfg_" + BrandName() + ".json";
    co_await LoadEqpCfgInfo(mLowCfgStr, [this](const std::string& text) { DeserializeEqpInfo(text); });
}

void EquipmentVivo::InitModel(const std::string& model) {
    // The constructor calls this too, where the virtual BrandName already resolves to this class's
    // own. The prefix is compared in lower case: "vivo q7" becomes "q7", and a text without that
    // prefix is kept whole.
    const std::string brand = Strings::ToLower(BrandName());
    mModel = model.starts_with(brand) ? Strings::Trim(Strings::Replace(model, brand, "")) : model;
}

bool EqpUtil::InitEqp(std::string_view brand, std::string_view model) {
    mBrand = brand;
    switch (GetEquipmentType()) {
        case EquipmentType::Oppo: mIEquipmentBase = std::make_unique<EquipmentOppo>(std::string(model)); break;
        case EquipmentType::Vivo: mIEquipmentBase = std::make_unique<EquipmentVivo>(std::string(model)); break;
        case EquipmentType::End: break;
    }
    return mIEquipmentBase != nullptr;
}

EquipmentType EqpUtil::GetEquipmentType() const {
    const std::string lowerBrand = Strings::ToLower(mBrand);
    // The brand may be in any case and have other text around it.
    if (Strings::Contains(lowerBrand, kOppo)) return EquipmentType::Oppo;
    if (Strings::Contains(lowerBrand, kVivo)) return EquipmentType::Vivo;
    Log::Error("当前不支持此品牌 : {}", lowerBrand);
    return EquipmentType::End;
}

Routine EqpUtil::LoadEqpCfg() {
    if (!mIEquipmentBase) {
        co_await NextFrame();
        co_return;
    }
    co_await mIEquipmentBase->LoadEqpCfg();
}

bool EqpUtil::IsLowEqp() {
    if (!mIEquipmentBase) return false;
    const bool isLow = mIEquipmentBase->IsLowEquipment();
    // Only after the answer is taken, since FindEqpNameInJson counts a released list as a match.
    mIEquipmentBase->ReleaseData();
    return isLow;
}

}  // namespace lk
