// What the tables must agree on, with each other and with the rest of the content. Each area has a function here.
#include "bake/tables.h"

namespace lk::bake {

namespace {

void CheckSounds(const Tables& tables) {
    for (const SoundTemplate& sound : tables.Rows<SoundTemplateByte>()) {
        for (const std::string& clip : Strings::Split(sound.Name, ":")) {
            const bool exists =
                tables.HasFile("Audio/" + clip + ".ogg") || tables.HasFile("Audio/English/" + clip + ".ogg");
            tables.Expect(sound, exists, "no clip " + clip);
        }
        for (const std::string& other :
             Strings::SplitNonEmpty(sound.MutexSoundID + "," + sound.MutexAndStopSoundID, ",")) {
            tables.Expect(sound, tables.Has<SoundTemplateByte>(other), "no sound " + other);
        }
    }
}

}  // namespace

void CheckTables(const Tables& tables) {
    CheckSounds(tables);
    CheckLevels(tables);
    CheckCollection(tables);
    CheckWardrobe(tables);
}

}  // namespace lk::bake
