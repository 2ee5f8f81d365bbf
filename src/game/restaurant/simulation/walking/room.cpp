/*
 * Works out how much wider the screen is than a phone's, and scales the room and its camera by
 * that once, when the room is made.
 */
#include "game/restaurant/simulation/walking/room.h"

#include "engine/os/screen.h"
#include "engine/render/camera.h"

namespace lk {

float ScreenFactor() {
    const Vec2 phone = Screen::SizeOf(ScreenShape::Phone);
    // With a phone of 1080 by 1920, an aspect of 0.75 would give 0.75 * 1920 / 1080, about 1.33.
    return Screen::Aspect() * phone.y / phone.x;
}

void Room::Describe(Fields& f) { f("camera", camera); }

void Room::OnCreate() {
    node->SetLocalScale(ScreenFactor());
    camera->size *= ScreenFactor();
}

void FloorArea::Describe(Fields& f) {
    f("open", open);
    f("blocked", blocked);
    f("clearance", clearance);
}

LK_COMPONENT(Room);
LK_COMPONENT(FloorArea);

}  // namespace lk
