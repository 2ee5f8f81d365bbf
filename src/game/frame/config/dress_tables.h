// The tables of the shopkeeper's dress-up items and model.
#pragma once

#include "engine/core/strings.h"
#include "game/frame/config/config_table.h"

namespace lk {

// How a dress-up item is obtained.
enum class ItemSource { Free, Video, Coins, DailyBonus, NewHandGift, Achievement, Card, Level };

// The two digits that end a name; 0 without them.
inline int ModelNumberIn(std::string_view name) {
    return name.size() < 2 ? 0 : Strings::ParseInt(name.substr(name.size() - 2)).value_or(0);
}

// An item, by its category and number: "hair_3".
struct ScrollItemsConfig : ConfigRow {
    std::string ItemNameInDialog_En, ItemNameInDialog_Zh;
    bool isAtlas = false;
    int dragoutType = 0;
    std::string modelName;
    float IconScale = 0;
    std::string IconPosition, iconPath;
    bool IsDiyIcon = false;
    std::string IconName;  // Ends in the two digits of the model's number, and perhaps an "s".
    std::string IconChanged, IconDrag, contentFile;
    int getType = 0;           // An ItemSource.
    std::string getTypeValue;  // The video's reward key, the price or the level.
    int StarLevel = 0;
    std::string itemOrder;

    int ModelNumber() const { return ModelNumberIn(Strings::WithoutSuffix(IconName, "s")); }
    // 1 for a dress's second colourway.
    int ColorVariant() const { return IconName.ends_with("s") ? 1 : 0; }

    ItemSource Source() const {
        const auto source = static_cast<ItemSource>(getType);
        return source >= ItemSource::Free && source <= ItemSource::Level ? source : ItemSource::Free;
    }

    void Describe(auto& f) {
        f("key", key);
        f("ItemNameInDialog_En", ItemNameInDialog_En);
        f("ItemNameInDialog_Zh", ItemNameInDialog_Zh);
        f("isAtlas", isAtlas);
        f("dragoutType", dragoutType);
        f("modelName", modelName);
        f("IconScale", IconScale);
        f("IconPosition", IconPosition);
        f("iconPath", iconPath);
        f("IsDiyIcon", IsDiyIcon);
        f("IconName", IconName);
        f("IconChanged", IconChanged);
        f("IconDrag", IconDrag);
        f("contentFile", contentFile);
        f("getType", getType);
        f("getTypeValue", getTypeValue);
        f("StarLevel", StarLevel);
        f("itemOrder", itemOrder);
    }
};
using ScrollItemsConfigByte = ConfigTable<ScrollItemsConfig, TableLanguages::EnglishChineseTiktok>;

// A category of the picker, by its name: "hair".
struct ScrollCategoryConfig : ConfigRow {
    bool isAtlas = false, IsDiyIcon = false;
    std::string remark;
    std::string itemsCount;  // Perhaps followed by "+" and a second number.
    bool multiSelect = false, clickCancelAble = false, iconDragRemove = false, isCanDrag = false;
    std::string iconPath, IconChanged;
    std::string IconName;  // Of its tab; "_01" is appended for the selected one.
    std::string itemsIconDirectory;
    bool IsRightIcon = false;
    float IconScale = 0, IconYPos = 0, padding = 0;
    int getType = 0;
    std::string getTypeValue;
    std::string ParticleValue;  // Followed by "_pos", the attachment point of its particle items.

    int ItemCount() const { return Strings::ParseInt(Strings::Split(itemsCount, "+").front()).value_or(0); }
    // The kind of the cell that comes before the items, if there is one; 1 cancels.
    std::optional<int> SpecialCell() const {
        const std::vector<std::string> numbers = Strings::Split(itemsCount, "+");
        return numbers.size() > 1 ? Strings::ParseInt(numbers[1]) : std::nullopt;
    }

    void Describe(auto& f) {
        f("key", key);
        f("isAtlas", isAtlas);
        f("IsDiyIcon", IsDiyIcon);
        f("remark", remark);
        f("itemsCount", itemsCount);
        f("multiSelect", multiSelect);
        f("clickCancelAble", clickCancelAble);
        f("iconDragRemove", iconDragRemove);
        f("isCanDrag", isCanDrag);
        f("iconPath", iconPath);
        f("IconChanged", IconChanged);
        f("IconName", IconName);
        f("itemsIconDirectory", itemsIconDirectory);
        f("IsRightIcon", IsRightIcon);
        f("IconScale", IconScale);
        f("IconYPos", IconYPos);
        f("padding", padding);
        f("getType", getType);
        f("getTypeValue", getTypeValue);
        f("ParticleValue", ParticleValue);
    }
};
using ScrollCategoryConfigByte = ConfigTable<ScrollCategoryConfig, TableLanguages::EnglishChinese>;

// The colouring of a hair or shoe item: "hair_2".
struct HairConfig : ConfigRow {
    std::string type;      // The shader: "None", "LinearGradientHSL" or "TransparentCastShadowShiny".
    std::string property;  // name:value entries separated by "#"; "__" stands for "#_".
    std::string blueprintName;
    std::string color;  // An HTML colour; empty for white.

    void Describe(auto& f) {
        f("key", key);
        f("type", type);
        f("property", property);
        f("blueprintName", blueprintName);
        f("color", color);
    }
};
using HairConfigByte = ConfigTable<HairConfig, TableLanguages::English>;

// Where a hat or waist item sits under its attachment point: "hat_2".
struct DressConfig : ConfigRow {
    float PosX = 0, PosY = 0, PosZ = 0;
    float RotateX = 0, RotateY = 0, RotateZ = 0;  // Degrees.

    void Describe(auto& f) {
        f("key", key);
        f("PosX", PosX);
        f("PosY", PosY);
        f("PosZ", PosZ);
        f("RotateX", RotateX);
        f("RotateY", RotateY);
        f("RotateZ", RotateZ);
    }
};
using DressConfigByte = ConfigTable<DressConfig, TableLanguages::English>;

// Which of the body's meshes show with a dress: "Dress_3".
struct ModelPartShowConfig : ConfigRow {
    bool Spine = false, Thigh = false, UpperArm = false;

    void Describe(auto& f) {
        f("key", key);
        f("Spine", Spine);
        f("Thigh", Thigh);
        f("UpperArm", UpperArm);
    }
};
using ModelPartShowConfigByte = ConfigTable<ModelPartShowConfig, TableLanguages::English>;

// Loaded, but never looked at.
struct ModelConfig : ConfigRow {
    std::string remark;
    bool isAnimal = false;
    std::string idleAnimation, defaultAnimation, normalAnimationNames, clickmakeupAnimationNames;
    std::string finshAnimationNames, clickAnimationNames, EateffectAnimation;

    void Describe(auto& f) {
        f("key", key);
        f("remark", remark);
        f("isAnimal", isAnimal);
        f("idleAnimation", idleAnimation);
        f("defaultAnimation", defaultAnimation);
        f("normalAnimationNames", normalAnimationNames);
        f("clickmakeupAnimationNames", clickmakeupAnimationNames);
        f("finshAnimationNames", finshAnimationNames);
        f("clickAnimationNames", clickAnimationNames);
        f("EateffectAnimation", EateffectAnimation);
    }
};
using ModelConfigByte = ConfigTable<ModelConfig, TableLanguages::English>;

}  // namespace lk
