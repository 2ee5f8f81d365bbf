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
#include "game/frame/util/tween_effects.h"
#include "game/progression/main_data.h"
#include "game/restaurant/level/hud/floating_notes.h"

namespace lk {

LK_COMPONENT(P001_Talk);

namespace {

constexpr size_t kLineCount = 2;
constexpr float kLineSeconds = 4;

// "0" is the high voice, and anything else the low one.
std::string SoundOfVoice(const std::string& voice) { return voice == "0" ? "Main:001" : "Main:005"; }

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
    f("tail", tail);
    f("mask", mask);
    f("text", text);
}

void P001_Talk::ShowBox(Ref<Node> speaker, Ref<Node> secondSpeaker) {
    std::vector<Line> lines;
    if (const GuestConfig* row = GuestConfigByte::Tem(MainData::instance().LevelLock)) {
        const auto texts = Strings::SplitNonEmpty(row->vip_dialog, "#");
        auto voices = Strings::Split(row->Male, "#");
        voices.resize(kLineCount);
        for (size_t i = 0; i < std::min(texts.size(), kLineCount); ++i)
            lines.push_back({texts[i], SoundOfVoice(voices[i]), i > 0 && secondSpeaker ? secondSpeaker : speaker});
    }

    GameUtil::AddClickEvent(mask, {this, [this] { mIsTapped = true; }});
    CommonUI::Instance->SetJumpClickCallback({this, &P001_Talk::End});
    CommonUI::Instance->jump->SetActive(true);
    mConversation = Start(Converse(std::move(lines)));
}

Routine P001_Talk::Converse(std::vector<Line> lines) {
    // The caller subscribes to the end only after ShowBox.
    if (lines.empty()) co_await NextFrame();
    for (const Line& line : lines) {
        Say(line);
        mIsTapped = false;
        const double end = Time::Now() + kLineSeconds;
        co_await Until{[this, end] { return mIsTapped || Time::Now() >= end; }};
    }
    End();
}

void P001_Talk::Say(const Line& line) {
    text->SetText(line.text);
    if (line.speaker) PointAt(line.speaker);
    GameUtil::PlayQAction(boxObj, 1.06f, 0.25f, false);
    if (!mVoice.empty()) Common::StopSoundEffect(mVoice);
    Common::PlaySoundEffect(mVoice = line.voice);
}

void P001_Talk::PointAt(Ref<Node> speaker) {
    const Vec3 head(Vec2(GameUtil::Vector3DToUI(speaker->Position())), 0);
    boxObj->SetPosition(head);
    KeepOnScreen(boxObj);
    GameUtil::SetLocalPositionX(tail, boxObj->ToLocal(head).x);
}

void P001_Talk::End() {
    mConversation.Stop();
    CommonUI::Instance->SetJumpClickCallback({});
    CommonUI::Instance->jump->SetActive(false);
    node->Destroy();
    TalkDelegate.Raise();
}

}  // namespace lk
