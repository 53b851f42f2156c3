// The stage reward window on the engine's frame step: the scroll and the
// experience animation once per stage reached, the coupon delivery that
// opens the golden parts, the final box and its caption, and the small parts
// (reward items, the stand-alone box, the coupon board) over their layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RogueLikeFixture.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/roguelike/RogueLikeMapTipBox.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "activity/roguelike/RogueLikeStage.h"
#include "activity/roguelike/RogueLikeStageViews.h"
#include "app/EventDispatcher.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WindowBind.h"
#include "ui/CodeGenView.h"
#include "ui/UIManager.h"

namespace rogueliketest {
namespace {

namespace rui = Corvane::roguelike_ui;
using State = RogueLikeActivityModel::StageRewardState;
constexpr const char* kBox = "ROOT/GameObject/RogueLikeMainUIRearCell";

class RogueLikeStageRewardTest : public RogueLikeFixture {
 protected:
  void SetUp() override {
    RogueLikeFixture::SetUp();
    auto row = std::make_shared<Config::RewardsConfig>();
    row->Id = 1;
    row->Type = 1;
    Config::Rows<Config::RewardsConfig> rows;
    rows.push_back(row);
    GameConfigManager::Instance()->RewardsConfigs = rows;
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    Step();
    GameConfigManager::Instance()->RewardsConfigs = Config::Rows<Config::RewardsConfig>{};
    RogueLikeFixture::TearDown();
  }
  // The loaded stage column of the row with `id`; null when it is not loaded.
  static RogueLikeStageRewardCellController* Column(RogueLikeStageRewardController& w, int id) {
    for (auto* c : w.Track()->LoadedCells())
      if (auto* cell = dynamic_cast<RogueLikeStageRewardCellController*>(c))
        if (rui::TextOf(cell->gameObject(), "MiddleGroup/__NoClaimImage/__NoClaimText") == std::to_string(id))
          return cell;
    return nullptr;
  }
  // Steps until the window's start has scrolled and any animation has ended.
  void Settle(RogueLikeStageRewardController& w, bool& animated) {
    for (int i = 0; i < 600; ++i) {
      Step();
      animated = animated || w.Animating();
      if (i > 30 && !w.Animating()) break;
    }
  }
};

TEST_F(RogueLikeStageRewardTest, StagesReachedSinceTheLastOpenFillTheirBarsOnceAndAreRecorded) {
  Record().StageRewardLevel = 3;
  Record().StageRewardExp = 40;
  Record().StageRewardAnimLevel = 1;
  auto* w = RogueLikeStageRewardController::Open();
  ASSERT_NE(w, nullptr);
  Step();
  RogueLikeStageRewardCellController* second = Column(*w, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->BarValue(), 0.f) << "above the animation level before the animation";
  bool animated = false;
  Settle(*w, animated);
  EXPECT_TRUE(animated);
  EXPECT_FLOAT_EQ(second->BarValue(), 1.f) << "a passed stage fills its bar";
  EXPECT_EQ(M().GetStageRewardAnimLevel(), 3);
  EXPECT_EQ(second->FreeState(), State::CanClaim);
  EXPECT_EQ(second->GoldState(), State::GoldLock);
  ASSERT_EQ(second->FreeItems().size(), 1u);
  EXPECT_EQ(second->PurchaseItems().size(), 1u);
  EXPECT_TRUE(second->FreeItems()[0]->gameObject()->ActiveSelf());

  UIManager::Instance()->ClearAllWindows();
  Step();
  auto* again = RogueLikeStageRewardController::Open();
  ASSERT_NE(again, nullptr);
  animated = false;
  Settle(*again, animated);
  EXPECT_FALSE(animated) << "nothing new since the last open";
  ASSERT_NE(Column(*again, 2), nullptr);
  EXPECT_FLOAT_EQ(Column(*again, 2)->BarValue(), 1.f);
}

TEST_F(RogueLikeStageRewardTest, TheDeliveredCouponOpensTheGoldenPartsAndTheBox) {
  Record().StageRewardLevel = 3;
  Record().StageRewardAnimLevel = 3;
  Record().StageRewardExp = 100;
  auto* w = RogueLikeStageRewardController::Open();
  ASSERT_NE(w, nullptr);
  bool animated = false;
  Settle(*w, animated);
  engine::GameObject* go = w->gameObject();
  EXPECT_TRUE(rui::Shown(go, "ROOT/__ButtonGroup")) << "the offer while the coupon is missing";
  EXPECT_TRUE(rui::Shown(go, std::string(kBox) + "/__GoldLockGruop"));
  EXPECT_FALSE(rui::Shown(go, std::string(kBox) + "/__ConfirmGroup"));
  RogueLikeStageRewardCellController* second = Column(*w, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(rui::Shown(second->gameObject(), "GoldPassGroup/__GoldLockGruop"));

  Record().GoldenCouponState = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  Step(120);
  EXPECT_FALSE(rui::Shown(go, "ROOT/__ButtonGroup"));
  EXPECT_EQ(second->GoldState(), State::CanClaim) << "redrawn after the lock's clip";
  EXPECT_FALSE(rui::Shown(second->gameObject(), "GoldPassGroup/__GoldLockGruop"));
  EXPECT_TRUE(rui::Shown(go, std::string(kBox) + "/__ConfirmGroup")) << "experience = LoopEx: a full bar";
  EXPECT_EQ(rui::TextOf(go, std::string(kBox) + "/__LevelProgressGroup/ProgressBar/__ExpText"), "100/100");
}

// The scroll sequence puts the column of the last animated stage first
// (index level - 1, clamped to the track) and, with nothing new since, plays
// no animation and raises no waiting cover.
TEST_F(RogueLikeStageRewardTest, TheTrackOpensAtTheLastAnimatedStageClampedToTheRows) {
  constexpr int kRows = 12;
  Json config = SampleConfig();
  config["stages"] = Json::array();
  for (int id = 1; id <= kRows; ++id)
    config["stages"].push_back({{"Id", id}, {"FreeReward", {1}}, {"FreeRewardCount", {id}}, {"KeyReward", {1}},
                                {"KeyRewardCount", {id}}, {"Experience", 100}});
  List(config, "rogue-long-track");
  // The track's scroll offset once the window has settled at `level`.
  auto offsetAt = [this](int level) {
    Record().StageRewardLevel = level;
    Record().StageRewardAnimLevel = level;
    auto* w = RogueLikeStageRewardController::Open();
    EXPECT_NE(w, nullptr);
    if (!w) return -1.f;
    bool animated = false;
    Settle(*w, animated);
    EXPECT_FALSE(animated) << "level " << level << ": nothing new, no animation";
    EXPECT_FALSE(w->Animating());
    const float offset = -w->Track()->Content()->anchoredPosition.x;
    const float expected = w->Track()->RowOffsetOfCell(std::clamp(level - 1, 0, kRows - 1));
    UIManager::Instance()->ClearAllWindows();
    Step();
    return offset - expected;  // 0 unless the end of the track holds it back
  };
  // Offsets in layout units: a hundredth is well below a cell's 200.
  EXPECT_NEAR(offsetAt(0), 0.f, 0.01f) << "level 0: the first cell";
  EXPECT_NEAR(offsetAt(1), 0.f, 0.01f) << "level 1: the first cell";
  EXPECT_NEAR(offsetAt(4), 0.f, 0.01f) << "level 4: the fourth cell first";
  // Past the last row: as far as the last cell, and no further.
  const float last = offsetAt(kRows);
  EXPECT_LT(last, -1.f) << "the end of the track holds the last cell back";
  EXPECT_NEAR(offsetAt(kRows + 5), last, 0.01f);
}

// The caption of the final box follows the event type's box switch; it never
// shows the layout's own text.
TEST_F(RogueLikeStageRewardTest, TheFinalBoxCaptionShowsExactlyWithTheBox) {
  for (bool openBox : {true, false}) {
    Json config = SampleConfig();
    config["activitytype"][0]["IsOpenBox"] = openBox;
    List(config, openBox ? "rogue-box" : "rogue-nobox");
    auto* w = RogueLikeStageRewardController::Open();
    ASSERT_NE(w, nullptr);
    Step(30);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(rui::Shown(go, "ROOT/__ContentText"), openBox) << openBox;
    EXPECT_EQ(rui::Shown(go, std::string(kBox) + "/BoxRewardGroup"), openBox) << openBox;
    if (openBox) {
      EXPECT_EQ(rui::TextOf(go, "ROOT/__ContentText").find("&key"), std::string::npos);
    }
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

TEST_F(RogueLikeStageRewardTest, TheStandAloneBoxAndCouponBoardDrawAndAct) {
  Record().StageRewardLevel = 3;
  Record().StageRewardExp = 99;
  Record().GoldenCouponState = true;
  auto* box = RogueLikeMainUIRearCellController::Create();
  ASSERT_NE(box, nullptr);
  box->UpdateUI();
  EXPECT_TRUE(box->View().__LevelProgressGroupRectTransform->gameObject()->ActiveSelf());
  EXPECT_FALSE(box->View().__ConfirmGroupRectTransform->gameObject()->ActiveSelf()) << "one below LoopEx";
  EXPECT_EQ(box->View().__ExpTextTextMesh->text(), "99/100");
  Record().StageRewardExp = 150;
  box->UpdateUI();
  EXPECT_TRUE(box->View().__ConfirmGroupRectTransform->gameObject()->ActiveSelf());
  box->View().ConfirmButtonButton->Press();
  ASSERT_EQ(windows.size(), 1u) << "one box opened";
  EXPECT_EQ(windows[0], "reward 1x2");
  EXPECT_EQ(Record().StageRewardExp(), 50);
  CloseReward();
  EXPECT_EQ(box->View().__ExpTextTextMesh->text(), "50/100") << "redrawn when the reward window closes";
  engine::Destroy(box->gameObject());

  Record().GoldenCouponState = false;
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  auto* board = RogueLikeStageRewardDiamondKeyBoardController::Create(parent);
  ASSERT_NE(board, nullptr);
  Step();
  EXPECT_TRUE(board->View().__LockMaskGroupRectTransform->gameObject()->ActiveSelf());
  EXPECT_EQ(board->View().__TextTextMesh->text(), std::to_string(5 + 3));
  Record().GoldenCouponState = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  Step(120);
  EXPECT_FALSE(board->View().__LockMaskGroupRectTransform->gameObject()->ActiveSelf()) << "unlocked after the clip";
  engine::Destroy(parent);
  Step();
}

TEST_F(RogueLikeStageRewardTest, TheStageBadgeOffersTheNextStagesRewardsInTheTipBox) {
  Record().StageRewardLevel = 1;
  Record().StageRewardAnimLevel = 1;
  auto* w = RogueLikeStageRewardController::Open();
  ASSERT_NE(w, nullptr);
  Step(2);
  ASSERT_TRUE(w->view().LevelBadge);
  w->view().LevelBadge->onClick.Invoke();
  auto* box = RogueLikeMainUITipBoxController::GetWindow();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->rewardsConfig);
  EXPECT_EQ(box->rewardsConfig->Id(), 2);
}

TEST_F(RogueLikeStageRewardTest, ALayoutWithoutABoundChildFailsTheBindAndNamesThePath) {
  engine::GameObject* bare = engine::GameObject::Create("RogueLikeStageRewardItem");
  RogueLikeStageRewardItemView view;
  EXPECT_FALSE(view.FindChildren(bare->transform()));
  EXPECT_EQ(view.MissingPaths(), (std::vector<std::string>{"__IconImage", "__QuantityText"}));
  engine::Destroy(bare);
}

// The window, its columns and the map's dots and parts reach their children
// through their view bindings: each binds its whole layout (the window's root
// moved to its local zero); a child the layout lacks fails the bind naming
// the layout and the path, and the part carries on.
TEST_F(RogueLikeStageRewardTest, TheWindowItsColumnsAndTheMapsPartsBindTheirLayoutsThroughTheirViews) {
  using testsupport::WindowBind;
  const std::string ui = "UI/RogueLike/";
  // A part set up by `make` on a fresh copy of its layout, bound where it is.
  auto part = [](std::string layout, std::function<const CodeGenView&(engine::GameObject*)> make) {
    return [layout, make](const std::string& removed) {
      return testsupport::BindLayout(layout, removed, false, [make](engine::GameObject* go, WindowBind& out) {
        const CodeGenView& view = make(go);
        testsupport::Record(view, out);
      });
    };
  };
  auto column = part(ui + "RogueLikeStageRewardCell", [](engine::GameObject* go) -> const CodeGenView& {
    auto* c = go->AddComponent<RogueLikeStageRewardCellController>();
    c->OnCellCreated();
    return c->view();
  });
  auto first = part(ui + "RogueLikeMainUIFixedRewardMiddleCell", [](engine::GameObject* go) -> const CodeGenView& {
    auto* c = go->AddComponent<RogueLikeMainUIFixedRewardMiddleCellController>();
    c->OnCellCreated();
    return c->view();
  });
  auto dot = part(ui + "RogueLikeDot", [](engine::GameObject* go) -> const CodeGenView& {
    return go->AddComponent<RogueLikeDotController>()->view();
  });
  auto loop = part(ui + "RogueLikeWorld1Part_Loop", [](engine::GameObject* go) -> const CodeGenView& {
    return go->AddComponent<RogueLikeWorld1PartLoopController>()->view();
  });
  auto last = part(ui + "RogueLikeWorld1Part_last", [](engine::GameObject* go) -> const CodeGenView& {
    return go->AddComponent<RogueLikeWorld1PartLastController>()->view();
  });
  const std::string level = "ROOT/__LevelProgressGroup";
  const std::string lock = std::string(kBox) + "/__GoldLockGruop";
  const std::vector<testsupport::WindowCase> cases = {
      // The stage's group goes with its badge, its number and its bar.
      {"RogueLikeStageReward", testsupport::WindowOn<RogueLikeStageRewardController>(ui + "RogueLikeStageReward"),
       level,
       {level, level + "/LevelGroup/LevelBG", level + "/LevelGroup/LevelBG/__LevelText", level + "/ProgressBar",
        level + "/ProgressBar/ProgressText"}},
      {"RogueLikeStageReward", testsupport::WindowOn<RogueLikeStageRewardController>(ui + "RogueLikeStageReward"),
       lock, {lock, lock + "/__LockImage"}},
      {"RogueLikeStageRewardCell", column, "GoldPassGroup/__GoldLockGruop",
       {"GoldPassGroup/__GoldLockGruop", "GoldPassGroup/__GoldLockGruop/__LockImage"}},
      {"RogueLikeMainUIFixedRewardMiddleCell", first, "Root/GoldPassGroup/StateGroup/__LockedState",
       {"Root/GoldPassGroup/StateGroup/__LockedState"}},
      {"RogueLikeDot", dot, "Key", {"Key"}},
      {"RogueLikeWorld1Part_Loop", loop, "RenderNode/Dot7", {"RenderNode/Dot7"}},
      {"RogueLikeWorld1Part_last", last, "RenderNode/Dot1/RogueLikeDotInfinite",
       {"RenderNode/Dot1/RogueLikeDotInfinite"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace rogueliketest
