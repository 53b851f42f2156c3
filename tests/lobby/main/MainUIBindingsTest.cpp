// The lobby main window reaches its children through its view binding: it
// binds its whole layout with the root moved to its local zero, a child the
// layout lacks fails the bind naming the layout and the path, and its
// daily-task entry opens through the guarded click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainUIFixture.h"
#include "app/CommonUtilsUiRoot.h"
#include "engine/Component.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WindowBind.h"

namespace mainuitest {
namespace {

using testsupport::WindowOn;

// Taps a button from inside a frame's Update, as the event system does.
class Tapper : public engine::Behaviour {
 public:
  engine::Button* button = nullptr;
  int taps = 0;
  void Update() override {
    for (; taps > 0 && button; --taps) button->onClick.Invoke();
  }
};

class MainUIBindingsTest : public MainUIFixture {
 protected:
  void TearDown() override {
    CommonUtils::SetUiRootHooks({}, {});
    MainUIFixture::TearDown();
  }
};

TEST_F(MainUIBindingsTest, TheWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string content = "__ContentFitterGroup/FixedGroup/ScrollView/Viewport/Content/";
  const auto window = WindowOn<MainUIController>(MainUIWindowView::AssetPath);
  const std::vector<testsupport::WindowCase> cases = {
      // The top bar's host: without it the window has no currency bar.
      {"MainUI", window, "Top", {"Top"}},
      {"MainUI", window, content + "TaskButton/TaskReminder", {content + "TaskButton/TaskReminder"}},
      // The menu's panel goes with its entries and their red points.
      {"MainUI", window, "IntegrationButton/IntegrationUI",
       {"IntegrationButton/IntegrationUI/ChooseTheWorldButton", "IntegrationButton/IntegrationUI/ChooseTheWorldButton",
        "IntegrationButton/IntegrationUI/ChooseTheWorldButton/__ChooseWorldButtonReminder",
        "IntegrationButton/IntegrationUI/ChooseTheWorldButton/__ChooseWorldButtonReminder",
        "IntegrationButton/IntegrationUI/DailyBonus", "IntegrationButton/IntegrationUI/DailyBonus",
        "IntegrationButton/IntegrationUI/Invite", "IntegrationButton/IntegrationUI/Invite",
        "IntegrationButton/IntegrationUI/Set", "IntegrationButton/IntegrationUI/Set",
        "IntegrationButton/IntegrationUI/DailyBonus/reminder", "IntegrationButton/IntegrationUI/Invite/reminder",
        "IntegrationButton/IntegrationUI/Set/reminder", "IntegrationButton/IntegrationUI"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(MainUIBindingsTest, TheDailyTaskEntryRaisesTheShieldAndOpensItsWindowAtTheFrameEnd) {
  engine::Ref<engine::GameObject> shield = engine::GameObject::Create("Shield");
  shield->SetActive(false);
  CommonUtils::SetUiRootHooks({}, [shield] { return shield.Get(); });
  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  engine::Button* task = window->View().TaskButtonButton.Get();
  ASSERT_NE(task, nullptr);

  bool shieldUpAtTap = false, openAtTap = true;
  task->onClick.Add([&] {
    shieldUpAtTap = shield->ActiveSelf();
    openAtTap = UIManager::Instance()->IsWindowOpen("Common/DailyTask");
  });
  auto* tapper = engine::GameObject::Create("Tapper")->AddComponent<Tapper>();
  tapper->button = task;
  tapper->taps = 1;
  Step();
  EXPECT_TRUE(shieldUpAtTap) << "further taps land on the shield";
  EXPECT_FALSE(openAtTap) << "the window opens at the frame's end";
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/DailyTask"));
  Step(2);
  EXPECT_FALSE(shield->ActiveSelf());
}

}  // namespace
}  // namespace mainuitest
