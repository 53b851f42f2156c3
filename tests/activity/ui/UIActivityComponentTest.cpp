/*
 * Creates event parts by layout name, from a template and on an existing node, and checks when
 * they appear, how they show and hide, and how they take input. Whether a part is made depends on
 * the state of the event, which the tests set by applying a server entry with times around a fixed
 * clock. The fixture writes the badge layout and an empty parent for each test. The event's
 * receiver is registered once per process, since its registration outlives a single test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ActivityUiTestSupport.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace Corvane {
namespace {

using activitytest::kDay;
using activitytest::kHour;
using activitytest::kNow;
using Json = nlohmann::json;

// Has to name the same type as the enum value registered in SetUp, or the entries applied here
// would not reach PartTestEvent.
constexpr const char* kType = "OPS_EVENT_TYPE_WESTERN";

class PartTestEvent : public ActivityEntityBaseModel<PartTestEvent> {};
class PartTestConfig : public ActivityBaseConfigManager<PartTestConfig> {};

class TestBadge : public UIActivityComponent<PartTestEvent, PartTestConfig, TestBadge> {
 public:
  // Create without a layout argument uses this name; with an empty sub type it leads to the file
  // "UI/BaseActivity/TestBadge" that SetUp writes.
  ACTIVITY_RES_NAME(TestBadge, "TestBadge");
};
// Declares no layout name, so the Create that relies on one has nothing to load.
class TestNamelessBadge : public UIActivityComponent<PartTestEvent, PartTestConfig, TestNamelessBadge> {};

class UIActivityComponentTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    // SetUp runs for every test, but a function-local static is initialized once, so the receiver
    // is not registered again.
    static const bool registered = [] {
      PartTestEvent::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_WESTERN);
      return true;
    }();
    (void)registered;
    WriteResource("UI/BaseActivity/TestBadge",
                  Json{{"name", "TestBadge"}, {"rect", {{"sizeDelta", {120, 120}}}}, {"components", {{{"type", "Image"}}}}});
    parent = engine::GameObject::Create("List");
  }

  // The event runs (state 1) or is in its reward period (state 2).
  static void Running() { ApplyEntry(kType, "west-1", kNow - kHour, kNow + kDay, kNow + 2 * kDay); }
  // The end lies one hour before kNow and the reward end one day after it, so the event is over
  // while rewards can still be claimed.
  static void InReward() { ApplyEntry(kType, "west-2", kNow - 2 * kDay, kNow - kHour, kNow + kDay); }

  engine::GameObject* parent = nullptr;
};

TEST_F(UIActivityComponentTest, APartIsMadeWhileTheEventRunsAndInTheRewardPeriodOnlyOnRequest) {
  // No server entry yet: nothing, the parent hidden.
  EXPECT_EQ(TestBadge::Create(parent->transform(), true, false), nullptr);
  EXPECT_FALSE(parent->ActiveSelf());

  InReward();
  EXPECT_EQ(TestBadge::Create(parent->transform(), true, false), nullptr);
  EXPECT_FALSE(parent->ActiveSelf());
  // The last argument admits the reward period: the same call with false gave null just above.
  // Success also shows the parent that the refusal had hidden.
  TestBadge* badge = TestBadge::Create(parent->transform(), true, true);
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(parent->ActiveSelf());
  EXPECT_EQ(badge->transform()->Parent(), parent->transform());

  Running();
  EXPECT_NE(TestBadge::Create(parent->transform(), false, false), nullptr);
  // The badge from the reward period is still there: Create adds a new part and does not reuse the
  // old one.
  EXPECT_EQ(parent->transform()->ChildCount(), 2);
}

TEST_F(UIActivityComponentTest, MissingNamesParentsAndLayoutsGiveNothing) {
  Running();
  EXPECT_EQ(TestNamelessBadge::Create(parent->transform(), true, false), nullptr);
  EXPECT_FALSE(parent->ActiveSelf());
  EXPECT_EQ(TestBadge::Create(nullptr, true, false), nullptr);
  // The nameless call hid the parent. It is shown again so that the check after the unknown layout
  // proves a fresh hide and not a leftover.
  parent->SetActive(true);
  EXPECT_EQ(TestBadge::Create(parent->transform(), "NoSuchLayout", true, false), nullptr);
  EXPECT_FALSE(parent->ActiveSelf());
  EXPECT_EQ(TestBadge::CreateWithTemplate(parent->transform(), nullptr, true, false, true), nullptr);
  EXPECT_EQ(TestBadge::CreateWithNode(nullptr, true, false), nullptr);
  EXPECT_EQ(parent->transform()->ChildCount(), 0);
}

TEST_F(UIActivityComponentTest, TemplatesAreCopiedOrAdoptedAndANodeIsShownWhateverItsFlagSays) {
  Running();
  engine::GameObject* templ = engine::GameObject::Create("Template");
  // The last argument chooses between copying (true) and adopting (false). The copy leaves the
  // template without a badge; the adopted template itself gets the badge and moves under the
  // parent.
  TestBadge* copy = TestBadge::CreateWithTemplate(parent->transform(), templ, true, false, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->gameObject(), templ);
  EXPECT_EQ(templ->GetComponent<TestBadge>(), nullptr);
  TestBadge* adopted = TestBadge::CreateWithTemplate(parent->transform(), templ, true, false, false);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->gameObject(), templ);
  EXPECT_EQ(templ->transform()->Parent(), parent->transform());

  engine::GameObject* node = engine::GameObject::Create("Node");
  node->SetActive(false);
  TestBadge* onNode = TestBadge::CreateWithNode(node->transform(), false, false);
  ASSERT_NE(onNode, nullptr);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_EQ(TestBadge::CreateWithNode(node->transform(), false, false), onNode) << "the part it has is taken";

  // The node already carries a part, yet a call that does not admit the reward period returns null
  // and hides the node.
  InReward();
  EXPECT_EQ(TestBadge::CreateWithNode(node->transform(), true, false), nullptr);
  EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(UIActivityComponentTest, ShowAndHideRunOneTweenAtATimeAndAFinishedHideDestroys) {
  Running();
  TestBadge* badge = TestBadge::Create(parent->transform(), true, false);
  ASSERT_NE(badge, nullptr);
  // The raw pointer would dangle once the part is destroyed; the Ref turns false instead, which is
  // how the end of a hide is observed.
  engine::Ref<TestBadge> held(badge);

  badge->ShowHide(true, true);
  // State is 1 while showing, -1 while hiding and 0 when no tween runs.
  EXPECT_EQ(badge->State(), 1);
  Step(3);
  badge->ShowHide(true, false);  // a second show keeps the running tween
  EXPECT_EQ(badge->State(), 1);
  Step(60);
  EXPECT_EQ(badge->State(), 0);

  // A show during the hide stops it: the part survives.
  badge->ShowHide(false, false);
  EXPECT_EQ(badge->State(), -1);
  Step(2);
  badge->ShowHide(true, false);
  Step(60);
  // The interrupted hide must not destroy the part later, so its survival is checked after enough
  // steps for either tween to end.
  ASSERT_TRUE(held);
  EXPECT_EQ(badge->State(), 0);

  // A hide during the opening tween stops it and ends with the part destroyed.
  badge->ShowHide(true, false);
  Step(2);
  badge->ShowHide(false, false);
  Step(60);
  EXPECT_FALSE(held);
}

TEST_F(UIActivityComponentTest, InputStateFollowsThePartsRaycaster) {
  Running();
  TestBadge* badge = TestBadge::Create(parent->transform(), true, false);
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->inputState());
  badge->inputState(true);  // no raycaster: nothing to switch
  EXPECT_FALSE(badge->inputState());
  // The raycaster is added after the part was created and is found at once, so the part looks it
  // up when asked and keeps no earlier null result.
  auto* raycaster = badge->gameObject()->AddComponent<engine::GraphicRaycaster>();
  EXPECT_TRUE(badge->inputState());
  badge->inputState(false);
  EXPECT_FALSE(raycaster->Enabled());
}

}  // namespace
}  // namespace Corvane
