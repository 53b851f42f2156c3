/*
 * Runs one stage cell through Refresh, Init and button taps under two sets of edition switches,
 * and checks the node's visibility and the button's interactable flag. Claimed and reached stage
 * ids come from a small static model that the fixture empties before each test. Every cell a test
 * builds sits on the same node and button, so what one cell leaves behind is the starting state of
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ActivityUiTestSupport.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/ui/AlbumStagesPanel.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {
namespace {

// A model of claimed and reached stage ids.
struct CellTestModel {
  std::set<int> claimed, reached;
  static CellTestModel* Instance() {
    static CellTestModel model;
    return &model;
  }
  bool IsStageClaimed(int id) const { return claimed.count(id) > 0; }
  // A claim outranks a reached stage: with id 1 in both sets this returns false.
  bool CanStageBeClaimed(int id) const { return !IsStageClaimed(id) && reached.count(id) > 0; }
  std::string GetResFolder() const { return "CellTest"; }
};

class CellTestTip : public engine::Behaviour {
 public:
  void Init(const ActivityStage&) {}
};

struct CommonCells {
  using Model = CellTestModel;
  using TipReward = CellTestTip;
  static constexpr const char* kTipLayout = "CellTestTip";
  // Gives no tip object, so the cells under test run without one.
  static engine::GameObject* MakeTip(const std::string&, engine::Transform*) { return nullptr; }
};

// CommonCells declares no kStageCell, so the common cells run with the cell's default switches;
// this edition turns both off.
struct KeptHiddenCells : CommonCells {
  static constexpr albumstages::StageCellEdition kStageCell{.reactivate = false, .wireClaimed = false};
};

class AlbumStagesCellTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    *CellTestModel::Instance() = {};
    node = engine::GameObject::Create("GiftCell1");
    button = node->AddComponent<engine::Button>();
    stage = std::make_shared<ActivityStage>();
    stage->Id = 1;
  }

  template <class T>
  std::unique_ptr<albumstages::StageCell<T>> Cell() {
    // Both trailing node arguments are null: the cell has only its transform and button to work
    // on.
    return std::make_unique<albumstages::StageCell<T>>(node->transform(), button, nullptr, nullptr);
  }

  engine::GameObject* node = nullptr;
  engine::Button* button = nullptr;
  std::shared_ptr<ActivityStage> stage;
};

// A cell claimed and then shown as unclaimed: the common cells
// come back tappable, the kept-hidden ones stay as they were.
TEST_F(AlbumStagesCellTest, OnlyAReactivatingEditionShowsAHiddenCellAgain) {
  {
    auto cell = Cell<CommonCells>();
    cell->Refresh(2);
    EXPECT_FALSE(node->ActiveSelf());
    cell->Refresh(1);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(button->interactable);
  }
  {
    auto cell = Cell<KeptHiddenCells>();
    cell->Refresh(2);
    // Goes from 2 to a state other than 2, which would bring a common cell back; here the node and
    // the button keep what Refresh(2) set.
    cell->Refresh(0);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(button->interactable);
  }
}

TEST_F(AlbumStagesCellTest, AClaimedStageIsHiddenAtInitOnlyWhenTheEditionWiresNoClaimedCell) {
  CellTestModel::Instance()->claimed = {1};
  auto common = Cell<CommonCells>();
  common->Init(stage, {});
  EXPECT_TRUE(node->ActiveSelf()) << "the first check shows it";

  // The node is still active from the common cell at this point, so the hidden state below comes
  // from this cell.
  auto kept = Cell<KeptHiddenCells>();
  kept->Init(stage, {});
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_FALSE(button->interactable);
}

TEST_F(AlbumStagesCellTest, ATapReachesTheOwnerOnlyWhileTheGuardingObjectLives) {
  engine::GameObject* window = engine::GameObject::Create("Window");
  int taps = 0;
  auto cell = Cell<CommonCells>();
  cell->Init(stage, [&taps](albumstages::StageCell<CommonCells>&) { ++taps; }, window);
  button->onClick.Invoke();
  EXPECT_EQ(taps, 1);
  // The window is gone before the next Invoke, with no frame in between, so the count stays at 1
  // because of the guard check at tap time.
  engine::DestroyImmediate(window);
  button->onClick.Invoke();
  EXPECT_EQ(taps, 1);

  CellTestModel::Instance()->claimed = {1};
  auto unguarded = Cell<CommonCells>();
  int claimedTaps = 0;
  unguarded->Init(stage, [&claimedTaps](albumstages::StageCell<CommonCells>&) { ++claimedTaps; });
  button->onClick.Invoke();
  EXPECT_EQ(claimedTaps, 0) << "a claimed stage takes no tap";
}

}  // namespace
}  // namespace Corvane
