// Text commands and index changes that switch skeleton figures, and the chef skin.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "support/engine/WorldTest.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

namespace skeleton_animation_triggers_test {
using namespace engine;

namespace {

// Builds a skeleton with three animations, whose order gives the indices used below: idle 0, wave
// 1, cheer 2. The name is pasted into the JSON as it is, so it must not contain quotes or
// backslashes.
std::shared_ptr<const SkeletonModel> Model(const std::string& name) {
  return SkeletonModel::Parse(nlohmann::json::parse(R"({"name": ")" + name + R"(",
    "animations": [{"name": "idle", "duration": 1}, {"name": "wave", "duration": 0.5},
                   {"name": "cheer", "duration": 2}],
    "skins": ["Normal", "Christmas"]})"), "test");
}

SkeletonFigure* MakeFigure(const std::string& name = "Hero", GameObject* parent = nullptr) {
  auto* f = GameObject::Create("Figure", parent)->AddComponent<SkeletonFigure>();
  f->SetData(Model(name));
  // Rebuilt here, so a test can send commands and read the tracks without stepping a frame first.
  f->Rebuild();
  return f;
}

class SkeletonTriggersTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    // ChristmasOpen returns a reference to a shared hook; one left set would decide the skin in
    // later tests.
    ChefAvatar::ChristmasOpen() = nullptr;
    WorldTest::TearDown();
  }
};

TEST_F(SkeletonTriggersTest, ACommandSwitchesTheNamedFigureAtOnce) {
  SkeletonFigure* a = MakeFigure();
  SkeletonFigure* b = MakeFigure();
  auto* call = GameObject::Create("Caller")->AddComponent<SkeletonAnimationCall>();
  call->m_skeletonGraphics = {a, b};
  // The fields are figure index, animation, loop flag and a last number, split by bars. Index 1
  // picks b, and "TRUE" in capitals counts as true. No frame is stepped before the check.
  call->CheckAnimationChange("1|wave|TRUE|0");
  ASSERT_TRUE(b->Tracks()->OnTrack(0));
  EXPECT_EQ(b->Tracks()->OnTrack(0)->Name(), "wave");
  EXPECT_TRUE(b->Tracks()->OnTrack(0)->Loop());
  EXPECT_FALSE(a->Tracks()->OnTrack(0) && !a->Tracks()->OnTrack(0)->IsNothing());
  // In turn: an index past the two figures, a negative one, a loop word that is neither true nor
  // false, a missing field and an index that is no number. Figure a must stay without an animation
  // after each.
  for (const char* ignored : {"2|idle|true|0", "-1|idle|true|0", "0|idle|maybe|0", "0|idle|true", "x|idle|true|0"}) {
    call->CheckAnimationChange(ignored);
    EXPECT_FALSE(a->Tracks()->OnTrack(0) && !a->Tracks()->OnTrack(0)->IsNothing()) << ignored;
  }
}

TEST_F(SkeletonTriggersTest, AnIndexChangePlaysThatAnimationAndAnOutOfRangeIndexPlaysNothing) {
  SkeletonFigure* f = MakeFigure();
  // Created inactive so that the figure and the index -1 are in place before the component is
  // first enabled.
  GameObject* go = GameObject::Create("Changer", nullptr, false);
  auto* change = go->AddComponent<SkeletonAnimationChange>();
  change->m_skeletonGraphic = f;
  change->AnimationIndex_Int = -1;
  go->SetActive(true);
  Step();
  EXPECT_EQ(change->lastAnimationIndex_Int, -1);
  EXPECT_EQ(change->PlayName, "");

  change->AnimationIndex_Int = 2;
  Step();
  EXPECT_EQ(change->lastAnimationIndex_Int, 2);
  EXPECT_EQ(f->Tracks()->OnTrack(0)->Name(), "cheer");
  // Kept to show that the next change starts a new track entry rather than altering this one.
  auto first = change->currentTrackEntry;

  change->AnimationIndex_Int = 1;
  change->AnimationLoop_Bool = true;
  Step();
  EXPECT_EQ(f->Tracks()->OnTrack(0)->Name(), "wave");
  EXPECT_NE(change->currentTrackEntry, first);
  // The figure has indices 0 to 2. A refused index is not remembered either, so the last index
  // stays 1.
  change->AnimationIndex_Int = 3;  // outside: keeps what plays
  Step();
  EXPECT_EQ(f->Tracks()->OnTrack(0)->Name(), "wave");
  EXPECT_EQ(change->lastAnimationIndex_Int, 1);

  // Hidden and shown again, the current index plays afresh.
  change->AnimationIndex_Int = 0;
  // No frame is stepped after this, so it is the enabling itself that plays index 0.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(f->Tracks()->OnTrack(0)->Name(), "idle");
}

TEST_F(SkeletonTriggersTest, OnlyChefFiguresGetTheSkinAndItFollowsTheEvent) {
  GameObject* root = GameObject::Create("Window");
  SkeletonFigure* chef = MakeFigure("RM_Chef_SkeletonData_2", root);
  // Contains the chef name but does not begin with it, so Init must pass it over.
  SkeletonFigure* other = MakeFigure("Old_RM_Chef_SkeletonData", root);
  chef->gameObject()->SetActive(false);  // inactive ones count too
  ChefAvatar::ChristmasOpen() = [] { return true; };
  ChefAvatar::Init(root->transform());
  EXPECT_NE(chef->gameObject()->GetComponent<ChefAvatar>(), nullptr);
  EXPECT_EQ(other->gameObject()->GetComponent<ChefAvatar>(), nullptr);
  // Activated before the step, so that the avatar added while the figure was inactive gets to
  // apply its skin.
  chef->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(chef->Rig()->SkinInUse(), "Christmas");

  // With the hook empty, a figure added later gets "Normal" from a second Init over the same
  // window.
  ChefAvatar::ChristmasOpen() = nullptr;  // no event model: normal skin
  SkeletonFigure* later = MakeFigure("RM_Chef_SkeletonData", root);
  ChefAvatar::Init(root->transform());
  Step();
  EXPECT_EQ(later->Rig()->SkinInUse(), "Normal");
}

}  // namespace

}  // namespace skeleton_animation_triggers_test
