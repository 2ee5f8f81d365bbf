// A spoken exchange of two lines, from the level table's row of MainData::LevelLock. Each line stays until it is tapped
// or its time is up.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lk {

class Label;

class P001_Talk : public Component {
public:
    static Ref<P001_Talk> Create(Ref<Node> parent);

    void Describe(Fields& f) override;

    // A speaker is the anchor over an actor's head. Without a second one, the first says both lines.
    void ShowBox(Ref<Node> speaker, Ref<Node> secondSpeaker = {});

    // The HUD's skip button ends this dialogue.
    void JumpClick(Ref<Node> box);
    // Stops the voice that speaks, and speaks "0" high and anything else low.
    static void PlaySoundEffect(const std::string& voice);
    static Vec3 Vector3DToUI(Vec3 world);

    // Raised exactly once, and never from within ShowBox, however the dialogue ends.
    Event<> TalkDelegate;
    // The line shown, from 1; 3 once the second has had its time.
    int TalkIndex = 1;

private:
    struct Line {
        std::string text;
        // As the level table gives it.
        std::string voice;
        Ref<Node> speaker;
    };

    Routine Converse(std::vector<Line> lines);
    void Say(const Line& line);
    void End();

    Ref<Node> boxObj, mask;
    Ref<Label> text;

    RoutineHandle mConversation;
    bool mIsTapped = false;
};

}  // namespace lk
