/*
 * Moves values between parsed JSON and C++ fields through the table of typed function pointers
 * that a record's Describe fills. ReadInto looks up each JSON member in that table and hands its
 * value, in a new reader, to the field's read function; nested records come back through ReadInto.
 * Base node and reading mode pass down to members and items, and a ContentError gains a member
 * name at each level on its way up. Data assets also register readers in one shared map, which
 * must be filled before CheckDataAsset looks there.
 */
#include "engine/scene/fields.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/text/rich_text.h"

namespace lk {

namespace {

using DataAssetReader = void (*)(const FieldReader&);

// A function-local static is built on first use. LK_DATA_ASSET registers from static initialisers
// in other source files, whose order is not fixed, so a plain global could be used before it
// exists.
std::map<std::string_view, DataAssetReader>& DataAssetTypes() {
    static std::map<std::string_view, DataAssetReader> types;
    return types;
}

Json WithoutType(Json stored) {
    // The "type" member picks the reader and is not read into the record, where a Strict read
    // would refuse it as unknown. It is erased from a copy; the caller's JSON keeps it.
    if (stored.is_object()) stored.erase("type");
    return stored;
}

// Deep nesting would overflow the stack when the value is copied or printed.
Json ParseShallow(std::string_view text) {
    constexpr int kDeepest = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw ContentError("nested too deeply");
        return true;
    });
}

}  // namespace

bool FieldReader::IsNull() const { return mValue.is_null(); }

bool FieldReader::IsNumber() const { return mValue.is_number(); }

bool FieldReader::Bool() const {
    if (!mValue.is_boolean()) Fail("true or false");
    return mValue.get<bool>();
}

double FieldReader::Number() const {
    if (!mValue.is_number()) Fail("a number");
    return mValue.get<double>();
}

std::int64_t FieldReader::Integer() const {
    if (!mValue.is_number_integer()) Fail("a whole number");
    return mValue.get<std::int64_t>();
}

std::string FieldReader::Text() const {
    if (mValue.is_string()) return mValue.get<std::string>();
    if (mValue.is_number()) return mValue.dump();
    if (mValue.is_null()) return "";
    // Both languages are required though one is used, so a missing translation shows whichever
    // language is set.
    if (!mValue.is_object() || !mValue.contains("en") || !mValue.contains("zh")) Fail("a text, or both en and zh");
    return FieldReader(mValue.at(Resources::Language())).Text();
}

std::string FieldReader::Words() const {
    if (mReading == Reading::Checking && mValue.is_string() && HasLetters(mValue.get_ref<const std::string&>()))
        Fail("{en: …, zh: …}, since players read it");
    return Text();
}

void FieldReader::Numbers(float* values, int least, int most) const {
    const int count = mValue.is_array() ? static_cast<int>(mValue.size()) : -1;
    if (count < least || count > most) Fail(fmt::format("a list of {} numbers", most));
    Items([&](const FieldReader& item) { *values++ = static_cast<float>(item.Number()); });
}

void FieldReader::Items(const std::function<void(const FieldReader&)>& each) const {
    // The check matters because nlohmann would iterate a bare number or text as a list of one.
    // Null iterates as empty.
    if (!mValue.is_array() && !mValue.is_null()) Fail("a list");
    for (const Json& item : mValue) each(FieldReader(item, mBase, mReading));
}

void FieldReader::Members(const std::function<void(const std::string&, const FieldReader&)>& each) const {
    if (!mValue.is_object() && !mValue.is_null()) Fail("named fields");
    for (const auto& [name, value] : mValue.items()) {
        try {
            each(name, FieldReader(value, mBase, mReading));
        } catch (const ContentError& error) {
            // Each level puts its name in front, so a bad size inside panel reads "panel: size:
            // expected a number, not true".
            throw ContentError(name + ": " + error.what());
        }
    }
}

void FieldReader::ReadInto(const Fields& fields) const {
    Members([&](const std::string& name, const FieldReader& value) {
        const auto field = std::ranges::find(fields.mFields, name, &Fields::Field::name);
        if (field != fields.mFields.end()) {
            field->read(field->value, value);
        } else if (mReading != Reading::Lenient) {
            std::vector<std::string> known;
            known.reserve(fields.mFields.size());
            for (const auto& each : fields.mFields) known.emplace_back(each.name);
            throw ContentError("no such field; there are: " + Strings::Join(known, ", "));
        }
    });
}

Ref<Node> FieldReader::FindNode() const {
    const std::string text = Text();
    std::string_view path = text;
    Ref<Node> from = mBase;
    if (!from) Fail("no reference outside a blueprint");
    // The baker turns a path from a file's root into as many steps up; the rest may be a name from further down.
    while (from && (path == ".." || path.starts_with("../"))) {
        from = from->Parent();
        // Three characters go for "../", or two when a final ".." ends the text: "../../a/b"
        // climbs twice and leaves "a/b".
        path.remove_prefix(std::min<size_t>(3, path.size()));
    }
    Ref<Node> found = from ? from->Find(path) : nullptr;
    // FindDeep compares the whole remaining text with single names, so this second try helps a
    // bare name, not a path with slashes.
    if (from && !found) found = from->FindDeep(path);
    if (!found) Fail("the path of a node");
    return found;
}

