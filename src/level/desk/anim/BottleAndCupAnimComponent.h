#pragma once
// A bottle and a cup whose liquid rises: each device that starts a run queues
// one visit; the bottle's time is shared among the queued cups in proportion
// to their remaining cooking times, and the visits play one after another.
#include <deque>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "level/desk/anim/AnimComponent.h"

namespace Corvane {

class BottleAndCupAnimComponent;
struct BottleAndCupClipData;

// One step of a visit.
class AnimBaseState {
 public:
  explicit AnimBaseState(BottleAndCupClipData* data) : clipData(data) {}
  virtual ~AnimBaseState() = default;
  virtual void Enter() = 0;
  virtual void Exit() {}
  virtual void Tick(float dt) = 0;

  BottleAndCupClipData* clipData = nullptr;
};

class BottleAndCupStateIdle : public AnimBaseState {
 public:
  using AnimBaseState::AnimBaseState;
  void Enter() override;
  void Tick(float dt) override;
};

class BottleAndCupStateMove : public AnimBaseState {
 public:
  using AnimBaseState::AnimBaseState;
  void Enter() override;
  void Tick(float dt) override;
  float time = 0;
};

class BottleAndCupStateWork : public AnimBaseState {
 public:
  using AnimBaseState::AnimBaseState;
  void Enter() override;
  void Tick(float dt) override;
  float frameIndex = 0;
};

class BottleAndCupStateCarry : public AnimBaseState {
 public:
  using AnimBaseState::AnimBaseState;
  void Enter() override;
  void Tick(float dt) override;
};

// One queued visit of the bottle and cup.
struct BottleAndCupClipData {
  CookComponent* cook = nullptr;
  BottleAndCupAnimComponent* bottleAndCup = nullptr;
  // Seconds already done, counted while the visit is the head of the queue.
  float workTime = 0;
  float workEndTime = 0;
  // The device's share of the bottle's time.
  float cooksurplusTime = 0;
  bool isFinish = false;
  bool isBegin = false;
  std::string mapId;
  engine::Animator* cupAnimator = nullptr;
  std::unique_ptr<AnimBaseState> state;

  void Begin();
  void Tick(float dt);
  void ChangeState(std::unique_ptr<AnimBaseState> next);
  // The figure's clip and the cup's clip of one step ("idle", "move", "work", "carry").
  void PlayPair(const std::string& step);
};

class BottleAndCupAnimComponent : public AnimComponent {
 public:
  void TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) override;
  void CookEndWorkEvent() override;
  void CookStartWorkEvent(CookComponent* cook) override;
  void Tick(float dt) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;

  engine::Vector3 DefaultPos{};
  std::deque<std::shared_ptr<BottleAndCupClipData>> ClipList;

  // Moves the figure (the visits' steps call these).
  void MoveTo(engine::Vector3 worldPos);
  void BackToDefault();
};

}  // namespace Corvane
