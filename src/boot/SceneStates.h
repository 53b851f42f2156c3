#pragma once
// The scene states of SceneFsm other than the level's: Loading, Login, World,
// UpgradeShop and Activity. Each builds its scene's first windows on entry
// and, on exit, covers the screen, closes every window and stops what still
// runs so that the loading scene can take over. The states are made once and
// reused, so their fields carry over between visits.
#include "app/SceneFsm.h"
#include "app/scenes/EActivityType.h"
#include "engine/Routine.h"

#include <memory>
#include <set>
#include <string>

class SceneFsmLoading : public FsmState<SceneFsm> {
 public:
  void Enter(const ObjectArray& objs) override;
  void Exit() override;

  bool m_IsLoading = false;

 private:
  engine::Routine LoadScene(ObjectArray objs);
  engine::RoutineHandle _hideLoading;
};

class SceneFsmLogin : public FsmState<SceneFsm> {
 public:
  void Enter(const ObjectArray& objs) override;
  void Exit() override;
};

class SceneFsmWorld : public FsmState<SceneFsm> {
 public:
  void Enter(const ObjectArray& objs) override;
  void Update(float deltaTime) override;
  void Exit() override;
  // The separators of a resource path: the single character '/'.
  static inline const std::set<char> splitResChar{'/'};
  // The text after the last separator (the whole path when it has none).
  static std::string GetResNameByPath(const std::string& resPath);
};

class SceneFsmUpgradeShop : public FsmState<SceneFsm> {
 public:
  void Enter(const ObjectArray& objs) override;
  void Exit() override;
};

class SceneFsmActivity : public FsmState<SceneFsm>, public IActivitySceneState {
 public:
  void Enter(const ObjectArray& objs) override;
  void Exit() override;
  int ShownActivityType() const override { return static_cast<int>(ActivityType); }

  CorvaneKit::Storage::EActivityType ActivityType{};
};

// Registers the six states with SceneFsm (before the entry object wakes).
void RegisterSceneStates();

