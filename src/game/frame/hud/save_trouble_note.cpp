/*
 * Polls the save state at a fixed interval and, only when it has changed, swaps the trouble note
 * for the mended one or back.
 */
#include "game/frame/hud/save_trouble_note.h"

#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"

namespace lk {

LK_COMPONENT(SaveTroubleNote);

namespace {

constexpr float kLookSeconds = 0.5f;
constexpr float kMendedSeconds = 3;

}  // namespace

void SaveTroubleNote::Describe(Fields& f) {
    f("trouble", trouble);
    f("mended", mended);
}

void SaveTroubleNote::OnStart() {
    trouble->SetActive(false);
    mended->SetActive(false);
    Every(0, kLookSeconds, {this, &SaveTroubleNote::Look});
}

void SaveTroubleNote::Look() {
    const bool isFailing = Prefs::IsFailing();
    // The flag starts false, so a start without trouble shows nothing.
    if (std::exchange(mWasFailing, isFailing) == isFailing) return;
    // Otherwise, a timer from an earlier recovery could cut a newer mended note short.
    mHideMended.Stop();
    trouble->SetActive(isFailing);
    mended->SetActive(!isFailing);
    if (!isFailing) mHideMended = After(kMendedSeconds, {this, [this] { mended->SetActive(false); }});
}

}  // namespace lk
