#pragma once
// Test stand-ins that keep what the game hands them: the Loading scene
// state's entries and the engine's log lines; and a plain lobby scene.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace testsupport {

// The Loading scene state: keeps what each entry carried.
class RecordingLoading : public FsmState<SceneFsm> {
 public:
  explicit RecordingLoading(std::vector<ObjectArray>* entries) : entries_(entries) {}
  void Enter(const ObjectArray& objs) override { entries_->push_back(objs); }

 private:
  std::vector<ObjectArray>* entries_;
};

// Keeps every line the engine logs.
class KeptLog : public engine::LogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view message) override { lines.emplace_back(message); }
  void LogException(const std::exception& ex, std::string_view) override { lines.emplace_back(ex.what()); }
  bool Has(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// The lobby (World) scene as the current one, with a state that does
// nothing; the scene object goes with the helper. Step a few frames after
// making it, so that the change lands.
class PlainLobbyScene {
 public:
  PlainLobbyScene() {
    SceneFsm::SetStateFactory(SceneType::World, [] { return std::make_unique<FsmState<SceneFsm>>(); });
    fsm_ = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
    fsm_->ChangeScene(SceneType::World, {});
  }
  ~PlainLobbyScene() {
    if (fsm_) engine::Destroy(fsm_->gameObject());
    SceneFsm::SetStateFactory(SceneType::World, nullptr);
  }
  PlainLobbyScene(const PlainLobbyScene&) = delete;
  PlainLobbyScene& operator=(const PlainLobbyScene&) = delete;
  bool Current() const { return fsm_ && fsm_->GetCurrSceneType() == SceneType::World; }

 private:
  SceneFsm* fsm_ = nullptr;
};

}  // namespace testsupport
