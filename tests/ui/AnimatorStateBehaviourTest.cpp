// The hook beside an animator that hears its state being entered.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/Layout.h"
#include "engine/anim/Animator.h"
#include "ui/ExtendMethods.h"
#include "engine/ui/Graphic.h"  // the localized label header needs Text complete
#include "support/engine/WorldTest.h"

namespace animator_state_behaviour_test {
using namespace engine;

namespace {

// Checks when the callback of an `AnimatorStateBehaviour` runs and that shipped cells carry one.
// The hook names a single state and sits on the same object as the animator; entering that state,
// by a direct play or by a button press, calls `onEnterState`. The first two tests build small
// controllers from inline JSON, while the last one reads real layouts and checks that the names on
// both sides agree.
class AnimatorStateBehaviourTest : public testsupport::WorldTest {};

TEST_F(AnimatorStateBehaviourTest, RunsOnEnterStateForItsStateWhileSet) {
  GameObject* go = GameObject::Create("Cell");
  auto* a = go->AddComponent<Animator>();
  a->SetController(AnimatorController::Parse(nlohmann::json::parse(R"({
    "clips": [{"name": "Idle", "length": 1}, {"name": "Click", "length": 0.4}],
    "states": [{"name": "Idle"}, {"name": "Click", "transitions": [{"to": "Idle", "exitTime": 1}]}]})"),
                                             "test"));
  auto* hook = go->AddComponent<AnimatorStateBehaviour>();
  // The hook takes its state name from the same kind of JSON a layout would give it.
  hook->Deserialize(nlohmann::json{{"state", "Click"}});
  ASSERT_EQ(a->GetBehaviour<AnimatorStateBehaviour>(), hook);
  a->Play("Click");  // no listener yet: nothing to run
  std::vector<AnimatorStateInfo> heard;
  hook->onEnterState = [&](const AnimatorStateInfo& info) { heard.push_back(info); };
  // Six steps of 0.1 s run past the 0.4 s of "Click", whose transition leaves at exit time 1, the
  // end of the clip. The listener is set by now, so an entry into "Idle" that wrongly reached it
  // would show up in `heard`.
  Step(6, 0.1);  // back to Idle: not its state
  EXPECT_TRUE(heard.empty());
  // Starts the state halfway through, and the listener has already run when the call returns: no
  // step lies between this line and the size check.
  EXPECT_TRUE(ExtendMethods::Play(a, "Click", 0, 0.5f, nullptr));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].shortNameHash, Animator::StateHash("Click"));
  EXPECT_FLOAT_EQ(heard[0].length, 0.4f);
  // Normalized time is a fraction of the clip: 0.5 of a 0.4 s clip means 0.2 s in.
  EXPECT_FLOAT_EQ(heard[0].normalizedTime, 0.5f);
  hook->onEnterState = nullptr;
  // Enters the state once more with an empty callback, which must neither crash nor add to
  // `heard`.
  a->Play("Click", 0.f);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorStateBehaviourTest, APressOnAButtonEntersItsAnimatorsPressedStateEachTime) {
  GameObject* go = GameObject::Create("Reward");
  auto* button = go->AddComponent<Button>();
  auto* a = go->AddComponent<Animator>();
  a->SetController(AnimatorController::Parse(nlohmann::json::parse(R"({
    "clips": [{"name": "Normal", "length": 0}, {"name": "Pressed", "length": 0.1}],
    "states": [{"name": "Normal"}, {"name": "Pressed", "transitions": [{"to": "Normal", "exitTime": 1}]}],
    "defaultState": "Normal"})"),
                                             "test"));
  auto* hook = go->AddComponent<AnimatorStateBehaviour>();
  hook->Deserialize(nlohmann::json{{"state", "Pressed"}});
  int entered = 0;
  hook->onEnterState = [&](const AnimatorStateInfo&) { ++entered; };
  Step();
  PointerEventData press;
  // The handler is called directly, so no event system or raycaster is needed, and the state is
  // entered within the call.
  button->OnPointerDown(press);
  EXPECT_EQ(entered, 1);
  button->OnPointerUp(press);
  button->OnPointerDown(press);  // pressed again before it went back: entered again
  EXPECT_EQ(entered, 2);
  button->OnPointerUp(press);
  // 0.3 s is more than the 0.1 s of "Pressed", so its exit transition has brought the animator
  // back to "Normal".
  Step(3, 0.1);
  EXPECT_TRUE(a->IsInState("Normal"));
  button->interactable = false;
  button->OnPointerDown(press);
  // The count stays at 2, since the press on the disabled button adds nothing.
  EXPECT_EQ(entered, 2) << "a control that takes no press plays nothing";
}

// Each of the three cells has a gold and a free button, six in all. Each needs an animator and a
// hook on the button itself and a second animator on its "StateGroup" child.
TEST_F(AnimatorStateBehaviourTest, TheEventTrackCellsCarryTheirPressHook) {
  Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  for (const char* layout : {"UI/Christmas2020/Christmas2020MainUIMiddleCell",
                             "UI/Christmas2020/Christmas2020MUIFixedRewardMiddleCell",
                             "UI/Halloween2020/Halloween2020MainUIMiddleCell"}) {
    GameObject* cell = Resources::InstantiateLayout(layout);
    ASSERT_NE(cell, nullptr) << layout;
    for (const char* group : {"Root/GoldPassGroup", "Root/FreePassGroup"}) {
      SCOPED_TRACE(std::string(layout) + " " + group);
      GameObject* button = cell->Find(group);
      ASSERT_NE(button, nullptr);
      auto* rootAnimator = button->GetComponent<Animator>();
      auto* hook = button->GetComponent<AnimatorStateBehaviour>();
      ASSERT_NE(rootAnimator, nullptr);
      ASSERT_NE(hook, nullptr);
      ASSERT_NE(rootAnimator->Controller(), nullptr);
      // A hook that names a state its controller lacks would never be called, and nothing else
      // would report it.
      EXPECT_NE(rootAnimator->Controller()->FindState(std::string_view(hook->StateName())), nullptr);
      EXPECT_EQ(hook->StateName(), "Pressed") << "the state a press enters";
      // The child is looked up first, so a button without a "StateGroup" ends in the assertion
      // below and not in a null dereference.
      auto* badge = button->Find("StateGroup") ? button->Find("StateGroup")->GetComponent<Animator>() : nullptr;
      ASSERT_NE(badge, nullptr);
      ASSERT_NE(badge->Controller(), nullptr);
      EXPECT_NE(badge->Controller()->FindState(std::string_view("Avaliable_Press")), nullptr);
    }
    Destroy(cell);
  }
}

}  // namespace

}  // namespace animator_state_behaviour_test
