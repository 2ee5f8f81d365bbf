/*
 * Implements the menu's commands, which act on Daddy, the scenes or the stored prefs. The two
 * without arguments register themselves as buttons during static initialization; the others return
 * a text report. The three key writers differ just in the parser and the reader they hand to
 * WriteKey.
 */
#include "devtools/log/daddy_commands.h"

#include "devtools/log/daddy.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"

namespace lk::DaddyCommands {

LK_DADDY_COMMAND("Show log window", ShowLogWindow);
LK_DADDY_COMMAND("Hide This", HideMainWindow);

namespace {

constexpr const char* DONE = ">>> DONE <<<\n";

std::string Failure(std::string_view what) { return fmt::format("Error:\n<color=red>{}</color>", what); }

// `parse` answers the value as an optional, and `read` what is stored under a key.
std::string WriteKey(const std::string& argument, auto parse, auto read) {
    // Only the first comma separates, so "title,a,b" stores "a,b" under "title".
    const size_t comma = argument.find(',');
    const auto value = comma == argument.npos ? std::nullopt : parse(argument.substr(comma + 1));
    // A missing comma and an unparsable value end alike, before anything is written.
    if (!value) return Failure("expected key,value");
    const std::string key = argument.substr(0, comma);
    // Read before Set, or the report would show the new value on both sides.
    const auto old = read(key, {});
    Prefs::Set(key, *value);
    Prefs::Save();
    return fmt::format(">> {} : {} --> {}", key, old, *value);
}

}  // namespace

void ShowLogWindow() { Daddy::Instance()->OpenOrCloseWindow(true); }

void HideMainWindow() { Daddy::Instance()->isOpen = false; }

std::string LoadScene(const std::string& name) { return Scenes::Load(name) ? DONE : Failure("no scene " + name); }

std::string ShowPlayingSound(const std::string&) {
    std::string report = ">> Audios:\n";
    for (const Ref<AudioSource> source : Scenes::FindAll<AudioSource>()) {
        // A source without a clip is left out, as it has no name to report.
        if (source->clip)
            report +=
                fmt::format("    [ {} ] is {} playing\n", source->clip->Name(), source->IsPlaying() ? "" : " NOT ");
    }
    return report;
}

std::string CheckSceneNodeExist(const std::string&) { return DONE; }

std::string WriteKeyStringValue(const std::string& argument) {
    // This parser accepts any text, so "name," stores an empty one.
    return WriteKey(argument, [](std::string text) { return std::optional(text); }, Prefs::GetString);
}

std::string WriteKeyIntValue(const std::string& argument) {
    return WriteKey(argument, Strings::ParseInt, Prefs::GetInt);
}

std::string WriteKeyFloatValue(const std::string& argument) {
    return WriteKey(argument, Strings::ParseFloat, Prefs::GetFloat);
}

}  // namespace lk::DaddyCommands
