// The combo master's windows and widgets on their shipped layouts: the sign's
// two states, the display's end, the reward window's animations, the
// progress widget's fill and the description's chest flags.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/combomaster/ComboMasterInstall.h"
#include "activity/combomaster/ComboMasterWindows.h"
#include "activity/streak/StreakUi.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using activitytest::Reply;
namespace sui = StreakUi;

class ComboMasterWindowsTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    InstallComboMaster();
    ClientMgr::Instance()->SetMaxLevel(1031);
    Model().ParseActivityServerData(Reply({{.id = "cm-1", .type = "17", .config = R"({
      "map1config": [{"LevelId": 1031, "ComboCount": [12, 12, 12]}],
      "chestconfig": [{"Id": 1, "SpoonTarget": 5}, {"Id": 2, "SpoonTarget": 10}, {"Id": 3, "SpoonTarget": 20}]})"}}));
  }
  void TearDown() override {
    UninstallComboMaster();
    ActivityListFixture::TearDown();
  }
  static ComboMasterActivityModel* M() { return ComboMasterActivityModel::Instance(); }
  static void SetSpoons(uint32_t n) { M()->GetStorageActivityData().SpoonCount.Set(n); }
};

TEST_F(ComboMasterWindowsTest, TheSignLightsUpAtTheComboThatReachesTheTargetAndStaysLit) {
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* sign = ComboMasterInGameSignController::Create(hud, 1031, nullptr);
  ASSERT_NE(sign, nullptr);
  auto* controller = sign->GetComponent<ComboMasterInGameSignController>();
  EXPECT_EQ(controller->Target(), 12);
  for (int longest : {0, 1, 11, 12, 12, 30}) {
    controller->OnAddCombo(longest, true);
    EXPECT_EQ(sui::Shown(sign->transform(), "__ComboEnabledState"), longest >= 12) << longest;
    EXPECT_EQ(sui::Shown(sign->transform(), "__ComboDisabledState"), longest < 12) << longest;
  }
}

TEST_F(ComboMasterWindowsTest, TheDisplayHandsThePlayBackOnceItsAnimationEnds) {
  int resumed = 0;
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* display = ComboMasterBeforeGameDisplayController::Create(hud, 1031, [&] { ++resumed; });
  ASSERT_NE(display, nullptr);
  Step(60);
  EXPECT_EQ(resumed, 0);
  Step(120);
  EXPECT_EQ(resumed, 1) << "the appear animation's last event";
}

TEST_F(ComboMasterWindowsTest, TheWidgetFillRunsFromATenthToJustUnderNineTenths) {
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  for (auto [spoons, fill] : {std::pair{0u, 0.1f}, std::pair{9u, 0.1f + 0.79999995f * 9 / 10}}) {
    SetSpoons(spoons);
    engine::GameObject* widget = ComboMasterStartUiScheduleController::Open(group, 1031, nullptr, 3);
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->GetComponent<ComboMasterStartUiScheduleController>()->GetProgress(false), fill) << spoons;
  }
  M()->GetStorageActivityData().ChestIdList.Add(1);
  SetSpoons(10);
  engine::GameObject* full =
      ComboMasterStartUiScheduleController::Open(group, 1031, M()->GetChestConfigById(2), 3);
  EXPECT_FLOAT_EQ(full->GetComponent<ComboMasterStartUiScheduleController>()->GetProgress(false), 0.1f + 0.79999995f);
}

TEST_F(ComboMasterWindowsTest, TheRewardWindowOfAMissedSpoonClosesItselfAndTheWindowGoesOn) {
  SetSpoons(3);
  M()->SaveSpoonCount(1031, 5);  // below the target: no spoon
  int next = 0;
  auto* window = ComboMasterRewardController::Open([&] { ++next; }, 1031, 5, nullptr);
  ASSERT_NE(window, nullptr);
  Step(180);  // 3 s: the fail animation still shows the missed spoon
  EXPECT_EQ(next, 0);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterReward"));
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterReward"));
  Step(2);
  EXPECT_EQ(next, 1);
}

TEST_F(ComboMasterWindowsTest, TheRewardWindowOfAnOpenedChestStaysUntilClaimed) {
  SetSpoons(4);
  const auto* chest = M()->SaveSpoonCount(1031, 12);
  ASSERT_NE(chest, nullptr);
  int next = 0;
  auto* window = ComboMasterRewardController::Open([&] { ++next; }, 1031, 12, chest);
  ASSERT_NE(window, nullptr);
  auto* text = window->transform()->Find("ComboMasterReward/__Slider/Fill Area/__QuantityText")->gameObject()
                   ->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "4/5") << "the bar starts where it stood before the level";
  Step(300);
  EXPECT_EQ(text->text(), "5/5");
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterReward"));
  window->transform()->Find("ButtonGroup/__ClaimButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  Step(2);
  EXPECT_EQ(next, 1);
}

TEST_F(ComboMasterWindowsTest, TheDescriptionsFlagsStandAtTheirSpoonTargetsAndOpenedChestsHaveNone) {
  const std::string flags = "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage";
  auto x = [&](engine::Transform* root, int n) {
    return dynamic_cast<engine::RectTransform*>(root->Find(flags + std::to_string(n)))->anchoredPosition.x;
  };
  auto* window = ComboMasterProgressDescriptionController::Open();
  ASSERT_NE(window, nullptr);
  // The layout's flags 1 and 3 stand at -330 and 330: 5, 10 and 20 of 20 spoons.
  EXPECT_FLOAT_EQ(x(window->transform(), 1), -165.f);
  EXPECT_FLOAT_EQ(x(window->transform(), 2), 0.f);
  EXPECT_FLOAT_EQ(x(window->transform(), 3), 330.f);
  UIManager::Instance()->CloseWindow(M()->GetResFolder() + "/ComboMasterProgressDescription", true);
  Step();

  SetSpoons(12);
  M()->GetStorageActivityData().ChestIdList.Add(1);
  M()->GetStorageActivityData().ChestIdList.Add(2);
  window = ComboMasterProgressDescriptionController::Open();
  engine::Transform* root = window->transform();
  EXPECT_FALSE(sui::Shown(root, flags + "1"));
  EXPECT_FALSE(sui::Shown(root, flags + "2"));
  ASSERT_TRUE(sui::Shown(root, flags + "3"));
  auto* text = root->Find(flags + "3/ComboMasterScheduleBubble/__BackgroundButton/ScheduleGroup/__ScheduleText")
                   ->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "12/20");
  EXPECT_FALSE(sui::Shown(root, "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__AllFinishedText"));
  UIManager::Instance()->CloseWindow(M()->GetResFolder() + "/ComboMasterProgressDescription", true);
  Step();

  M()->GetStorageActivityData().ChestIdList.Add(3);
  root = ComboMasterProgressDescriptionController::Open()->transform();
  EXPECT_TRUE(sui::Shown(root, "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__AllFinishedText"));
}

}  // namespace
}  // namespace Corvane
