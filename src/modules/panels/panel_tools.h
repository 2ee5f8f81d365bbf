// Small things that all the modules' panels do.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace lk {

class Label;

namespace PanelTools {

// From the resource store, under `canvas` or else under the scene's first.
Ref<Node> CreateOnCanvas(std::string_view blueprint, Ref<Canvas> canvas);

// Replaces the node's plain-click listeners.
void SetClick(Ref<Node> button, Action onClick);
void SetBoldText(Ref<Label> label, std::string text);
// Trembles in size and ends where it began.
Tween ShakeScale(Ref<Node> node, float seconds, float strength, int vibrato);

enum class WhenBusy { Drop, Overlap };
// On the node's own audio source. Nothing happens without a source or without such a clip.
void PlayClip(Ref<Node> node, std::string_view clipPath, WhenBusy whenBusy = WhenBusy::Drop);

// On the store-review channel videos wear no badge and start without asking whether one is ready.
bool IsAuditChannel();
bool IsLandscape();

}  // namespace PanelTools
}  // namespace lk
