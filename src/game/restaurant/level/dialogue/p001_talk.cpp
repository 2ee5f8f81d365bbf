/*
 * Plays a short dialogue in a box over the speakers' heads. ShowBox turns the level's row into
 * lines and starts Converse, which says them in turn and waits for a tap or the time limit. Both
 * the last line and the skip button lead to End, which clears the button, destroys the box and
 * raises TalkDelegate.
 */
#include "game/restaurant/level/dialogue/p001_talk.h"

#include "engine/core/strings.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/input/pointer.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/main_data.h"

namespace lk {

LK_COMPONENT(P001_Talk);

namespace {

constexpr size_t kLineCount = 2;
constexpr float kLineSeconds = 4;

constexpr const char* kHighVoice = "Main:001";
constexpr const char* kLowVoice = "Main:005";

}  // namespace

Ref<P001_Talk> P001_Talk::Create(Ref<Node> parent) {
    const Ref<Node> box = GameUtil::InstantiateDump("UI/P001_Chef/UI/Dialog.blueprint", parent);
    if (!box) return {};
    box->SetLocalScale(0.8f);
    box->SetSiblingIndex(1);
    return box->Get<P001_Talk>();
}

void P001_Talk::Describe(Fields& f) {
    f("boxObj", boxObj);
    f("mask", mask);
    f("text", text);
}

void P001_Talk::ShowBox(Ref<Node> speaker, Ref<Node> secondSpeaker) {
    std::vector<Line> lines;
    if (const GuestConfig* row = GuestConfigByte::Tem(MainData::instance().LevelLock)) {
        const auto texts = Strings::SplitNonEmpty(row->vip_dialog, "#");
        auto voices = Strings::Split(row->Male, "#");
        // Gives each line a voice even if the table lists fewer. With two texts and the voices
        // "0", the first line is high and the second, left without a voice, low.
        voices.resize(kLineCount);
        for (size_t i = 0; i < std::min(texts.size(), kLineCount); ++i)
            lines.push_back({texts[i], voices[i], i > 0 && secondSpeaker ? secondSpeaker : speaker});
    }

    GameUtil::AddClickEvent(mask, {this, [this] { mIsTapped = true; }});
    JumpClick(boxObj);
    CommonUI::Instance->jump->SetActive(true);
    mConversation = Start(Converse(std::move(lines)));
}

// Takes the lines by value, so that they live in the routine after ShowBox has returned.
Routine P001_Talk::Converse(std::vector<Line> lines) {
    // The caller subscribes to the end only after ShowBox.
    if (lines.empty()) co_await NextFrame();
    for (int index = 1; const Line& line : lines) {
        TalkIndex = index++;
        Say(line);
        // Cleared for each line, or the tap that ended the first would end the second too.
        mIsTapped = false;
        const double end = Time::Now() + kLineSeconds;
        co_await Until{[this, end] { return mIsTapped || Time::Now() >= end; }};
    }
    // A tap on the second line leaves 2, so a listener can tell it from a line that timed out.
    if (!mIsTapped) TalkIndex = 3;
    End();
}

void P001_Talk::Say(const Line& line) {
    text->SetText(line.text);
    // Placed once per line, so the box does not follow a speaker who walks on. Without a speaker
    // it stays where it is.
    if (line.speaker) boxObj->SetPosition(Vector3DToUI(line.speaker->Position()));
    PlaySoundEffect(line.voice);
}

void P001_Talk::JumpClick(Ref<Node> box) {
    CommonUI::Instance->SetJumpClickCallback({box, [this] { End(); }});
}

void P001_Talk::PlaySoundEffect(const std::string& voice) {
    for (const char* sound : {kHighVoice, kLowVoice}) {
        if (Common::IsPlaySoundEffect(sound)) Common::StopSoundEffect(sound);
    }
    Common::PlaySoundEffect(voice == "0" ? kHighVoice : kLowVoice);
}

Vec3 P001_Talk::Vector3DToUI(Vec3 world) { return {Vec2(GameUtil::Vector3DToUI(world)), 0}; }

void P001_Talk::End() {
    // After a skip the routine would otherwise go on and end the dialogue a second time.
    mConversation.Stop();
    CommonUI::Instance->SetJumpClickCallback({});
    CommonUI::Instance->jump->SetActive(false);
    node->Destroy();
    TalkDelegate.Raise();
}

}  // namespace lk
