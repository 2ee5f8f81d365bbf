/*
 * Reads YAML into nodes and turns nodes into JSON, with errors that name the source and line.
 * LoadYaml parses the text that Bake reads; ToJson then walks the tree, taking mappings through
 * MembersOf so that merged members come in, and scalars through a step that settles their type.
 */
#include "bake/yaml.h"

namespace lk::bake {

namespace {

Json ScalarToJson(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    const bool quoted = node.Tag() == "!";
    if (quoted || text.empty() || text.front() == '"') return text;
    // With exceptions off, a failed parse yields a discarded value, which is neither number nor
    // boolean. So a plain 007 stays the text "007", while 7 becomes a number.
    const Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_number() || parsed.is_boolean() ? parsed : Json(text);
}

}  // namespace

YAML::Node LoadYaml(const Bake& bake, const std::string& source) {
    try {
        return YAML::Load(bake.Read(source));
    } catch (const YAML::Exception& error) {
        throw Mistake(source + ":" + std::to_string(error.mark.line + 1), error.msg);
    }
}

std::string PlaceOf(const YAML::Node& node, const std::string& source) {
    return source + ":" + std::to_string(node.Mark().line + 1);
}

std::vector<std::pair<std::string, YAML::Node>> MembersOf(const YAML::Node& mapping) {
    std::vector<std::pair<std::string, YAML::Node>> members;
    const auto merge = [&](const YAML::Node& other) {
        for (const auto& member : MembersOf(other)) members.push_back(member);
    };
    if (const YAML::Node merged = mapping["<<"]; merged && merged.IsSequence()) {
        for (const YAML::Node& each : merged) merge(each);
    } else if (merged) {
        merge(merged);
    }
    // Own members come last and duplicates are kept, so ToJson's assignments let them override: a
    // merged a: 1 and an own a: 2 give 2.
    for (const auto& member : mapping) {
        if (member.first.Scalar() != "<<") members.emplace_back(member.first.Scalar(), member.second);
    }
    return members;
}

Json ToJson(const YAML::Node& node) {
    if (node.IsScalar()) return ScalarToJson(node);
    Json json;
    if (node.IsSequence()) {
        json = Json::array();
        for (const YAML::Node& item : node) json.push_back(ToJson(item));
    } else if (node.IsMap()) {
        json = Json::object();
        for (const auto& [key, value] : MembersOf(node)) json[key] = ToJson(value);
    }
    return json;
}

}  // namespace lk::bake
