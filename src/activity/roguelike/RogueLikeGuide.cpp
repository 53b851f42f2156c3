/*
 * Builds the highlight requests from three small helpers and passes them to WorldGuideManager. A
 * step shown at once returns the world guide's own answer; a step that goes through Delayed
 * returns true as soon as the routine is started, whatever happens later. Control moves on through
 * the callbacks stored in the request: a touch opens the play window, forwards a click or starts
 * the map's own guide. Those callbacks can run long after the asking method has returned, so they
 * look their window up again or hold the target weakly.
 */
#include "activity/roguelike/RogueLikeGuide.h"

#include <utility>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeBuffChoose.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/WaitingController.h"

namespace Corvane {

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
int Id(GuideStepEnum step) { return static_cast<int>(step); }

WorldGuideData Request(GuideStepEnum step, engine::GameObject* target, int tutorialId) {
  WorldGuideData d;
  d.step = Id(step);
  d.target = target;
  d.tutorialId = tutorialId;
  return d;
}

// The circle is sized by a scale, not in pixels: the callers here pass 0.55, 0.8 or 1.0.
WorldGuideData Circle(GuideStepEnum step, engine::GameObject* target, float radius, int tutorialId) {
  WorldGuideData d = Request(step, target, tutorialId);
  d.hasCircle = true;
  d.radiusScale = radius;
  return d;
}

// Carries no target, so there is nothing for an arrow to point at. Such a request must go straight
// to Show: Delayed drops a request whose target is null.
WorldGuideData Anywhere(GuideStepEnum step, int tutorialId) {
  WorldGuideData d = Request(step, nullptr, tutorialId);
  d.canTouchAnywhere2FinishCurrentSubStep = true;
  d.showArrow = false;
  return d;
}

// Runs the button's click listeners directly. Callers pass what a weak reference yields, so a null
// object is expected and ends quietly, as does an object without a Button.
void RunClicks(engine::GameObject* go) {
  if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->onClick.Invoke();
}

}  // namespace

bool RogueLikeActivityGuideModel::Finished(int step) { return WorldGuideManager::Instance()->IsFinished(step); }

bool RogueLikeActivityGuideModel::Show(const WorldGuideData& data) {
  return WorldGuideManager::Instance()->TryShowGuide(data, false);
}

// Takes the request by value because the coroutine outlives the caller's local. The answer of Show
// is dropped here, so the caller never learns that a late request was refused.
engine::Routine RogueLikeActivityGuideModel::Delayed(WorldGuideData data, double seconds, bool waitCover) {
  // The target may go while the routine waits: hold it weakly.
  engine::Ref<engine::GameObject> target(data.target);
  // Clear the raw pointer for the length of the wait; it comes back from the weak reference below,
  // as null if the target was destroyed.
  data.target = nullptr;
  if (waitCover) WaitingManager::Instance()->OpenWindow(1.0f, 1.5f);
  // Zero does not mean at once: the buff choice passes 0 and still waits for the end of the frame,
  // while the main icon passes 0.5 and waits half a second.
  if (seconds > 0)
    co_await engine::WaitForSeconds{seconds};
  else
    co_await engine::EndOfFrame{};
  data.target = target.Get();
  if (data.target) Show(data);
}

// Lets a guide callback return before the next request is made; the main window's second sub-step
// is started this way.
engine::Routine RogueLikeActivityGuideModel::EndOfFrameThen(std::function<void()> fn) {
  co_await engine::EndOfFrame{};
  if (fn) fn();
}

bool RogueLikeActivityGuideModel::StartGuideMainIconInWorld(engine::GameObject* button, std::function<void()> click) {
  if (Finished(Id(GuideStepEnum::E_RogueLikeMainIcon)) || !button) return false;
  WorldGuideData d = Circle(GuideStepEnum::E_RogueLikeMainIcon, button, 0.8f, 80001);
  d.callbackInside = std::move(click);
  Instance()->StartRoutine(Instance()->Delayed(std::move(d), 0.5, false));
  return true;
}

// Chains two touch-anywhere sub-steps under one step id. The lambdas capture nothing, so they do
// not depend on the window that started the guide.
bool RogueLikeActivityGuideModel::StartGuideMainUi() {
  if (Finished(Id(GuideStepEnum::E_RogueLikeMainUi)) || !M().IsActivityOpened()) return false;
  WorldGuideData first = Anywhere(GuideStepEnum::E_RogueLikeMainUi, 80002);
  first.showMask = false;
  first.isSave = false;
  first.subStep = 1;
  first.callbackInside = [] {
    Instance()->StartRoutine(Instance()->EndOfFrameThen([] {
      WorldGuideData second = Anywhere(GuideStepEnum::E_RogueLikeMainUi, 80003);
      second.showMask = false;
      second.subStep = 2;
      second.callbackInside = [] {
        // Looked up at the moment of the touch: if the map is gone by then, the chain simply ends
        // here.
        if (RogueLikeWorldScrollMapController* map = RogueLikeWorldScrollMapController::Get())
          Instance()->StartRoutine(map->StartGuide());
      };
      Show(second);
    }));
  };
  return Show(first);
}

