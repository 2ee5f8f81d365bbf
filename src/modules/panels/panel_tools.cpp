/*
 * Stateless helpers that put the engine's canvas, click, label, tween and sound calls, and the
 * bridge's channel name, behind short functions. None keeps anything between calls; what they
 * change lives in the nodes passed in.
 */
#include "modules/panels/panel_tools.h"

#include "engine/audio/audio_source.h"
#include "engine/os/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundation/helpers/vessa_helper.h"
#include "foundation/i18n.h"
#include "foundation/input/event_trigger_listener.h"
#include "platform/bridge/qv_native.h"

namespace lk::PanelTools {

Ref<Node> CreateOnCanvas(std::string_view blueprint, Ref<Canvas> canvas) {
    return VessaHelper::InstantiateBlueprint(blueprint, (canvas ? canvas : Scenes::FindFirst<Canvas>())->node);
}

void SetClick(Ref<Node> button, Action onClick) {
    Event<>& click = QORVEL::MODULE::EventTriggerListener::Get(button)->OnVessaClick;
    // Without the clearing, a button set up twice would run both actions on one click.
    click.Clear();
    click.Add(std::move(onClick));
}

void SetBoldText(Ref<Label> label, std::string text) {
    I18N::Font(true)->ApplyTo(*label);
    label->SetText(std::move(text));
}

Tween ShakeScale(Ref<Node> node, float seconds, float strength, int vibrato) {
    return Tweens::PunchScale(node, Vec3(strength), seconds, vibrato);
}

void PlayClip(Ref<Node> node, std::string_view clipPath, WhenBusy whenBusy) {
    const Ref<AudioSource> source = node->Get<AudioSource>();
    // With Drop, a source that is still sounding swallows the new clip; with Overlap the clip is
    // played on top of it. The check comes before the load, so a dropped clip is not even looked
    // up.
    if (!source || (source->IsPlaying() && whenBusy == WhenBusy::Drop)) return;
    if (const Asset<AudioClip> clip = Resources::Load<AudioClip>(clipPath)) source->PlayOneShot(clip);
}

bool IsAuditChannel() { return QVNative::Instance().GetChannelName() == "AUDIT"; }

// A square screen counts as portrait.
bool IsLandscape() { return Screen::Width() > Screen::Height(); }

}  // namespace lk::PanelTools
