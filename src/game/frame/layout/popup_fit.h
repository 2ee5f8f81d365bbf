// How large a popup's window is drawn. Windows are laid out on the phone's canvas, 1080 units wide; the tablet's is
// 1800 wide at the same height, where they would fill half the width. There they grow to fill as wide a share as on the
// phone, as far as the height allows, clear of the HUD's top bar. Game popups, the modules' panels and the device's
// dialogs all go through here.
#pragma once

#include "engine/scene/node.h"

namespace lk::PopupFit {

// The phone's width, and the room kept free at the top (the HUD's bar) and at the other edges, in canvas units.
inline constexpr float kLayoutWidth = 1080, kTopClearance = 210, kEdgeClearance = 60;

// For a window that covers `extent` and grows about `pivot`, on a screen of that rectangle, all in a space in which a
// canvas unit measures `canvasUnit`. Never below 1, and so always 1 on the phone.
float Scale(Rect extent, Vec2 pivot, Rect screen, float canvasUnit = 1);

// What must stay on the screen, in the window's parent's space: the window's own rectangle and all that is drawn in it,
// except rays that turn behind a reward, which may reach past the edges, and what a clipped view hides.
Rect ExtentOf(Node& window);

// The scale at which the window is to be drawn, measured at scale 1 whatever it stands at now (one that pops in may
// stand at 0). 1 for one that stretches with the screen, which needs none.
float ScaleOf(Node& window);
// Gives the window that scale. Nothing for an empty one.
void Fit(Ref<Node> window);

}  // namespace lk::PopupFit
