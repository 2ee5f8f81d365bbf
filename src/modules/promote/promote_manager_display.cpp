// What the client picks for the more-games buttons and the more-games page.
#include "engine/core/random.h"
#include "foundation/helpers/collection_helpers.h"
#include "foundation/i18n.h"
#include "modules/promote/client/cache_files.h"
#include "modules/promote/client/promote_requests.h"
#include "modules/promote/promote_manager.h"

namespace lk::QVPromote {

namespace {

constexpr int kDefaultRoundAngle = 30;
// Caps for the page. The lists overlap: of 25 entries the first 5 become banners and the first 20
// become rows.
constexpr size_t kMostBanners = 5, kMostRows = 20;

}  // namespace

// Tries a game from the service's list, then a packaged one, then the plain default icon, which
// has no link. Only one entry is drawn: if its picture is not at hand and the caller will not
// fetch it, the other entries are not tried.
DisplayModel PromoteManager::GetRandomIcon(bool isSelfFetchEnable) {
    if (const auto entry = GetEntryTexAction(); entry && (entry->icon || isSelfFetchEnable)) return *entry;
    if (const auto packaged = GetRandomDefault()) return *packaged;
    return {.icon = defaultIcon()};
}

std::optional<DisplayModel> PromoteManager::GetEntryTexAction() {
    // Random::Pick needs something to pick from, so an empty list ends here.
    if (!IsEntryDataReady()) return std::nullopt;
    const MoreGameEntryData& entry = Random::Pick(mMoreGameEntryDataList);
    PromoteManager::Log("MoreGame Internal Get Random:" + entry.appLaunchUrl);
    // The icon may be empty, which GetRandomIcon checks; `iconUrl` goes along so that a caller can
    // download it.
    return DisplayModel{.icon = images.GetTexture(entry.lowIconUrl),
                        .iconUrl = entry.lowIconUrl,
                        .textureId = CacheFiles::LastSegment(entry.lowIconUrl),
                        .link = entry.appLaunchUrl,
                        .markType = entry.markType,
                        .roundAngle = entry.roundAngle};
}

std::optional<DisplayModel> PromoteManager::GetRandomDefault() const {
    const std::optional<keyValuePair> game = I18N::GetRandomPromoteGame();
    if (!game) return std::nullopt;
    // The icon is named by the key up to its first underscore: "abc_2" loads "abc". Without an
    // underscore `find` gives npos, and the whole key is used.
    const auto icon = Resources::Load<Texture>("moregame/defaulticons/" + game->key.substr(0, game->key.find('_')));
    // A game without a packaged icon counts as none, and GetRandomIcon falls back to the default.
    if (!icon) return std::nullopt;
    return DisplayModel{.icon = icon, .link = game->value, .markType = "ad", .roundAngle = kDefaultRoundAngle};
}

Asset<Texture> PromoteManager::defaultIcon() {
    // Loaded at first use and then kept. A load that gives nothing is tried again at the next
    // call.
    if (!mDefaultIcon) mDefaultIcon = Resources::Load<Texture>("qvmoregame_button_default");
    return mDefaultIcon;
}

// Appends without clearing, so a second run would repeat the games; AcceptEntries calls it once,
// when the list has come. Entries keep the service's order, and the first ones win the places.
void PromoteManager::FillPageData() {
    for (const MoreGameEntryData& entry : mMoreGameEntryDataList) {
        // `desc` and `appId` are not set from the entry, so the description and package name that
        // RowOf copies come from the item's defaults.
        const MoreGameBaseItem item{.appName = entry.appName,
                                    .icon = entry.lowIconUrl,
                                    .banPic = entry.highIconUrl,
                                    .launchUrl = entry.appLaunchUrl,
                                    .link = entry.appLaunchUrl};
        if (mMoreGameData.appBannerData.size() < kMostBanners) mMoreGameData.appBannerData.push_back(item);
        if (mMoreGameData.appTableData.size() < kMostRows) mMoreGameData.appTableData.push_back(item);
    }
}

// The part common to banners and rows; GetBanners adds the wide picture and GetTables the button's
// text. Textures are asked for anew at each call, so a picture that has arrived since then appears
// when the page is next built.
DisplayModel PromoteManager::RowOf(const MoreGameBaseItem& item) {
    return {.desc = item.desc,
            .icon = images.GetTexture(item.icon),
            .textureId = CacheFiles::LastSegment(item.banPic),
            .launchUrl = item.launchUrl,
            .link = item.link,
            .appName = item.appName,
            .packageName = item.appId};
}

std::vector<DisplayModel> PromoteManager::GetBanners() {
    std::vector<DisplayModel> banners;
    for (const MoreGameBaseItem& item : mMoreGameData.appBannerData)
        banners.emplace_back(RowOf(item)).banner = images.GetTexture(item.banPic);
    return banners;
}

std::vector<DisplayModel> PromoteManager::GetTables() {
    std::vector<DisplayModel> rows;
    for (const MoreGameBaseItem& item : mMoreGameData.appTableData)
        rows.emplace_back(RowOf(item)).buttonText = I18N::isChinese() ? "安装" : "Install";
    return rows;
}

// Picks a picture first and looks for its game afterwards. Once the image index holds anything,
// the pick comes from there, so that a picture already fetched is preferred; before that it comes
// from the rows.
std::optional<DisplayModel> PromoteManager::GetTexAction() {
    const std::vector<MoreGameBaseItem>& rows = mMoreGameData.appTableData;
    if (rows.empty()) return std::nullopt;
    const bool fromCache = !images.Index().empty();
    const std::string url = fromCache ? CollectionHelpers::GetRandom(images.Index()).first : Random::Pick(rows).icon;
    // The index is not limited to the rows' icons. A url that matches no row still gives its
    // picture, but with an empty link.
    const auto row = std::ranges::find(rows, url, &MoreGameBaseItem::icon);
    const std::string link = row == rows.end() ? "" : row->link;
    PromoteManager::Log((fromCache ? "MoreGame Internal Get Cached:" : "MoreGame Internal Get Random:") + link);
    return DisplayModel{.icon = images.GetTexture(url), .textureId = CacheFiles::LastSegment(url), .link = link};
}

}  // namespace lk::QVPromote
