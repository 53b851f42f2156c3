// The desk part base: the tap counter and the tap pulse.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "level/desk/BaseComponent.h"
#include "support/engine/WorldTest.h"

namespace base_component_test {

namespace {

using Corvane::BaseComponent;
using Corvane::ComponentTypeEnum;

// The smallest concrete part: only the base taps.
class PlainPart : public BaseComponent {
 public:
  void StartWork() override {}
  void Reset() override {}
  bool IsIdle() override { return true; }
  void Pause() override {}
  void Resume() override {}
  bool IsWork() override { return false; }
  void Tick(float) override {}
  engine::Transform* GetFlyTransform() override { return transform(); }
  engine::Transform* GetAnchorNode() override { return nullptr; }
  ComponentTypeEnum ComponentType() const override { return ComponentTypeEnum::E_None; }
};

class BaseComponentTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Builds Scene > Desk > Grill, with Picture and Shadow as children of Grill. The part sits on
    // Grill, and only Picture carries the tag, so Shadow and Grill itself serve as controls that
    // must keep their scale.
    auto* scene = engine::GameObject::Create("Scene");
    auto* desk = engine::GameObject::Create("Desk", scene);
    auto* node = engine::GameObject::Create("Grill", desk);
    tagged = engine::GameObject::Create("Picture", node);
    tagged->SetTag("DoScale");
    untagged = engine::GameObject::Create("Shadow", node);
    part = node->AddComponent<PlainPart>();
    part->BaseAreaId = 7;
  }
  // Reading x alone is enough because the tests only ever set uniform scales.
  float TaggedScale() const { return tagged->transform()->LocalScale().x; }

  engine::GameObject* tagged = nullptr;
  engine::GameObject* untagged = nullptr;
  PlainPart* part = nullptr;
};

TEST_F(BaseComponentTest, ATapCountsOneAndAnswersFalseWithOrWithoutThePulse) {
  EXPECT_EQ(part->ClickNumber, 0);
  // Starting from 5 tells setting from adding: the tap must leave 1, not 6.
  part->ClickNumber = 5;
  EXPECT_FALSE(part->OnBtnClick(false));
  EXPECT_EQ(part->ClickNumber, 1);
  Step(3, 0.03);
  EXPECT_FLOAT_EQ(TaggedScale(), 1.f);  // no pulse without doScale

  part->ClickNumber = 4;
  EXPECT_FALSE(part->OnBtnClick(true));
  EXPECT_EQ(part->ClickNumber, 1);
}

TEST_F(BaseComponentTest, ADoubleTapPulsesButLeavesTheCounterAndBothPrechecksRefuse) {
  part->ClickNumber = 2;
  EXPECT_FALSE(part->OnDoubleClick(true));
  EXPECT_EQ(part->ClickNumber, 2);
  EXPECT_FALSE(part->Precheck_OnBtnClick());
  EXPECT_FALSE(part->Precheck_OnDoubleClick());
  // Samples 0.06 s into the pulse, while the node is still enlarged; a much longer wait would find
  // it back at rest.
  Step(2, 0.03);
  EXPECT_GT(TaggedScale(), 1.f);
}

TEST_F(BaseComponentTest, ThePulseGrowsOnlyTaggedNodesAndReturnsToRest) {
  part->OnBtnClick(true);
  float peak = 1;
  // Twelve frames of 0.02 s cover 0.24 s, enough for the whole pulse to grow and shrink back.
  for (int i = 0; i < 12; ++i) {
    Step(1, 0.02);
    peak = std::max(peak, TaggedScale());
    EXPECT_FLOAT_EQ(untagged->transform()->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(part->transform()->LocalScale().x, 1.f);
  }
  // The peak is sampled once per frame and can miss the exact top, so about 1.089 to 1.111 passes.
  EXPECT_NEAR(peak, 1.1f, 0.011f);
  EXPECT_FLOAT_EQ(TaggedScale(), 1.f);
}

TEST_F(BaseComponentTest, QuickTapsRestartFromTheRestingScaleNeverFromAnEnlargedOne) {
  // With a resting scale of 2 the peak is 2.2. A pulse restarted from, say, 2.1 would reach 2.31
  // and break the limit below.
  tagged->transform()->SetLocalScale({2, 2, 2});
  float peak = 0;
  // Taps while growing and while shrinking back.
  for (double gap : {0.04, 0.1, 0.02}) {
    part->OnBtnClick(true);
    // A gap of 0.04 runs two frames before the next tap, and 0.02 runs one.
    for (double t = 0; t < gap; t += 0.02) {
      Step(1, 0.02);
      peak = std::max(peak, TaggedScale());
    }
  }
  for (int i = 0; i < 15; ++i) {
    Step(1, 0.02);
    peak = std::max(peak, TaggedScale());
  }
  EXPECT_LE(peak, 2.2f + 1e-4f);
  EXPECT_FLOAT_EQ(TaggedScale(), 2.f);
}

TEST_F(BaseComponentTest, APulseCutShortByItsNodesEndLeavesNoRestingScaleForANewNodeOfTheSameNames) {
  part->OnBtnClick(true);
  Step(2, 0.02);
  // The desk is reached through the part, so it has to be fetched before the part's node is
  // destroyed.
  engine::GameObject* desk = part->gameObject()->transform()->Parent()->gameObject();
  engine::DestroyImmediate(part->gameObject());
  auto* node = engine::GameObject::Create("Grill", desk);
  auto* picture = engine::GameObject::Create("Picture", node);
  picture->SetTag("DoScale");
  // Differs from the first picture's resting scale of 1, so a leftover value would show in the
  // final check.
  picture->transform()->SetLocalScale({3, 3, 3});
  auto* again = node->AddComponent<PlainPart>();
  again->BaseAreaId = 7;
  again->OnBtnClick(true);
  Step(15, 0.02);
  EXPECT_FLOAT_EQ(picture->transform()->LocalScale().x, 3.f);
}

TEST_F(BaseComponentTest, AHiddenTaggedNodeDoesNotPulse) {
  // Hidden before the tap, so the pulse meets an already inactive node.
  tagged->SetActive(false);
  part->OnBtnClick(true);
  Step(3, 0.03);
  EXPECT_FLOAT_EQ(TaggedScale(), 1.f);
}

}  // namespace

}  // namespace base_component_test
