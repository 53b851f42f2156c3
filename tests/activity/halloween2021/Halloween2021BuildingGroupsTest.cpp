// The Halloween 2021 building groups (appear time by animator and skeleton,
// shown by the record's group list, the appear animation), the bindings of
// the scene's own layouts on the shipped files, the helper's reward icon
// lookup and the lobby button's progress-bar sequence on the frame step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021Buildings.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021SceneViews.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"

namespace halloween2021groupstest {
namespace {

using namespace halloween2021test;

using Anims = std::vector<std::pair<std::string, float>>;

// Builds its group layouts in code instead of loading shipped ones, so that each test decides
// whether there is an animator, how long its clip lasts and which animations each skeleton has.
class Halloween2021BuildingGroupsTest : public Halloween2021Fixture {
 protected:
  // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so a
  // product that lands a hair below a whole number doesn't lose a frame to the cast: 0.9 s gives
  // 54 frames and 1.1 s gives 66.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }

  // A group layout: a root with an animator whose "appear" clip lasts
  // `appear` seconds (none when negative) and one child skeleton per entry.
  static engine::GameObject* GroupLayout(float appear, const std::vector<Anims>& skeletons) {
    engine::GameObject* root = engine::GameObject::Create("Group", nullptr, true);
    // Zero still adds an animator, with a clip of no length; only a negative value leaves the
    // component out.
    if (appear >= 0) {
      // The default state has no clip, so the animator rests in "idle" until something plays
      // "appear". That lets a test tell from the state alone whether the group started it.
      Json controller = {{"clips", {{{"name", "appear"}, {"length", appear}}}},
                         {"defaultState", "idle"},
                         {"states", {{{"name", "idle"}}, {{"name", "appear"}, {"clip", "appear"}}}}};
      root->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(controller, "test"));
    }
    int n = 0;
    // Children are created in list order, which makes the first entry the first skeleton the view
    // meets.
    for (const Anims& anims : skeletons) {
      engine::GameObject* child = engine::GameObject::Create("Spine" + std::to_string(n++), root);
      auto model = std::make_shared<engine::SkeletonModel>();
      // Only the name and the length matter to these tests; the third member stays empty, so the
      // animations move nothing.
      for (const auto& [name, length] : anims) model->animations.push_back({name, length, {}});
      auto* figure = child->AddComponent<engine::SkeletonFigure>();
      figure->SetData(model);
      figure->Rebuild();
    }
    return root;
  }
  // Sets only the Id, the value the group looks for in the record's GotGroupList.
  static std::shared_ptr<Halloween2021DecorationGroupConfig> GroupRow(int id) {
    auto row = std::make_shared<Halloween2021DecorationGroupConfig>();
    row->Id = id;
    return row;
  }
};

// The expected time is the longer of two parts: the animator's "appear" clip and what the first
// skeleton gives. The skeleton gives its "start" length up to 6 s, nothing when that is longer,
// and 1 s when it has no "start". With an animator of 2.0 and a skeleton that has only "idle", the
// result is the larger of 2.0 and 1.0, so 2.0.
TEST_F(Halloween2021BuildingGroupsTest, AppearTimeTakesTheAnimatorAndTheFirstSkeletonsStartWithinSixSeconds) {
  struct Case {
    const char* what;
    float animator;  // below 0: none
    std::vector<Anims> skeletons;
    float expected;
  };
  const std::vector<Case> cases = {
      {"nothing", -1, {}, 0.0f},
      {"the animator alone", 1.5f, {}, 1.5f},
      {"a longer start wins", 1.5f, {{{"start", 4.0f}}}, 4.0f},
      {"a shorter start keeps the animator", 2.0f, {{{"start", 0.5f}}}, 2.0f},
      {"a start at the six-second cap counts", -1, {{{"start", 6.0f}}}, 6.0f},
      {"a start past six seconds is ignored", 1.5f, {{{"start", 7.0f}}}, 1.5f},
      {"a skeleton without start gives 1 s", -1, {{{"idle", 3.0f}}}, 1.0f},
      {"a skeleton without start keeps the animator", 2.0f, {{{"idle", 3.0f}}}, 2.0f},
      {"only the first skeleton is asked", -1, {{{"idle", 3.0f}}, {{"start", 3.0f}}}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* root = GroupLayout(c.animator, c.skeletons);
    BuildingGroupView view;
    view.FindChildren(root);
    EXPECT_FLOAT_EQ(view.appearAniDuration, c.expected);
    // Each case removes its layout at once, so none is left in the scene for the next one.
    engine::DestroyImmediate(root);
  }
}

TEST_F(Halloween2021BuildingGroupsTest, AGroupShowsExactlyWhileTheRecordListsItAndAppearPlaysItsAnimations) {
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", nullptr, true);
  engine::GameObject* layout = GroupLayout(1.0f, {{{"start", 2.0f}}, {{"idle", 1.0f}}});
  // The group is given the live record, so later changes through Record() reach it without handing
  // it over again.
  CBuildingGroup group(layout, GroupRow(4), M().GetStorage());
  EXPECT_EQ(group.State, BuildingGroupState::Hide);
  // The first skeleton's "start" of 2 s outlasts the 1 s clip; the second skeleton has no say.
  EXPECT_FLOAT_EQ(group.AppearAniDuration(), 2.0f);

  // Init hangs the layout under the anchor, remembers the anchor as the building point and applies
  // the record. The list is still empty, so the layout is switched off.
  group.Init(anchor->transform());
  EXPECT_EQ(layout->transform()->Parent(), anchor->transform());
  EXPECT_EQ(group.View.buildingPointTr.Get(), anchor->transform());
  EXPECT_EQ(group.State, BuildingGroupState::Hide);
  EXPECT_FALSE(layout->ActiveSelf());

  // Another group's id does not show it; its own does.
  Record().GotGroupList.Add(3);
  group.UpdateState();
  EXPECT_EQ(group.State, BuildingGroupState::Hide);
  Record().GotGroupList.Add(4);
  // A second Init on the same anchor reads the record again, and now that 4 is listed it also
  // switches the node on.
  group.Init(anchor->transform());
  EXPECT_EQ(group.State, BuildingGroupState::Active);
  EXPECT_TRUE(layout->ActiveSelf());

  // Re-attached after the record lost it: the state follows, the node is
  // left as it was (only an active group is redrawn).
  engine::GameObject* other = engine::GameObject::Create("Other", nullptr, true);
  Record().GotGroupList.Clear();
  group.AttachToCookingBg(other->transform());
  EXPECT_EQ(layout->transform()->Parent(), other->transform());
  EXPECT_EQ(group.State, BuildingGroupState::Hide);
  EXPECT_TRUE(layout->ActiveSelf());
  group.RefreshView();
  EXPECT_FALSE(layout->ActiveSelf());

  // Appear shows it whatever the record says and starts the animations.
  group.Appear();
  // The record's list was cleared above, so Active can come only from Appear itself.
  EXPECT_EQ(group.State, BuildingGroupState::Active);
  EXPECT_TRUE(layout->ActiveSelf());
  EXPECT_TRUE(group.View.animator->IsInState("appear"));
  // An assertion that stops the test, because the lines below index both skeletons.
  ASSERT_EQ(group.View.skeletons.size(), 2u);
  auto started = group.View.skeletons[0]->Tracks()->OnTrack(1);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->Name(), "start");
  EXPECT_FALSE(started->Loop());
  // Both answers count as silent: no entry on the track at all, or an entry that is the empty
  // animation.
  auto none = group.View.skeletons[1]->Tracks()->OnTrack(1);
  EXPECT_TRUE(!none || none->IsNothing()) << "a skeleton without start plays nothing on track 1";

  // A group with no row and no record stays hidden.
  engine::GameObject* bare = GroupLayout(-1, {});
  // With neither row nor record there is nothing to match, and a null parent must leave the layout
  // at the scene's root.
  CBuildingGroup empty(bare, nullptr, nullptr);
  empty.Init(nullptr);
  EXPECT_EQ(empty.State, BuildingGroupState::Hide);
  EXPECT_EQ(bare->transform()->Parent(), nullptr);
  // The group's layout is missing from this list because it hangs under "Other" by now and goes
  // with it.
  for (engine::GameObject* go : {anchor, other, bare}) engine::DestroyImmediate(go);
}

// The scene's own layouts as the game loads them: every bound child is found.
TEST_F(Halloween2021BuildingGroupsTest, TheSceneBindingsFindEveryChildInTheShippedLayouts) {
  // The streamed front() is evaluated only when the expectation fails, which is when the list of
  // missing paths has an entry. The ASSERT leaves just this lambda, so the second layout is still
  // checked when the first can't be loaded.
  auto check = [](CodeGenView& view, const std::string& windowPath, const std::string& assetPath) {
    SCOPED_TRACE(assetPath);
    // The two constants are written separately, so this catches one being changed without the
    // other.
    EXPECT_EQ(assetPath, "UI/" + windowPath);
    engine::GameObject* layout = engine::Resources::InstantiateLayout(assetPath);
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(view.FindChildren(layout->transform(), true));
    EXPECT_TRUE(view.MissingPaths().empty()) << view.MissingPaths().front();
    engine::DestroyImmediate(layout);
  };
  Halloween2021SceneView scene;
  check(scene, Halloween2021SceneView::AssetPath4UIWindow, Halloween2021SceneView::AssetPath);
  Halloween2021SceneBuildingBubbleTipsView tips;
  check(tips, Halloween2021SceneBuildingBubbleTipsView::AssetPath4UIWindow,
        Halloween2021SceneBuildingBubbleTipsView::AssetPath);
}

TEST_F(Halloween2021BuildingGroupsTest, TheRewardIconIsTheTablesImageAndNoneForAnUnknownId) {
  Json config = EventConfig();
  // The fixture's event text has no such section, so these two rows are the whole table.
  config["rewardicon"] = {{{"Id", 2}, {"Img", "coin_icon"}}, {{"Id", 501}, {"Img", "card_501"}}};
  Reload(config);
  struct Case {
    int id;
    std::optional<std::string> expected;
  };
  // Id 1 is a reward kind in the fixture's tables and still gives no icon: having a reward row is
  // not enough.
  for (const Case& c : {Case{2, "coin_icon"}, Case{501, "card_501"}, Case{1, std::nullopt}, Case{0, std::nullopt}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Halloween2021Helper::GetSingleRewardSpriteName(c.id), c.expected);
  }
}

TEST_F(Halloween2021BuildingGroupsTest, TheProgressBarSequencePlaysAfterOneSecondAndResetsTheCountTwoSecondsLater) {
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  auto* button = dynamic_cast<Halloween2021ButtonController*>(Halloween2021Helper::CreateButton(list->transform()));
  ASSERT_NE(button, nullptr);
  Step(2);
  auto* animator = button->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr) << "the button's root animator";
  M().CurLvRewardNum(12);
  // Counted from this call, the checks fall at 0.9, 1.1, 2.8 and 3.1 s. They enclose the
  // animation's start at 1 s and the reset at 3 s, each with a few frames to spare.
  button->PlayeProgressBarAnim();
  Seconds(0.9);
  EXPECT_FALSE(animator->IsInState("BattlePassButton_appear"));
  Seconds(0.2);
  EXPECT_TRUE(animator->IsInState("BattlePassButton_appear"));
  Seconds(1.7);
  EXPECT_EQ(M().CurLvRewardNum(), 12);
  Seconds(0.3);
  EXPECT_EQ(M().CurLvRewardNum(), 0);

  // The sequence goes with the button: destroyed early, nothing is reset.
  M().CurLvRewardNum(5);
  button->PlayeProgressBarAnim();
  // Stops between the two steps: the animation has started, the reset is still due. The 3 s after
  // the destruction run well past the moment it would have come.
  Seconds(1.1);
  engine::DestroyImmediate(list);
  Seconds(3);
  EXPECT_EQ(M().CurLvRewardNum(), 5);
}

}  // namespace
}  // namespace halloween2021groupstest
