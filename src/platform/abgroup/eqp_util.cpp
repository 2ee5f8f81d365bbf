#include "platform/abgroup/eqp_util.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk {

namespace {

constexpr std::string_view kOppo = "oppo", kVivo = "vivo";

template <class Entry>
Routine LoadList(std::string file, std::optional<std::vector<Entry>>& list) {
    std::string text;
    co_await FileHelper::ReadAppAssetsFileAllText(file, {kNoOwner, [&text](const std::string& read) { text = read; }});
    try {
        const Json stored = Json::parse(text);
        FieldCodec<std::vector<Entry>>::Read(list.emplace(), FieldReader(stored, {}, Reading::Lenient));
    } catch (const std::exception&) {
        list.reset();
        Log::Error("配置文件加载失败---：{}/{}", Platform::APP_ASSETS_PATH(), file);
    }
}

}  // namespace

void EqpInfo::Describe(Fields& f) { f("Eqp", Eqp); }

void Model2NameInfo::Describe(Fields& f) {
    f("EModel", EModel);
    f("EName", EName);
}

bool EqpUtil::InitEqp(std::string_view brand, std::string_view model) {
    const std::string lowerBrand = Strings::ToLower(brand);
    mModel = model;
    if (Strings::Contains(lowerBrand, kOppo)) {
        mType = EquipmentType::Oppo;
    } else if (Strings::Contains(lowerBrand, kVivo)) {
        mType = EquipmentType::Vivo;
        if (model.starts_with(kVivo)) mModel = Strings::Trim(Strings::Replace(model, kVivo, ""));
    } else {
        mType = EquipmentType::End;
        Log::Error("当前不支持此品牌 : {}", lowerBrand);
    }
    return mType != EquipmentType::End;
}

Routine EqpUtil::LoadEqpCfg() {
    if (mType == EquipmentType::End) {
        co_await NextFrame();
        co_return;
    }
    co_await LoadList(fmt::format("EqpCfg_{}.json", EnumName(mType)), mEqpInfoList);
    if (mType == EquipmentType::Oppo)
        co_await LoadList(fmt::format("Model2Name_{}.json", EnumName(mType)), mModel2NameInfo);
}

bool EqpUtil::IsLowEqp() {
    if (mType == EquipmentType::End) return false;
    const bool goesByName = mType == EquipmentType::Oppo;
    const std::string name = goesByName ? GetNameByModel() : mModel;
    Log::Error("机型名称是  :{}", name);
    const bool isLow = !(goesByName && name.empty()) && FindEqpNameInJson(name);
    mEqpInfoList.reset();
    mModel2NameInfo.reset();
    return isLow;
}

std::string EqpUtil::GetNameByModel() const {
    if (!mModel2NameInfo) return "";
    const auto entry = std::ranges::find(*mModel2NameInfo, mModel, &Model2NameInfo::EModel);
    return entry == mModel2NameInfo->end() || entry->EName.empty() ? "" : entry->EName.front();
}

bool EqpUtil::FindEqpNameInJson(std::string_view name) const {
    return !mEqpInfoList || std::ranges::any_of(*mEqpInfoList, [&](const EqpInfo& entry) {
        return Strings::Contains(Strings::ToLower(Strings::Trim(entry.Eqp)), Strings::ToLower(name));
    });
}

}  // namespace lk
