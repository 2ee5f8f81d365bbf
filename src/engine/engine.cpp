#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/resource/bundle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/typeface.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace lk {

namespace {

Engine* sEngine = nullptr;

}  // namespace

Engine::Engine(EngineOptions options, Clock& clock) : mOptions(std::move(options)) {
    Time::Begin(clock);
    Random::Seed(mOptions.seed);
    Screen::shape = mOptions.shape;
    Resources::SetLanguage(mOptions.language);
    if (!mOptions.packageFolder.empty()) Resources::Mount(mOptions.packageFolder);
    sEngine = this;
}

Engine::~Engine() {
    Scenes::Clear();
    Routines::Clear();
    Tweens::Clear();
    EventSystem::Clear();
    Input::Clear();
    Typeface::Clear();
    Bundle::CloseAll();
    Resources::Clear();
    sEngine = nullptr;
}

Engine& Engine::Get() {
    if (!sEngine) throw std::logic_error("The engine is not running");
    return *sEngine;
}

void Engine::Tick() {
    Time::Advance(static_cast<bool>(Scenes::HeldFor()));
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
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(mFocused, focused) == focused) return;
    World::Notify([&](Component& component) { component.OnFocus(focused); });
    World::Notify([&](Component& component) { component.OnPause(!focused); });
}

void Engine::Quit() {
    SetFocused(false);
    World::Notify(&Component::OnQuit);
}

}  // namespace lk
