/*
 * Runs a queue of visits in which a bottle and the visited device's cup play matching clips.
 * CookStartWorkEvent appends a visit and divides the time among all queued ones; Tick drives only
 * the head and removes it once it is finished. Each visit is a small state machine going from move
 * to work to carry, and its steps compare workTime with workEndTime to know when to go on. The
 * steps move the shared figure through the component, so only one visit may be active at a time.
 */
#include "level/desk/anim/BottleAndCupAnimComponent.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "level/desk/CookComponent.h"
#include "level/desk/view/CookComponentView.h"

namespace Corvane {

namespace {
struct PairSuffix {
  const char* step;
  const char* figure;
  const char* cup;
};
// PlayPair finds a row by its step name; a name that is not in the table plays nothing.
constexpr PairSuffix kPairs[] = {
    {"idle", "_drink_idle", "_drink_water_idle"},
    {"move", "_drink_move", "_drink_water_move"},
    {"work", "_drink_work", "_drink_water_work"},
    {"carry", "_drink_move2", "_drink_water_move2"},
};
}  // namespace

// ---- the visit's steps ----

void BottleAndCupStateIdle::Enter() { clipData->PlayPair("idle"); }
void BottleAndCupStateIdle::Tick(float) {}

void BottleAndCupStateMove::Enter() {
  time = 0;
  clipData->PlayPair("move");
}

void BottleAndCupStateMove::Tick(float dt) {
  BottleAndCupClipData* data = clipData;  // a change of state destroys this step
  time += dt;
  // Both conditions can hold in one tick. The work step is then entered and at once replaced by
  // carry, which is why the second check reads data and not a member of this destroyed step.
  if (time > 0.15f) data->ChangeState(std::make_unique<BottleAndCupStateWork>(data));
  if (data->workEndTime - data->workTime <= 0.2f) data->ChangeState(std::make_unique<BottleAndCupStateCarry>(data));
}

void BottleAndCupStateWork::Enter() { frameIndex = 0; }

void BottleAndCupStateWork::Tick(float) {
  BottleAndCupClipData* data = clipData;
  // The work clips start on the third tick of this step, when the counter has gone 0, 1, 2. If no
  // more than 0.2 s remain on that tick, the carry clips follow immediately.
  if (frameIndex == 2) data->PlayPair("work");
  frameIndex += 1;
  if (data->workEndTime - data->workTime <= 0.2f) data->ChangeState(std::make_unique<BottleAndCupStateCarry>(data));
}

void BottleAndCupStateCarry::Enter() { clipData->PlayPair("carry"); }

void BottleAndCupStateCarry::Tick(float) {
  BottleAndCupClipData* data = clipData;
  if (data->workTime < data->workEndTime) return;
  // With further visits queued the figure is left where it is, since the next Begin moves it
  // straight to its own device. Only the last visit takes it home.
  if (data->bottleAndCup && data->bottleAndCup->ClipList.size() == 1) {
    data->PlayPair("idle");
    data->bottleAndCup->BackToDefault();
  }
  data->isFinish = true;
}

// ---- one visit ----

void BottleAndCupClipData::Begin() {
  if (bottleAndCup) {
    bottleAndCup->MoveTo(cook && cook->View ? cook->View->GetAnimNodePos() : engine::Vector3{});
  }
  isBegin = true;
  // An end time of zero means the visit got no share of the time. It ends here, and the
  // component's Tick removes it in the same frame.
  if (engine::Approximately(workEndTime, 0.f)) {
    PlayPair("idle");
    if (bottleAndCup) bottleAndCup->BackToDefault();
    isFinish = true;
    return;
  }
  ChangeState(std::make_unique<BottleAndCupStateMove>(this));
}

void BottleAndCupClipData::Tick(float dt) {
  if (isFinish) return;
  // The step runs before the clock advances, so it sees the time reached by the end of the
  // previous frame.
  if (state) state->Tick(dt);
  workTime += dt;
}

void BottleAndCupClipData::ChangeState(std::unique_ptr<AnimBaseState> next) {
  if (state) state->Exit();
  // This assignment destroys the old step, often while its own Tick is still on the call stack; a
  // step must not touch its members after calling ChangeState.
  state = std::move(next);
  if (state) state->Enter();
}

void BottleAndCupClipData::PlayPair(const std::string& step) {
  for (const PairSuffix& pair : kPairs) {
    if (step != pair.step) continue;
    if (bottleAndCup && bottleAndCup->Animator) bottleAndCup->Animator->Play("Map" + mapId + pair.figure);
    if (cupAnimator) cupAnimator->Play("Map" + mapId + pair.cup);
    return;
  }
}

// ---- the component ----

void BottleAndCupAnimComponent::TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) {
  // Registration comes before the IsInit check so that later devices are listed too, though their
  // collection and level are ignored.
  AddCook(cook);
  if (IsInit) return;
  DefaultPos = transform()->Position();
  LevelCollection = levelCollection;
  Level = level;
  SetUpFigure(false);
  ClipList.clear();
  IsInit = true;
}