bool RogueLikeActivityGuideModel::StartGuideLevelDot(engine::GameObject* dot) {
  if (Finished(Id(GuideStepEnum::E_RogueLikeLevelDot)) || !dot) return false;
  WorldGuideData d = Circle(GuideStepEnum::E_RogueLikeLevelDot, dot, 1.0f, -1);
  d.callbackInside = [] { M().TryPopPlay(); };
  return Show(d);
}

// Highlights a rectangle instead of a circle. The touch position is handed on in screen
// coordinates so that the choice window can work out which buff was meant.
bool RogueLikeActivityGuideModel::StartGuideChooseBuff(engine::GameObject* buffGroup) {
  if (Finished(Id(GuideStepEnum::E_RogueLikeChooseBuff)) || !buffGroup) return false;
  WorldGuideData d = Request(GuideStepEnum::E_RogueLikeChooseBuff, buffGroup, 80004);
  d.rectMask = true;
  // Half of the group's size in each direction: a group of 600 by 400 gives 300 by 200. It is
  // measured now, before the wait, so the group must already have its size.
  if (engine::RectTransform* rt = buffGroup->rectTransform()) d.rectSize = rt->Size() * 0.5f;
  d.showArrow = false;
  d.callbackInsideWithPos = [](engine::Vector2 screen) {
    if (RogueLikeBuffChooseController* choose = RogueLikeBuffChooseController::Get())
      choose->ChooseByGuide(screen.x, screen.y);
  };
  Instance()->StartRoutine(Instance()->Delayed(std::move(d), 0, false));
  return true;
}

bool RogueLikeActivityGuideModel::StartGuidePlayLevel(engine::GameObject* playButton) {
  if (Finished(Id(GuideStepEnum::E_RogueLikePlayLevel)) || !playButton) return false;
  WorldGuideData d = Circle(GuideStepEnum::E_RogueLikePlayLevel, playButton, 0.55f, -1);
  // The guide may outlast the button, so the callback keeps a weak reference and clicks nothing
  // once the button is gone.
  engine::Ref<engine::GameObject> button(playButton);
  d.callbackInside = [button] { RunClicks(button.Get()); };
  return Show(d);
}

bool RogueLikeActivityGuideModel::StartGuideSecondaryTargetWorld(engine::GameObject* row) {
  if (Finished(Id(GuideStepEnum::E_RogueLikeSecondaryTargetWorld)) || !row) return false;
  WorldGuideData d = Circle(GuideStepEnum::E_RogueLikeSecondaryTargetWorld, row, 0.55f, 30010);
  d.callbackInside = [] {};
  return Show(d);
}

// The action runs on a touch inside or on the timeout, hence the copies instead of a move. If the
// step is finished or the bar is null, the action is neither kept nor called, so the caller must
// carry on by itself.
bool RogueLikeActivityGuideModel::StartGuideSecondaryTargetLevel(engine::GameObject* bar,
                                                                 std::function<void()> action) {
  if (Finished(Id(GuideStepEnum::E_RogueLikeSecondaryTargetLevel)) || !bar) return false;
  WorldGuideData d = Circle(GuideStepEnum::E_RogueLikeSecondaryTargetLevel, bar, 0.55f, 30011);
  d.callbackInside = action ? action : [] {};
  d.timeoutCallback = action;
  return Show(d);
}

bool RogueLikeActivityGuideModel::StartGuideReservation() {
  if (Finished(Id(GuideStepEnum::E_RogueLikeReservation)) || !M().IsActivityOpened()) return false;
  auto record = M().GetStorage();
  // Only right after level 1: a last finished level of 0 or 2 starts nothing.
  if (!record || record->LastFinishedLevel() != 1) return false;
  return Show(Anywhere(GuideStepEnum::E_RogueLikeReservation, 80005));
}

bool RogueLikeActivityGuideModel::StartGuideStageReward(engine::GameObject* button) {
  if (Finished(Id(GuideStepEnum::E_RogueLikeStageReward)) || !M().IsActivityOpened() || !button) return false;
  auto row = M().GetCurRewardsConfig();
  auto record = M().GetStorage();
  // The current reward row must belong to the level just finished: row 3 with last finished level
  // 3 passes, with level 4 it does not.
  if (!row || !record || row->Id() != record->LastFinishedLevel()) return false;
  WorldGuideData d = Request(GuideStepEnum::E_RogueLikeStageReward, button, 80006);
  engine::Ref<engine::GameObject> target(button);
  d.callbackInside = [target] { RunClicks(target.Get()); };
  Instance()->StartRoutine(Instance()->Delayed(std::move(d), 1.0, true));
  return true;
}

bool RogueLikeActivityGuideModel::StartGuideInfinite() {
  if (Finished(Id(GuideStepEnum::E_RogueLikeInfinite)) || !M().IsActivityOpened()) return false;
  auto record = M().GetStorage();
  // Needs the whole list cleared: with 30 levels, a highest finished level of 29 is refused and 30
  // passes.
  if (!record || record->MaxFinishedLevel() < M().GetActivityLevelCount()) return false;
  return Show(Anywhere(GuideStepEnum::E_RogueLikeInfinite, 80007));
}

}  // namespace Corvane
