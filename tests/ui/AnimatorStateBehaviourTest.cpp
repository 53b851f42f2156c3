// The hook beside an animator that hears its state being entered.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/anim/Animator.h"
#include "ui/ExtendMethods.h"
#include "engine/ui/Graphic.h"  // the localized label header needs Text complete
#include "support/engine/WorldTest.h"

namespace animator_state_behaviour_test {
using namespace engine;

namespace {

class AnimatorStateBehaviourTest : public testsupport::WorldTest {};

TEST_F(AnimatorStateBehaviourTest, RunsOnEnterStateForItsStateWhileSet) {
  GameObject* go = GameObject::Create("Cell");
  auto* a = go->AddComponent<Animator>();
  a->SetController(AnimatorController::Parse(nlohmann::json::parse(R"({
    "clips": [{"name": "Idle", "length": 1}, {"name": "Click", "length": 0.4}],
    "states": [{"name": "Idle"}, {"name": "Click", "transitions": [{"to": "Idle", "exitTime": 1}]}]})"),
                                             "test"));
  auto* hook = go->AddComponent<AnimatorStateBehaviour>();
  hook->Deserialize(nlohmann::json{{"state", "Click"}});
  ASSERT_EQ(a->GetBehaviour<AnimatorStateBehaviour>(), hook);
  a->Play("Click");  // no listener yet: nothing to run
  std::vector<AnimatorStateInfo> heard;
  hook->onEnterState = [&](const AnimatorStateInfo& info) { heard.push_back(info); };
  Step(6, 0.1);  // back to Idle: not its state
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(ExtendMethods::Play(a, "Click", 0, 0.5f, nullptr));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].shortNameHash, Animator::StateHash("Click"));
  EXPECT_FLOAT_EQ(heard[0].length, 0.4f);
  EXPECT_FLOAT_EQ(heard[0].normalizedTime, 0.5f);
  hook->onEnterState = nullptr;
  a->Play("Click", 0.f);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace

}  // namespace animator_state_behaviour_test
