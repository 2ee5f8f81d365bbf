/*
 * Repairs a saved list of cards or achievements by putting back records that the game's tables
 * name, the save lacks and the last good copy holds. CompletedFromGoodCopy chooses by key the
 * type, what identifies a record and the identities that the tables know; the template then does
 * the same merge for both. Any other key gives none.
 */
#include "app/saved_collections.h"

#include <set>

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/frame/config/collection_tables.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

namespace {

// The saved collection, with each record that `listed` names, that it lacks and that the copy holds, taken back from
// the copy. The records keep the copy's order, and those that only the save holds follow them. None when it lacks
// none that the copy could give back.
template <class Collection, class Identity, class Id>
std::optional<Prefs::Value> Completed(const Prefs::Value& saved, const Prefs::Value& copy, Identity identity,
                                      const std::set<Id>& listed) {
    const auto* savedText = std::get_if<std::string>(&saved);
    const auto* copyText = std::get_if<std::string>(&copy);
    if (!savedText || !copyText) return std::nullopt;
    std::optional<Collection> collection = FromJson<Collection>(*savedText);
    const std::optional<Collection> good = FromJson<Collection>(*copyText);
    // Both must read: an unreadable save cannot be completed, and an unreadable copy has nothing
    // to give.
    if (!collection || !good) return std::nullopt;

    std::set<Id> held;
    for (const auto& record : collection->data) held.insert(identity(record));
    const auto isTakenBack = [&](const auto& record) {
        return listed.contains(identity(record)) && !held.contains(identity(record));
    };
    // Without this, a copy in another order would rewrite a save that lacks nothing.
    if (std::ranges::none_of(good->data, isTakenBack)) return std::nullopt;

    decltype(collection->data) records;
    std::set<Id> placed;
    for (const auto& record : good->data) {
        // The save's own version of a record wins over the copy's. Saved {A2, D} and copy {A1, B,
        // X}, with X not listed, give {A2, B, D}: B comes back, X is passed over, and D is
        // appended below.
        const auto own = std::ranges::find(collection->data, identity(record), identity);
        if (own == collection->data.end() && !isTakenBack(record)) continue;
        records.push_back(own == collection->data.end() ? record : *own);
        placed.insert(identity(record));
    }
    for (const auto& record : collection->data) {
        if (!placed.contains(identity(record))) records.push_back(record);
    }
    // Only the records are replaced; whatever else the collection holds stays as saved.
    collection->data = std::move(records);
    return ToJson(*collection);
}

}  // namespace

std::optional<Prefs::Value> CompletedFromGoodCopy(std::string_view key, const Prefs::Value& saved,
                                                  const Prefs::Value& copy) {
    if (key == CardManager::saveKey) {
        // Key and pool must both match, so the same key in another pool is a different record.
        const auto identity = [](const CardItemData& card) { return std::pair(card.key, card.poolType); };
        std::set<std::pair<std::string, POOLTYPE>> listed;
        for (const CardItemData& card : CardData::Generate().data) listed.insert(identity(card));
        return Completed<CardData>(saved, copy, identity, listed);
    }
    if (key == AchievementManager::saveKey) {
        const auto identity = [](const AchievementData& achievement) { return achievement.key; };
        std::set<int> listed;
        for (const TaskConfig& task : TaskConfigByte::Rows()) {
            // The table holds its keys as text and the achievements theirs as numbers; a row whose
            // key is no number brings nothing back.
            if (const std::optional<int> number = Strings::ParseInt(task.key)) listed.insert(*number);
        }
        return Completed<AchievementDatas>(saved, copy, identity, listed);
    }
    return std::nullopt;
}

}  // namespace lk
