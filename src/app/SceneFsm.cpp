/*
 * Owns one state object per scene type and drives them through a generic state machine. Factories
 * are registered in a process-wide table, which Awake reads once, so a factory set later does not
 * affect an instance that is already awake. After that, InitState enters the first state,
 * ChangeScene queues a delayed switch and UpdateCurrFSM ticks the machine.
 */
#include "app/SceneFsm.h"

#include "engine/ComponentRegistry.h"
#include "engine/Routine.h"

#include <stdexcept>
#include <string>

#include "engine/Seam.h"

ENGINE_REGISTER_COMPONENT(SceneFsm);

namespace {

constexpr SceneType kRegistrationOrder[] = {SceneType::Loading, SceneType::World, SceneType::UpgradeShop,
                                            SceneType::Game,    SceneType::Login, SceneType::Activity};

std::array<SceneFsm::StateFactory, 7>& Factories() {
  // The table is built on first use, so registration from another file's static initialiser works
  // too.
  static std::array<SceneFsm::StateFactory, 7> factories;
  return factories;
}

}  // namespace

void SceneFsm::SetStateFactory(SceneType type, StateFactory factory) {
  const auto index = static_cast<size_t>(type);
  // The enum value is the slot number, 1 to 6; a negative value turns into a huge index and is
  // refused as well.
  if (type == SceneType::Non || index >= Factories().size()) return;
  Factories()[index] = std::move(factory);
}

void SceneFsm::Awake() {
  mInstance = this;
  mFsm = std::make_unique<FsmStateMachine<SceneFsm>>(this);
  mStateDictionary.clear();
  for (SceneType type : kRegistrationOrder) {
    const StateFactory& factory = Factories()[static_cast<size_t>(type)];
    std::unique_ptr<State> state = factory ? factory() : nullptr;
    if (!factory)
      engine::WarnSeamUnfilled("SceneFsm.SetStateFactory(" + std::to_string(static_cast<int>(type)) + ")",
                            "that scene state does nothing");
    // A factory that returns null also ends up with the plain state, so every type in the order
    // list has a non-null entry.
    mStateDictionary.emplace_back(type, state ? std::move(state) : std::make_unique<State>());
  }
}

void SceneFsm::OnDestroy() {
  // If another instance has woken since, the reference belongs to it and must stay.
  if (mInstance.Get() == this) mInstance = nullptr;
}

void SceneFsm::InitState() {
  if (mFsm) mFsm->InitCurrentState(GetSceneFsm(SceneType::Loading), {SceneType::Login});
}

void SceneFsm::ChangeScene(SceneType type, ObjectArray objs) {
  StartRoutine(ChangeSceneAfterTwoFrames(type, std::move(objs)));
}

engine::Routine SceneFsm::ChangeSceneAfterTwoFrames(SceneType type, ObjectArray objs) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Looked up after the wait, and ChangeState gets the raw pointer; mStateDictionary keeps
  // ownership.
  State* state = GetSceneFsm(type);
  // Reaches the routine runner, which reports it; the current state stays.
  if (!state) throw std::out_of_range("SceneFsm: no state for scene type " + std::to_string(static_cast<int>(type)));
  mFsm->ChangeState(state, objs);
}

void SceneFsm::UpdateCurrFSM(float deltaTime) {
  if (mFsm) mFsm->FsmUpdate(deltaTime);
}

SceneType SceneFsm::TypeOf(const State* state) const {
  // Covers the time before a first state is entered, when there is no current or previous state.
  if (!state) return SceneType::Non;
  for (const auto& [type, registered] : mStateDictionary)
    if (registered.get() == state) return type;
  return SceneType::Non;
}

SceneType SceneFsm::GetCurrSceneType() const { return mFsm ? TypeOf(mFsm->GetCurrentState()) : SceneType::Non; }
SceneType SceneFsm::GetPreSceneType() const { return mFsm ? TypeOf(mFsm->GetPreviousState()) : SceneType::Non; }

SceneFsm::State* SceneFsm::GetSceneFsm(SceneType sceneType) const {
  for (const auto& [type, state] : mStateDictionary)
    if (type == sceneType) return state.get();
  return nullptr;
}

int SceneFsm::GetActivitySceneType() const {
  const auto* state = dynamic_cast<const IActivitySceneState*>(GetSceneFsm(SceneType::Activity));
  return state ? state->ShownActivityType() : -1;
}