void FieldReader::Fail(std::string_view expected) const {
    constexpr size_t kLongest = 100;
    const std::string found = mValue.dump(-1, ' ', false, Json::error_handler_t::replace);
    throw ContentError(fmt::format("expected {}, not {}", expected, found.substr(0, kLongest)));
}

void Fields::Words(std::string_view name, std::string& value) {
    (*this)(name, value);
    // Just the reading changes: copying and writing stay those of a plain std::string, set by the
    // call above on this last entry.
    mFields.back().read = [](void* field, const FieldReader& in) { *static_cast<std::string*>(field) = in.Words(); };
}

void Fields::CopyFrom(const Fields& source, const CloneMap& map) const {
    // Fields are paired by position, not by name, so both lists must come from the same Describe
    // in the same order.
    for (size_t i = 0; i < mFields.size(); ++i) mFields[i].copy(mFields[i].value, source.mFields[i].value, map);
}

void Fields::Write(Json& out) const {
    out = Json::object();
    for (const Field& field : mFields) field.write(field.value, out[std::string(field.name)]);
}

void FieldCodec<Rect>::Read(Rect& value, const FieldReader& in) {
    float numbers[4];
    in.Numbers(numbers, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldCodec<Color>::Read(Color& value, const FieldReader& in) {
    if (in.Value().is_array()) {
        float channels[4] = {1, 1, 1, 1};
        in.Numbers(channels, 3, 4);
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else if (const auto parsed = Color::Parse(in.Text())) {
        value = *parsed;
    } else {
        in.Fail("a colour such as \"#FFC53D\", in quotes");
    }
}

void FieldCodec<Curve>::Read(Curve& value, const FieldReader& in) {
    auto& keys = value.keys;
    keys.clear();
    std::vector<bool> smooth;
    in.Items([&](const FieldReader& item) {
        float numbers[4] = {};
        item.Numbers(numbers, 2, 4);
        // Strictly rising times keep the slope division below from dividing by zero.
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("a later time than the key before");
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[item.Value().size() == 4 ? 3 : 2]});
        smooth.push_back(item.Value().size() == 2);
    });
    // A lone key keeps slope 0, since it has no neighbour to measure against.
    for (size_t i = 0; i < keys.size() && keys.size() > 1; ++i) {
        if (!smooth[i]) continue;
        const Curve::Key &before = keys[i == 0 ? 0 : i - 1], &after = keys[std::min(i + 1, keys.size() - 1)];
        const bool isEnd = i == 0 || i + 1 == keys.size();
        // A peak, a dip or the edge of a level stretch gets slope 0. Otherwise the slope runs from
        // neighbour to neighbour: values 0, 2, 6 at times 0, 1, 3 give the middle key 6 / 3 = 2,
        // while values 0, 2, 1 give it 0.
        const bool isTurningPoint = !isEnd && (keys[i].value - before.value) * (after.value - keys[i].value) <= 0;
        keys[i].inSlope = keys[i].outSlope =
            isTurningPoint ? 0 : (after.value - before.value) / (after.time - before.time);
    }
}

void FieldCodec<LayerMask>::Read(LayerMask& value, const FieldReader& in) {
    std::vector<Layer> layers;
    FieldCodec<std::vector<Layer>>::Read(layers, in);
    // Cleared after the read, so a failure leaves the mask as it was. ["UI", "Model"] gives 2 | 4
    // = 6, and an empty list gives a mask without any layer.
    value.bits = 0;
    for (const Layer layer : layers) value.bits |= LayerMask::Only(layer).bits;
}

namespace detail {

void WriteBool(Json& out, bool value) { out = value; }
void WriteInteger(Json& out, std::int64_t value) { out = value; }
void WriteNumber(Json& out, double value) { out = value; }
// By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
void WriteNumber(Json& out, float value) {
    // JSON has no infinity or NaN, so these become 0.
    out = std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : 0.0;
}
void WriteText(Json& out, std::string_view value) { out = value; }

void WriteList(Json& out, size_t count, const std::function<void(size_t, Json&)>& item) {
    out = Json::array();
    for (size_t i = 0; i < count; ++i) item(i, out[i]);
}

std::string DumpRecord(const Fields& fields) {
    Json out;
    fields.Write(out);
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ParseRecord(std::string_view text, const Fields& fields) {
    try {
        const Json parsed = ParseShallow(text);
        FieldReader(parsed, {}, Reading::Lenient).ReadInto(fields);
        // Null would pass ReadInto as having no members, so the form is checked too.
        return parsed.is_object();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace detail

void ReadDataAsset(const AssetFile& file, const Fields& fields) {
    // The reader just refers to the JSON, so the temporary must live through ReadInto, which a
    // single statement ensures.
    FieldReader(WithoutType(ParseShallow(file.Read()))).ReadInto(fields);
}

bool RegisterDataAsset(std::string_view name, DataAssetReader read) {
    return DataAssetTypes().emplace(name, read).second;
}

void CheckDataAsset(const Json& stored) {
    const std::string name = stored.is_object() ? stored.value("type", "") : "";
    const auto type = DataAssetTypes().find(name);
    if (type == DataAssetTypes().end()) throw ContentError("type: \"" + name + "\" is no LK_DATA_ASSET");
    // A reader made by LK_DATA_ASSET fills a record that is then thrown away; what counts is
    // whether it throws.
    type->second(FieldReader(WithoutType(stored), {}, Reading::Checking));
}

}  // namespace lk
