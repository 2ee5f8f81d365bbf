#include "engine/engine.h"

#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/os/background.h"
#include "engine/os/heap.h"
#include "engine/resource/bundle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/text/typeface.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace lk {

namespace {

Engine* sEngine = nullptr;

}  // namespace

Engine::Engine(EngineOptions options, Clock& clock) : mOptions(std::move(options)) {
    Heap::KeepLargeBlocksApart();
    Time::Begin(clock);
    Random::Seed(mOptions.seed);
    Screen::shape = mOptions.shape;
    Resources::SetLanguage(mOptions.language);
    if (!mOptions.packageFolder.empty()) Resources::Mount(mOptions.packageFolder);
    if (!mOptions.dataFolder.empty()) Prefs::Open(mOptions.dataFolder, mOptions.save);
    sEngine = this;
}

Engine::~Engine() {
    Scenes::Clear();
    Routines::Clear();
    Tweens::Clear();
    EventSystem::Clear();
    Input::Clear();
    Typeface::Clear();
    Prefs::Close();
    WebRequest::Shutdown();
    Background::WaitForAll();
    AudioDevice::Close();
    Bundle::CloseAll();
    Resources::Clear();
    sEngine = nullptr;
}

Engine& Engine::Get() {
    if (!sEngine) throw std::logic_error("The engine is not running");
    return *sEngine;
}

void Engine::Tick() {
    const Prefs::SavesAsOne oneSavePerTick;
    Time::Advance(static_cast<bool>(Scenes::HeldFor()));
    WebRequest::CompleteFinished();
    OnBetweenFrames.Raise();
    Scenes::RunPendingLoads();

    EventSystem::FollowHold();
    Input::BeginTick();
    EventSystem::Dispatch();

    World::Update();
    Routines::Resume();
    Tweens::Step();
    World::Animate();
    World::LateUpdate();
    Routines::ResumeEndOfFrame();
    World::FinishDestruction();
    AudioDevice::Update();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(mFocused, focused) == focused) return;
    // Clicks on a window that rested are not played back all at once when it comes to the front again.
    if (focused) Input::DropWaitingPointer();
    World::Notify([&](Component& component) { component.OnFocus(focused); });
    World::Notify([&](Component& component) { component.OnPause(!focused); });
    AudioDevice::SetPaused(!focused);
    if (!focused) Prefs::Save();
}

bool Engine::Quit() {
    SetFocused(false);
    World::Notify(&Component::OnQuit);
    return Prefs::SaveAndWait();
}

void Engine::ResumeAfterQuit() {
    mQuitRequested = false;
    SetFocused(true);
}

}  // namespace lk
