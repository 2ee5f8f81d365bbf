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

    // Raised exactly once, and never from within ShowBox, however the dialogue ends.
    Event<> TalkDelegate;

private:
    struct Line {
        std::string text;
        std::string voice;
        Ref<Node> speaker;
    };

    Routine Converse(std::vector<Line> lines);
    void Say(const Line& line);
    void PointAt(Ref<Node> speaker);
    void End();

    Ref<Node> boxObj, tail, mask;
    Ref<Label> text;

    RoutineHandle mConversation;
    bool mIsTapped = false;
    // The key of the voice that spoke last.
    std::string mVoice;
};

}  // namespace lk
