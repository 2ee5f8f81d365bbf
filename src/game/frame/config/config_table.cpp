/*
 * Does the work of the config tables that needs no row type: reading the language, fetching bytes
 * and throwing data errors.
 */
#include "game/frame/config/config_table.h"

#include "engine/core/log.h"
#include "engine/resource/resources.h"
#include "foundation/settings/setting_asset.h"

namespace lk::ConfigTables {

std::string CurrentLanguage() { return Strings::ToLower(EnumName(Settings().Language)); }

// With an empty path or a missing resource `decode` is not called, so a table's Reload keeps its
// old rows; bytes of the wrong kind drop them.
void Load(const std::string& path, const std::function<bool(std::string_view)>& decode) {
    if (path.empty()) return Log::Error("Error Empty Path");
    const Asset<BytesAsset> file = Resources::Load<BytesAsset>(path);
    if (!file) return Log::Error("{} not be FOUND!", path);
    if (!decode(file->bytes)) Log::Error("{} format not RIGHT!", path);
}

void ThrowDataError(std::string_view table, std::string_view problem, std::string_view key) {
    throw std::runtime_error(fmt::format("{} {} {}", table, problem, key));
}

}  // namespace lk::ConfigTables
