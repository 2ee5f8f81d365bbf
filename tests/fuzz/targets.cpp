/*
 * Pairs each reader of outside bytes with samples that it takes, and lists the pairs in one table
 * for the fuzzer and the tests. A reader answers true or false for bytes that it took or refused,
 * and lets an exception out only when something unexpected happens or a check made through Require
 * fails. The checks go past parsing: what was read is looked up, laid out, or saved and read
 * again. Some readers depend on state that the engine shares, such as open bundles and recorded
 * faults, and tidy it before they return.
 */
#include "fuzz/targets.h"

#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "assets/manifest/resources_manifest.h"
#include "engine/core/faults.h"
#include "engine/engine.h"
#include "engine/resource/bundle.h"
#include "engine/scene/fields.h"
#include "engine/text/text_layout.h"
#include "game/frame/config/all_tables.h"
#include "game/progression/achievements/achievement_data.h"
#include "game/progression/cards/card_data.h"
#include "modules/promote/client/wire_models.h"
#include "platform/analytics/broken_network_log.h"

namespace lk::fuzz {

namespace {

using Samples = std::vector<std::string>;

// Throws rather than answering false, since false means a proper refusal. The callers let this
// exception through, so it ends a fuzz run and fails a test.
void Require(bool holds) {
    if (!holds) throw std::logic_error("a reader has broken its promise");
}

// What `read` answers; nothing when it refuses with the Error that its reader promises.
template <class Error, class Read>
std::optional<std::invoke_result_t<Read>> UnlessRefused(Read read) {
    // An exception of another type passes through and counts as a failure of the reader.
    try {
        return read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Tables

bool ReadTable(std::string_view bytes) {
    bool taken = false;
    // Bytes do not say here which table they hold, so the tables are tried in turn until one takes
    // them. After that the `||` skips the rest.
    AllTables::ForEach([&]<class Table>() {
        taken = taken ||
                UnlessRefused<Nrbf::FormatError>([&] { return Nrbf::Read<Table>(bytes).has_value(); }).value_or(false);
    });
    return taken;
}

// Two rows of each table show all of its form.
Samples TableSamples() {
    Samples samples;
    AllTables::ForEach([&]<class Table>() {
        // A copy, so that cutting the rows leaves the shared instance whole for whatever reads it
        // later.
        Table table = *Table::Instance();
        for (auto& rows : table.data) rows.resize(2);
        samples.push_back(Nrbf::Write(table));
    });
    return samples;
}

// Bundles

// A fuzzer cannot guess the checksum that guards the index, but an attacker can compute it.
std::string WithSoundIndexChecksum(std::string bytes) {
    // Offsets of two four-byte numbers, the index's size and its checksum, and of the index
    // itself, which starts right after them.
    constexpr size_t kSizeAt = 4, kCrcAt = 8, kIndexAt = 12;
    // Too short to hold both numbers, and substr below would throw on a start past the end.
    // Exactly 12 bytes pass and give an empty index.
    if (bytes.size() < kIndexAt) return bytes;
    std::uint32_t size = 0;
    bytes.copy(reinterpret_cast<char*>(&size), sizeof size, kSizeAt);
    // substr stops at the end of the bytes, so a size that claims too much does no harm here. With
    // 20 bytes and a size of 100, the checksum covers the last 8.
    const std::string index = bytes.substr(kIndexAt, size);
    const std::uint32_t crc = crc32_z(0, reinterpret_cast<const Bytef*>(index.data()), index.size());
    return bytes.replace(kCrcAt, sizeof crc, reinterpret_cast<const char*>(&crc), sizeof crc);
}

bool ReadBundle(std::string_view bytes) {
    const Ref<Bundle> bundle = Bundle::OpenMemory(WithSoundIndexChecksum(std::string(bytes)));
    if (!bundle) return false;
    // While the bundle is open, each key that it lists must be found through Resources. Reading
    // the file may still be refused with a runtime_error, but a file that does come out cannot be
    // longer than the whole bundle.
    for (const std::string& key : bundle->Keys()) {
        const std::optional<AssetFile> file = Resources::FindAnywhere(key);
        Require(file.has_value());
        if (const auto read = UnlessRefused<std::runtime_error>([&] { return file->Read(); }))
            Require(read->size() <= bytes.size());
    }
    // Must come after the lookups, which need the bundle open. Inputs follow one another in a
    // single process, so a bundle is not left open for the next.
    bundle->Close();
    return true;
}

Samples BundleSamples() { return {Bundle::Pack({}), Bundle::Pack({{"ui/bun.png", "steamed"}, {"empty.txt", ""}})}; }

// The manifest

bool ReadManifest(std::string_view bytes) {
    std::optional<ResourcesManifest> manifest = FromJson<ResourcesManifest>(bytes);
    if (!manifest) return false;
    // Chosen before Build, as the sample keeps its google variant disabled and would otherwise
    // build without it.
    manifest->variantGroups.EnableGroupVariant("google");
    const RoutineHandle building = Routines::Start(kNoOwner, manifest->Build());
    while (!building.IsDone()) Engine::Get().Tick();

    // The answers are dropped: these calls only have to get through whatever names and
    // dependencies the bytes contained, dangling or circular ones included.
    for (AssetBundleInfo& info : manifest->assetBundleInfos) {
        manifest->GetAllDependencyInfos(info.assetBundleName);
        manifest->RemapAssetBundleInfo(&info);
        manifest->CheckValid(info);
        // Searches by the second half of the name, so "ui/bun" is looked up as "bun". An empty
        // name gives an empty search.
        for (const std::string& asset : info.assets) manifest->GetAllAssetBundleInfo(asset.substr(asset.size() / 2));
    }
    for (const SceneInfo& scene : manifest->sceneInfos) manifest->FindAssetBundleByScene(scene.sceneLevelName);
    return true;
}

Samples ManifestSamples() {
    return {R"({"isGreedyMode":true,"assetBundlesWithVariant":["ui.google","ui.webgl"],
        "variantGroups":{"data":[{"groupName":"flavour","defaultAssets":["ui/bun"],"variants":[
            {"variantName":"google","isEnable":false,"assets":["ui/google/bun"],"assetBundleNames":["ui.google"]}]}]},
        "assetBundleInfos":[
            {"assetBundleName":"ui.webgl","fileName":"ui.webgl","assets":["ui/bun"],"crc":1,"size":2},
            {"assetBundleName":"home","scenes":["main"],"dependencies":["ui.webgl"],"isPreload":true}],
        "sceneInfos":[{"sceneLevelName":"Main","scenePath":"main","extraDependencies":["home"]}]})"};
}

// Saved JSON

// What has been read is saved again, and must then read the same.
template <class Record>
bool ReadRecord(std::string_view bytes) {
    const std::optional<Record> record = FromJson<Record>(bytes);
    // Compares two saved texts and not the input, which may differ in spacing or leave fields out.
    // If the saved text cannot be read back, value() throws, which is a failure as well.
    if (record) Require(ToJson(FromJson<Record>(ToJson(*record)).value()) == ToJson(*record));
    return record.has_value();
}

bool ReadSavedJson(std::string_view bytes) {
    // Read before the `||`, so that both readers see the bytes even when the first one takes them.
    const bool areCards = ReadRecord<CardData>(bytes);
    return ReadRecord<AchievementDatas>(bytes) || areCards;
}

Samples SavedJsonSamples() {
    CardData cards = CardData::Generate();
    cards.data.resize(2);
    return {ToJson(cards), ToJson(AchievementDatas{{{.key = 1, .totalTime = 20, .fkName = "guests"}}})};
}

// Rich text

bool ReadRichText(std::string_view bytes) {
    const RichText text = RichText::Parse(bytes, {});
    // Looks run parallel to characters, one for each.
    Require(text.looks.size() == text.characters.size());
    for (const PlacedGlyph& glyph : TextLayout::Make(bytes, {}, Rect::Between({0, 0}, {400, 200})).glyphs) {
        Require(std::isfinite(glyph.origin.x) && std::isfinite(glyph.origin.y));
        // A glyph's link is an index into the text's links, so it must stay below their number.
        Require(!glyph.look.link || *glyph.look.link < text.links.size());
    }
    // Characters that the fonts lack.
    Faults::Forget();
    // No markup is refused, however broken.
    return true;
}

Samples RichTextSamples() {
    return {"Two <b>hot <u>buns</u></b>,\n<size=80%>please</size> <size=40>now</size>",
            "<color=#E8503F>包子</color>，<link=\"terms\">继续</link>。"};
}

// The services' answers

// Whatever a parser throws counts as a malformed answer.
template <class Model>
bool Parses(std::string_view bytes) try {
    Model::Parse(bytes);
    return true;
} catch (const std::exception&) {
    return false;
}

bool ReadAnswer(std::string_view bytes) {
    // Kept apart from the `||` below, so that a list which parses does not keep the other model
    // from being tried.
    const bool isList = Parses<QVPromote::MoreGameEntryDataResponseModel>(bytes);
    return Parses<QVPromote::InterstitialResponseModel>(bytes) || isList;
}

Samples AnswerSamples() {
    // Left open inside "data", after a comma. The last two samples each add their materials and
    // the three closing braces.
    const std::string app = R"({"act":1,"data":{"appLink":"https://example.org","appName":"Kite","appId":"kite",
        "linkType":"store","appLaunchUrl":"kite://","icon":"i.png","videoJumpDelay":2.5,"isVideoSkip":true,)";
    return {
        R"({"act":1,"data":{"appInfo":[{"markType":"ad","roundAngle":20,"highIconUrl":"a.png","appName":"Kite"}]}})",
        R"({"act":0,"msg":"none today"})", app + R"("materialType":"pic","materials":{"pic":"p.png"}}})",
        app + R"("materialType":"vid","materials":{"vid":"v.mp4","name":"n","pic":"p.png","desc":"d"}}})"};
}

// The saved analytics queue

// Every entry that is kept goes out inside a request's list of events, which must stay valid JSON.
bool ReadOfflineQueue(std::string_view bytes) {
    // The pieces between the separators, as they stand, in order and none of them empty.
    const std::vector<std::string> entries = BrokenNetworkLog::ReadSaved(bytes);
    // Pieces are only cut out of the input, so together they cannot be longer than it.
    size_t length = 0;
    for (const std::string& entry : entries) {
        Require(!entry.empty() && entry.find("+++") == std::string::npos);
        length += entry.size();
    }
    Require(length <= bytes.size());
    return !entries.empty();
}

Samples OfflineQueueSamples() {
    // The escaped pluses in the first entry must not split it, though they decode to the
    // separator. The second piece holds two objects joined by a comma, and the separator at the
    // end is followed by nothing, which must not become an entry.
    return {R"({"$action":"cook","v1":"a\u002b\u002b\u002bb"}+++{"$action":"serve"},{"$action":"pay"}+++)"};
}

}  // namespace

std::span<const Target> Targets() {
    // Static, since the span that is returned points into it. The names also serve as the
    // command-line argument and as folder names for the corpus and the regressions, so renaming a
    // target cuts it off from its files.
    static const Target kTargets[] = {
        {"tables", ReadTable, TableSamples},
        {"bundles", ReadBundle, BundleSamples},
        {"manifest", ReadManifest, ManifestSamples},
        {"saved_json", ReadSavedJson, SavedJsonSamples},
        {"rich_text", ReadRichText, RichTextSamples},
        {"answers", ReadAnswer, AnswerSamples},
        {"offline_queue", ReadOfflineQueue, OfflineQueueSamples},
    };
    return kTargets;
}

}  // namespace lk::fuzz
