/*
 * Checks one cell of the wardrobe's picker, built from a small blueprint instead of the real
 * screen. The cell starts just out of sight, and its pictures load only after it has been moved
 * into view and ticked, so tests that look at pictures move it first. Badges, price and the new
 * dot are set directly and need no move. The last test covers the list of category records by
 * itself.
 */
#include "game/dressup/picker/scroll_item_util.h"

#include <nlohmann/json.hpp>

#include "assets/dynamic/dynamic_asset.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/frame_test.h"

namespace lk {
namespace {

// Places the cell a single unit out of sight. The bar reaches 200 from its centre and the cell 50
// from its own, so at 251 the cell's near edge is at 201, and at 249 it is at 199, just inside.
constexpr const char* kBarWithOneCell = R"({
    "name": "bar", "size": [400, 200], "ScrollView": {"content": "content"},
    "children": [{"name": "content", "size": [400, 200], "children": [{
        "name": "cell", "size": [100, 100], "at": [251, 0],
        "ScrollItemUtil": {"m_bg": "bg", "m_Sprite": "icon", "m_GetFree": "video", "m_heartjiaobiao": "price",
                           "m_gift": "gift", "m_new": "new", "stars": ["star1", "star2", "star3", "star4", "star5"]},
        "children": [{"name": "bg", "Image": {}, "DynamicAsset": {}}, {"name": "icon", "Image": {}, "DynamicAsset": {}},
                     {"name": "video"}, {"name": "gift"}, {"name": "new", "active": false},
                     {"name": "price", "children": [{"name": "number", "Label": {}}]},
                     {"name": "star1"}, {"name": "star2"}, {"name": "star3"}, {"name": "star4"}, {"name": "star5"}]
    }]}]})";

class PlainCell : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        cell = Blueprint(Json::parse(kBarWithOneCell)).Instantiate()->GetInChildren<ScrollItemUtil>();
        // The last argument tells an item cell, as here, from a category cell, which takes its
        // pictures from the setters.
        cell->Init("dress", 1, false);
    }

    bool Shows(std::string_view part) const { return cell->node->Find(part)->IsActive(); }

    Ref<ScrollItemUtil> cell;
};

TEST_F(PlainCell, LoadsItsPicturesOnlyOnceACornerIsInSight) {
    const Ref<DynamicAsset> icon = cell->node->Find("icon")->Get<DynamicAsset>();
    Tick(2);
    // Out of sight the cell is fully transparent as well as empty, though it has been ticked.
    EXPECT_EQ(cell->node->Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(icon->SpriteName(), "");

    cell->node->SetAnchoredPosition({249, 0});
    Tick(2);
    const ScrollItemsConfig& item = ScrollItemsConfigByte::At("dress_1");
    EXPECT_EQ(cell->node->Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(icon->SpriteName(), item.IconName);
    // Stars up to the item's level are shown and the rest hidden: level 3 leaves star1 to star3.
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(Shows(fmt::format("star{}", star)), star <= item.StarLevel);
}

TEST_F(PlainCell, ShowsNoPriceAndDoesNotCountCoinsAsALock) {
    using enum eItemState;
    // No state shows the price, and the empty badge matches none of the three parts. Coins and
    // login share the gift badge, but only login counts as a lock.
    for (const auto& [state, badge, isLocked] : {std::tuple(eItemEnable, std::string(), false),
                                                 {eItemNeedGetfree, "video", true},
                                                 {eItemNeedCoin, "gift", false},
                                                 {eItemNeedLogin, "gift", true}}) {
        cell->state = state;
        cell->DoFresh();
        for (const char* each : {"video", "gift", "price"}) EXPECT_EQ(Shows(each), each == badge) << each;
        EXPECT_EQ(cell->CheckItemLock(), isLocked);
    }
}

TEST_F(PlainCell, ShowsTheItemsPriceAndANewDotOnRequest) {
    EXPECT_EQ(cell->Category(), "dress");
    cell->Init("dress", 5, false);
    const std::string& price = ScrollItemsConfigByte::At("dress_5").getTypeValue;
    // An empty price would let the comparison below pass on a label that was never filled.
    ASSERT_FALSE(price.empty());
    cell->RefreshHeartNumber();
    EXPECT_EQ(cell->node->FindDeep("number")->Get<Label>()->Text(), price);
    // The dot is hidden in the blueprint, so it is shown, hidden and shown again to see both
    // changes.
    for (const bool visible : {true, false, true}) {
        cell->SetNewIconVisible(visible);
        EXPECT_EQ(Shows("new"), visible);
    }
}

TEST_F(PlainCell, ACategoryCellShowsItsOwnPicturesAndTheChangedIconWhileSelected) {
    cell->Init("dress", 0, true);
    cell->UpdateAtlasPath("UI/P002_Dress/UI/p001");
    cell->SetBgIcon("a002a", "cancel");
    cell->SetChangedIconName("reset");
    const auto pictures = [&] {
        return std::pair(cell->node->Find("bg")->Get<DynamicAsset>()->SpriteName(),
                         cell->node->Find("icon")->Get<DynamicAsset>()->SpriteName());
    };
    // Selected while out of sight: nothing loads yet, but the choice is remembered and decides
    // which pictures come once the cell is in view.
    cell->SetSelected(true);
    EXPECT_EQ(pictures(), (std::pair<std::string, std::string>())) << "nothing loads out of sight";

    cell->node->SetAnchoredPosition({249, 0});
    Tick(2);
    // Selection adds _l to the background's name and swaps the icon for the changed one.
    // Deselecting brings both plain names back without another tick.
    EXPECT_EQ(pictures(), (std::pair<std::string, std::string>("a002a_l", "reset")));
    cell->SetSelected(false);
    EXPECT_EQ(pictures(), (std::pair<std::string, std::string>("a002a", "cancel")));
}

TEST(PickerRecords, AreReplacedInPlaceAndNotAppended) {
    ScrollItemData bars;
    for (const char* key : {"hat", "shoes"}) bars.AddCategoryData({.categoryKey = key});
    // Index 1 held the shoes, which the dress replaces, so the size stays 2.
    bars.UpdateCategoryData({.categoryKey = "dress", .isClick = true}, 1);
    ASSERT_EQ(bars.categoryDataList.size(), 2u);
    EXPECT_EQ(bars.categoryDataList[0].categoryKey, "hat");
    EXPECT_TRUE(bars.categoryDataList[1].categoryKey == "dress" && bars.categoryDataList[1].isClick);
    // An index equal to the size throws and does not append.
    EXPECT_THROW(bars.UpdateCategoryData({}, 2), std::out_of_range);
}

}  // namespace
}  // namespace lk
