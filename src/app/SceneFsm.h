#pragma once
// The scene state machine: one state per SceneType on the persistent entry
// object. A change asked with ChangeScene lands two frames later, in the
// routine step after that frame's updates; requests are never merged or
// cancelled.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/FsmStateMachine.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

enum class SceneType : int32_t { Non = 0, Loading = 1, World = 2, UpgradeShop = 3, Game = 4, Login = 5, Activity = 6 };

// The Activity scene's state answers which live event's scene it shows, so
// that windows can ask SceneFsm without knowing the state's class.
class IActivitySceneState {
 public:
  virtual ~IActivitySceneState() = default;
  // The activity type of the event shown last (kept between visits).
  virtual int ShownActivityType() const = 0;
};

class SceneFsm : public engine::Behaviour {
 public:
  using State = FsmState<SceneFsm>;
  using StateFactory = std::function<std::unique_ptr<State>()>;

  // The one instance, set when the component wakes; reads null once it is destroyed.
  static inline engine::Ref<SceneFsm> mInstance;

  // Chooses the class created for `type` when a SceneFsm wakes (the scene
  // states register theirs). A type without a factory gets a state that does
  // nothing. Non has no state.
  static void SetStateFactory(SceneType type, StateFactory factory);

  // Enters Loading with Login as its target.
  void InitState();
  // Requests a change to the state of `type`; returns at once. `objs` reach the
  // new state's Enter unchanged.
  void ChangeScene(SceneType type, ObjectArray objs);
  void UpdateCurrFSM(float deltaTime);

  SceneType GetCurrSceneType() const;
  // True while the world map (the lobby) is the current scene; false before the instance wakes and once it is gone.
  static bool InWorld() { return mInstance && mInstance->GetCurrSceneType() == SceneType::World; }
  SceneType GetPreSceneType() const;
  // The state registered under `sceneType`, or nullptr.
  State* GetSceneFsm(SceneType sceneType) const;
  // The activity type the Activity state shows, whatever the current scene;
  // -1 when that state is no IActivitySceneState.
  int GetActivitySceneType() const;

  // True once the first loading sequence has loaded the configuration.
  bool ClientInited = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ChangeSceneAfterTwoFrames(SceneType type, ObjectArray objs);
  SceneType TypeOf(const State* state) const;

  std::unique_ptr<FsmStateMachine<SceneFsm>> mFsm;
  // In registration order: Loading, World, UpgradeShop, Game, Login, Activity.
  std::vector<std::pair<SceneType, std::unique_ptr<State>>> mStateDictionary;
};
