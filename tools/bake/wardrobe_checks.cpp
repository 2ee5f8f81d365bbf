// That every dress-up item can be shown, obtained and worn, and that the best outfit earns the best bonus.
#include "bake/tables.h"
#include "game/dressup/dress_category.h"
#include "game/dressup/p002.h"
#include "game/frame/util/values.h"

namespace lk::bake {

using namespace DressCategory;

namespace {

// Goes through the dress-up tables and complains about rows that contradict each other or name
// files that do not exist. CheckWardrobe calls CheckCategory, which picks out a category's items
// and passes them to CheckItem and on to CheckModel. The best star counts travel back up, and
// their total is held against the bonus rule. A failed expectation only adds a complaint, so the
// code after it still runs and must cope with bad rows. Icons are found only once the pictures are
// baked.
constexpr std::array<std::string_view, 4> kDefaultOutfit{kDress, kFace, kHair, kSkin};
constexpr std::array<std::string_view, 6> kRemovable{kHat, kEarring, kNeckdeco, kWaist, kShoes, kParticle};
// The complaint in CheckItem spells this number out, so change both together.
constexpr int kMostStars = 5;

// list points to the member that holds keys joined by "#". Whole items are compared, so a key does
// not match a longer one that starts with it.
template <class Table>
bool IsListed(const Tables& tables, const std::string& itemKey, auto list) {
    return std::ranges::any_of(tables.Rows<Table>(), [&](const Table::Row& row) {
        return std::ranges::count(Strings::Split(row.*list, "#"), itemKey) > 0;
    });
}

bool CanBeObtained(const Tables& tables, const ScrollItemsConfig& item) {
    switch (static_cast<ItemSource>(item.getType)) {
        case ItemSource::Free:
        case ItemSource::DailyBonus: return true;
        case ItemSource::Video: return item.getTypeValue == item.key;
        case ItemSource::Coins: return Strings::ParseInt(item.getTypeValue) > 0;
        case ItemSource::NewHandGift: return IsListed<NewhandConfigByte>(tables, item.key, &NewhandConfig::IconKey);
        case ItemSource::Achievement: return IsListed<TaskConfigByte>(tables, item.key, &TaskConfig::SmallImgKey);
        case ItemSource::Card: return IsListed<CardConfigByte>(tables, item.key, &CardConfig::itemKey);
        case ItemSource::Level:
            // The link must go both ways: the item names the level, and that level's UnlockDress
            // names the item.
            return std::ranges::any_of(tables.Rows<GuestConfigByte>(), [&](const GuestConfig& level) {
                return level.key == item.getTypeValue && level.UnlockDress == item.key;
            });
    }
    // A getType without a case above ends here and counts as unobtainable.
    return false;
}

// Skin has no files of its own, and a particle has one blueprint with three digits, 5 giving 005.
// The rest use two digits, and a face has only a texture.
std::vector<std::string> FilesOf(const std::string& category, int number, int colorVariant) {
    if (category == kSkin) return {};
    if (category == kParticle) {
        return {
            fmt::format("Particles/Partical_Blueprint/P002_Dress/P002_bg/gfx_P002_ParticlesBg{:03}.blueprint", number)};
    }
    const std::string name = fmt::format("pr_{}{:02}", category, number);
    // A colour variant shares the blueprint and changes only the texture: model 3 ends in
    // 03_d.png, and its variant 1 in 03s_d.png.
    const std::string texture =
        fmt::format("Entities/Character/Texture/{}{}_d.png", name, colorVariant == 1 ? "s" : "");
    if (category == kFace) return {texture};
    return {"Entities/Character/Blueprint/" + name + ".blueprint", texture};
}

template <class Row>
void CheckModel(const Tables& tables, const Row& row, const std::string& category, int number, int colorVariant) {
    for (const std::string& file : FilesOf(category, number, colorVariant))
        tables.Expect(row, tables.HasFile(file), "no " + file);
    if (category == kDress) {
        tables.Expect(row, tables.Has<ModelPartShowConfigByte>(DressKey("Dress", number)),
                      "no row says what it covers");
    } else if (IsHair(category) || category == kShoes || category == kSkin) {
        tables.Expect(row, tables.Has<HairConfigByte>(DressKey(category, number)), "the hair table has no row for it");
    }
}

void CheckItem(const Tables& tables, const ScrollItemsConfig& item, const std::string& category, int index) {
    // index is the item's position within its category, so gaps, duplicates and wrong order all
    // show: after 1 and 2, an item 4 is compared with the key for 3.
    tables.Expect(item, item.key == DressKey(category, index), "items are numbered from 1, without gaps");
    tables.Expect(item, item.ModelNumber() > 0 && (item.ColorVariant() == 0 || category == kDress),
                  "IconName must end in the model's two digits, and only for a dress in a further s");
    tables.Expect(item, tables.HasFile(item.iconPath + "_Atlas/" + item.IconName + ".sprite"),
                  "no icon " + item.IconName);
    tables.Expect(item, item.StarLevel >= 1 && item.StarLevel <= kMostStars, "a cell shows from 1 to 5 stars");
    tables.Expect(item, CanBeObtained(tables, item), "it cannot be obtained as getType and getTypeValue say");
    CheckModel(tables, item, category, item.ModelNumber(), item.ColorVariant());
    if (index == 1 && std::ranges::count(kDefaultOutfit, category) > 0) {
        tables.Expect(item, item.Source() == ItemSource::Free && item.ModelNumber() == 1 && item.ColorVariant() == 0,
                      "the default outfit is free, and of model 01");
    }
}

// Answers the stars of its best item.
int CheckCategory(const Tables& tables, const ScrollCategoryConfig& category) {
    int count = 0, mostStars = 0;
    bool hasVideoItem = false;
    for (const ScrollItemsConfig& item : tables.Rows<ScrollItemsConfigByte>()) {
        // Items of unlisted categories are passed over here; CheckWardrobe complains about them.
        if (GameUtil::CategoryOf(item.key) != category.key) continue;
        CheckItem(tables, item, category.key, ++count);
        mostStars = std::max(mostStars, item.StarLevel);
        hasVideoItem |= item.Source() == ItemSource::Video;
    }

    // An empty category that states 0 items would agree with itself, hence the check for more than
    // 0.
    tables.Expect(category, count > 0 && count == category.ItemCount(), fmt::format("the items table has {}", count));
    const bool isRemovable = std::ranges::count(kRemovable, category.key) > 0;
    tables.Expect(category, category.SpecialCell() == (isRemovable ? std::optional(1) : std::nullopt),
                  "a cancel cell is for what she can do without, and for nothing else");
    if (category.key == kDress) {
        tables.Expect(category, hasVideoItem, "the makeover needs a video dress to offer");
        // CheckItem demands model numbers above 0, so model 0 is checked here and reported at the
        // category.
        CheckModel(tables, category, kDress, 0, 0);
    }
    return mostStars;
}

void CheckHairTable(const Tables& tables) {
    for (const HairConfig& row : tables.Rows<HairConfigByte>()) {
        const std::string category = GameUtil::CategoryOf(row.key);
        const int number = ModelNumberIn(row.blueprintName);
        // The name is built anew from the number read out of it, so a wrong prefix or a single
        // digit fails even when the number matches the key.
        const bool isNamedByKey =
            row.key == DressKey(category, number) && row.blueprintName == fmt::format("pr_{}{:02}", category, number);
        tables.Expect(row, category == kSkin || isNamedByKey, "blueprintName must be pr_, the category and two digits");
    }
}

}  // namespace

void CheckWardrobe(const Tables& tables) {
    CheckHairTable(tables);
    for (const ScrollItemsConfig& item : tables.Rows<ScrollItemsConfigByte>()) {
        tables.Expect(item, tables.Has<ScrollCategoryConfigByte>(GameUtil::CategoryOf(item.key)), "no such category");
    }

    int hairStars = 0, otherStars = 0;
    const auto& categories = tables.Rows<ScrollCategoryConfigByte>();
    for (const ScrollCategoryConfig& category : categories) {
        const int stars = CheckCategory(tables, category);
        // Hair categories count once, with the best of them, while the others add up: hair with 5
        // and 4 and three others with 5 make 5 + 15 = 20.
        IsHair(category.key) ? hairStars = std::max(hairStars, stars) : otherStars += stars;
    }
    // front() below needs a category to exist.
    if (categories.empty()) return;
    const int best = hairStars + otherStars;
    // The total belongs to no single row, so the first category carries the complaint.
    tables.Expect(categories.front(), P002::BonusRatio(best) == P002::kBestBonusRatio,
                  fmt::format("the best outfit of all categories, with {} stars, misses the best bonus", best));
}

}  // namespace lk::bake
