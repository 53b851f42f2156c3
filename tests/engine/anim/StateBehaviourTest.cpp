// Animator state behaviours: which states they hear, in what order, with what
// information, and what happens when a listener plays or destroys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace engine;

// Writes down every notice it hears as "+State" / "-State".
struct StateLog : StateBehaviour {
  std::vector<std::string>* out = nullptr;
  std::vector<AnimatorStateInfo> entered;
  std::function<void(Animator*)> onEnter;
  std::string Name(const AnimatorStateInfo& info) const {
    for (const char* n : {"Idle", "Open", "Shake", "Loop"})
      if (Animator::StateHash(n) == info.shortNameHash) return n;
    return "?";
  }
  void OnStateEnter(Animator* a, const AnimatorStateInfo& info) override {
    entered.push_back(info);
    out->push_back(StateName() + "+" + Name(info));
    if (onEnter) onEnter(a);
  }
  void OnStateExit(Animator*, const AnimatorStateInfo& info) override { out->push_back(StateName() + "-" + Name(info)); }
};

class StateBehaviourTest : public testsupport::WorldTest {
 protected:
  Animator* MakeAnimator(GameObject* go) {
    auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
      "clips": [{"name": "Idle", "length": 1}, {"name": "Open", "length": 0.5},
                {"name": "Shake", "length": 0.2}, {"name": "Loop", "length": 2, "loop": true}],
      "states": [{"name": "Idle"}, {"name": "Shake"}, {"name": "Loop"},
                 {"name": "Open", "transitions": [{"to": "Shake", "exitTime": 1}]}],
      "defaultState": "Idle"})"),
                                                "test");
    auto* a = go->AddComponent<Animator>();
    a->SetController(controller);
    return a;
  }
  StateLog* Listen(GameObject* go, const std::string& state) {
    auto* l = go->AddComponent<StateLog>();
    l->SetStateName(state);
    l->out = &log;
    return l;
  }
  std::vector<std::string> log;
};

TEST_F(StateBehaviourTest, DefaultStatePlayAndTransitionsAreHeardInOrder) {
  GameObject* go = GameObject::Create("Chest");
  Animator* a = MakeAnimator(go);
  StateLog* all = Listen(go, "");
  Listen(go, "Open");
  Step();  // enters the default state
  ASSERT_TRUE(a->Play("Open"));
  Step(4, 0.15);  // Open runs out and hands over to Shake
  ASSERT_TRUE(a->Play("Loop", 0.25f));
  EXPECT_EQ(log, (std::vector<std::string>{"+Idle", "-Idle", "+Open", "Open+Open", "-Open", "Open-Open", "+Shake",
                                           "-Shake", "+Loop"}));
  ASSERT_EQ(all->entered.size(), 4u);
  const AnimatorStateInfo& loop = all->entered.back();
  EXPECT_EQ(loop.shortNameHash, Animator::StateHash("Loop"));
  EXPECT_EQ(loop.fullPathHash, loop.shortNameHash);
  EXPECT_FLOAT_EQ(loop.length, 2.f);
  EXPECT_FLOAT_EQ(loop.normalizedTime, 0.25f);
  EXPECT_TRUE(loop.loop);
  EXPECT_EQ(a->GetBehaviour<StateLog>(), all);

  log.clear();
  a->Play("Loop");  // already playing: goes on, no new entry
  EXPECT_TRUE(log.empty());
  a->Play("Loop", 0.f);  // restarted from a time: left and entered again
  EXPECT_EQ(log, (std::vector<std::string>{"-Loop", "+Loop"}));
  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(StateBehaviourTest, ListenerThatPlaysOrDestroysDuringANotice) {
  GameObject* go = GameObject::Create("Chest");
  Animator* a = MakeAnimator(go);
  StateLog* first = Listen(go, "Open");
  Listen(go, "Open");
  first->onEnter = [](Animator* an) { an->Play("Shake"); };
  Step();
  log.clear();
  a->Play("Open");
  // The second listener never hears Open entered: Shake replaced it first.
  EXPECT_EQ(log, (std::vector<std::string>{"Open+Open", "Open-Open", "Open-Open"}));
  EXPECT_EQ(a->CurrentState(), "Shake");

  GameObject* other = GameObject::Create("Box");
  Animator* b = MakeAnimator(other);
  StateLog* killer = Listen(other, "");
  Listen(other, "");  // never hears: the object is gone
  killer->onEnter = [other](Animator*) { DestroyImmediate(other); };
  log.clear();
  Ref<Animator> ref(b);
  b->Advance(0.1f);  // enters Idle; the first listener destroys the object
  EXPECT_FALSE(ref);
  EXPECT_EQ(log, (std::vector<std::string>{"+Idle"}));
  Step();
}

TEST_F(StateBehaviourTest, LayoutFieldNamesTheState) {
  GameObject* go = GameObject::Create("Chest");
  auto* b = go->AddComponent<StateBehaviour>();
  b->Deserialize(nlohmann::json{{"state", "Open"}});
  EXPECT_EQ(b->StateName(), "Open");
  EXPECT_TRUE(b->Watches("Open"));
  EXPECT_FALSE(b->Watches("Idle"));
  b->Deserialize(nlohmann::json{{"state", 3}});  // wrong type: kept
  EXPECT_EQ(b->StateName(), "Open");
}

}  // namespace