void BottleAndCupAnimComponent::CookStartWorkEvent(CookComponent* cook) {
  if (!cook || IsInstantCookActive() || ClipList.size() >= Cooks.size()) return;
  const float phaseTime = cook->GetCurrentPhaseTime();
  // Visits already queued are set to the time their device has cooked so far. This runs before the
  // new visit is added, so that one starts at 0.
  for (auto& visit : ClipList) visit->workTime = phaseTime - LeftTime(visit->cook);

  auto visit = std::make_shared<BottleAndCupClipData>();
  visit->cook = cook;
  visit->bottleAndCup = this;
  visit->mapId = MapIdText();
  visit->cupAnimator = cook->View ? cook->View->GetCupAnimator() : nullptr;
  if (!visit->cupAnimator) {
    engine::Debug::LogWarning("BottleAndCupAnimComponent: device \"" +
                              (cook->gameObject() ? cook->gameObject()->Name() : std::string()) +
                              "\" has no cup animator; its visits play the bottle only");
  }
  ClipList.push_back(std::move(visit));

  // Each cup's share of the bottle's time follows its remaining cooking time.
  // A phase of no length gives no share (instead of dividing by zero).
  float sum = 0;
  for (auto& queued : ClipList) {
    queued->cooksurplusTime = phaseTime > 0 ? LeftTime(queued->cook) / phaseTime : 0.f;
    sum += queued->cooksurplusTime;
  }
  for (auto& queued : ClipList) {
    // With a phase of 10 s, a queued cup with 6 s left and a new one with 10 s left, the shares
    // are 0.6 and 1. The first ends at 4 + 10 * 0.6 / 1.6 = 7.75 and the second at 6.25, so the
    // 3.75 s and 6.25 s still to play add up to the phase.
    queued->workEndTime = sum > 0 ? queued->workTime + phaseTime * queued->cooksurplusTime / sum : 0.f;
  }
}

void BottleAndCupAnimComponent::CookEndWorkEvent() { ForgetFinishedVisits(); }

void BottleAndCupAnimComponent::Tick(float dt) {
  if (IsPause || ClipList.empty()) return;
  BottleAndCupClipData* head = ClipList.front().get();
  if (!head->isBegin) head->Begin();
  head->Tick(dt);
  if (head->isFinish && !ClipList.empty() && ClipList.front().get() == head) ClipList.pop_front();
}

void BottleAndCupAnimComponent::Reset() {
  ClipList.clear();
  BackToDefault();
  PlayClip("_drink_idle", true);
}

void BottleAndCupAnimComponent::MoveTo(engine::Vector3 worldPos) { transform()->SetPosition(worldPos); }
void BottleAndCupAnimComponent::BackToDefault() { transform()->SetPosition(DefaultPos); }

void BottleAndCupAnimComponent::Pause() { IsPause = true; }
void BottleAndCupAnimComponent::Resume() { IsPause = false; }

}  // namespace Corvane
