/*
 * Fills the popup from the item's table row: its icon, and the way to get it, worded by WayToGet
 * in the player's language. SetIcon also changes the home bar's sorting for as long as the popup
 * is open.
 */
#include "game/dressup/popups/itemtip.h"

#include "engine/ui/label.h"
#include "game/dressup/dress_category.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/util/device.h"
#include "game/frame/util/dynamic_sprites.h"

namespace lk {

LK_COMPONENT(itemtip);

namespace {

constexpr Vec3 kHatPosition{-140.6f, 126, 0};

// For a level item with the value "12" this is "Pass Level 12". Sources without a wording give an
// empty text.
std::string WayToGet(const ScrollItemsConfig& item) {
    const bool isChinese = GameUtil::IsChinese();
    switch (item.Source()) {
        case ItemSource::Level:
            return isChinese ? "完成第" + item.getTypeValue + "关" : "Pass Level " + item.getTypeValue;
        case ItemSource::Achievement: return isChinese ? "成就获取" : "Achievements";
        case ItemSource::DailyBonus: return isChinese ? "每日登录" : "Daily Bonus";
        default: return "";
    }
}

}  // namespace

void itemtip::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("iconImg", iconImg);
    f("getPath", getPath);
}

void itemtip::SetIcon(const std::string& key) {
    CommonUI::Instance->SetHomeSorting(SortingLayer::Default);
    if (key.starts_with(DressCategory::kHat)) iconImg->SetLocalPosition(kHatPosition);
    if (const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(key)) {
        GameUtil::SetDynamicSprite(iconImg, item->iconPath, item->IconName);
        // The label's own text is the template, so the first call uses up its placeholder.
        getPath->SetText(Strings::Replace(getPath->Text(), "XXXX", WayToGet(*item)));
    }
    // Closing undoes the sorting set above.
    BindCloseButton("close", {CommonUI::Instance, &CommonUI::RestoreHomeSorting});
}

}  // namespace lk
