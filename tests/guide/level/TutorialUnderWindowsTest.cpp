// The in-level tutorial and the windows opened while it runs, on a 1080x1920
// screen with the UI root: such a window lies above the tutorial and answers
// taps made through the engine's pointer input, the running step waits under
// it with its time held, and once the window closes the step takes its tap
// again. Windows open before the tutorial began stay below it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "config/LocaleConfigManager.h"
#include "economy/LevelEnums.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "guide/level/GGConfigManager.h"
#include "guide/level/GGStepExecutor.h"
#include "guide/level/GameGuideManager.h"
#include "guide/widgets/GuideMask.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"

namespace tutorial_under_windows_test {
using namespace Corvane;

namespace {

// One group on level 1011: a step that waits for a tap in its hole (low on
// the screen, clear of a notice's buttons), then a step that waits for any tap.
constexpr const char* kGroup = R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})";
constexpr const char* kSteps = R"({"StepId": 10, "GroupId": 1, "FinishType": 47, "HasMask": true,
                                   "HoleRadius": 90, "HoleMarginPos": [0, -700]},
                                  {"StepId": 20, "GroupId": 1, "FinishType": 42, "HasMask": true})";

class TutorialUnderWindowsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    testsupport::BootLevelServices(0);
    Config::LocaleConfigManager::Instance()->InitConfigs();
    UIRoot::Instance();
    ASSERT_TRUE(GGConfigManager::Instance().ReadText(std::string(R"({"group": [)") + kGroup + R"(], "step": [)" +
                                                     kSteps + "]}"));
    Step();
  }
  void TearDown() override {
    if (GameGuideManager::HasInstance()) GameGuideManager::Instance()->ClearLevelCollection();
    level.reset();
    NoticeController::IsLockSystemBack = false;
    WorldTest::TearDown();
  }

  GameGuideManager* StartTutorial() {
    level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              Corvane::EActivityType{}, false);
    level->SceneFsmGame = &driver;
    GameGuideManager* guide = GameGuideManager::Instance();
    guide->InitGameGuideManager(level.get());
    guide->OnGameEvent(std::make_shared<GuideGameEvent>(GGEventTypeEnum::LevelStart, 1011));
    Step();
    return guide;
  }

  static int StepId() {
    GameGuideManager* guide = GameGuideManager::Instance();
    return guide->GuideStepExecutor ? guide->GuideStepExecutor->StepInfo->StepId() : 0;
  }

  // The middle of a node on the screen (the UI canvas is an overlay).
  static engine::Vector2 Middle(engine::Component* node) {
    auto c = node->gameObject()->rectTransform()->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  void Tap(engine::Vector2 screen) {
    engine::Input::InjectTap(screen);
    Step(2);
  }

  NoticeController* OpenNotice() {
    NoticeUIData data;
    data.DescString = "Leave the game?";
    data.OKCallback = [this] { ++answered; };
    NoticeController* notice = NoticeController::OpenCommonConfirmWindow(data);
    Step(60);  // its opening motion is over
    return notice;
  }

  std::unique_ptr<LevelCollection> level;
  SceneFsmGame driver;
  int answered = 0;
};

TEST_F(TutorialUnderWindowsTest, AWindowOpenedDuringTheTutorialAnswersTapsAndTheStepWaitsUnderIt) {
  GameGuideManager* guide = StartTutorial();
  ASSERT_EQ(StepId(), 10);
  engine::Vector2 hole;
  ASSERT_TRUE(guide->CurrentTouchTarget(&hole));

  NoticeController* notice = OpenNotice();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->view.OKButton);
  EXPECT_FALSE(guide->CurrentTouchTarget(nullptr)) << "nothing to tap for the robot while the window covers it";

  // A tap where the hole is lands on the window, not on the tutorial.
  Tap(hole);
  EXPECT_EQ(StepId(), 10);
  // The touch step waits under the window for as long as it stays.
  Step(120 * 60);
  EXPECT_EQ(StepId(), 10);

  Tap(Middle(notice->view.OKButton.Get()));
  EXPECT_EQ(answered, 1) << "the window's button answered";
  Step(60);  // the window closes

  // The step is back on top and takes its tap.
  EXPECT_TRUE(guide->CurrentTouchTarget(nullptr));
  EXPECT_TRUE(guide->HasMask());
  Tap(hole);
  EXPECT_EQ(StepId(), 20);
  Tap({540, 960});
  EXPECT_FALSE(guide->IsRunning());
}

TEST_F(TutorialUnderWindowsTest, AWindowOpenBeforeTheTutorialStaysBelowIt) {
  NoticeController* notice = OpenNotice();
  ASSERT_NE(notice, nullptr);
  GameGuideManager* guide = StartTutorial();
  ASSERT_EQ(StepId(), 10);
  EXPECT_TRUE(guide->CurrentTouchTarget(nullptr));

  Tap(Middle(notice->view.OKButton.Get()));
  EXPECT_EQ(answered, 0) << "the tutorial's mask takes the tap";
  engine::Vector2 hole;
  ASSERT_TRUE(guide->CurrentTouchTarget(&hole));
  Tap(hole);
  EXPECT_EQ(StepId(), 20);
}

// The guide's canvas sits one below a window opened during the group and
// gets its own order back however the group ends, also with that window still
// open; the next group counts the window as earlier and stays above it.
TEST_F(TutorialUnderWindowsTest, TheGuidesOrderComesBackWhenTheGroupEndsUnderAWindow) {
  struct Case {
    const char* how;
    void (*end)(GameGuideManager*);
  };
  const Case cases[] = {
      {"reset", [](GameGuideManager* g) { g->Reset(); }},
      {"ended", [](GameGuideManager* g) { g->OnGuideEnded(); }},
      {"level left", [](GameGuideManager* g) { g->ClearLevelCollection(); }},
  };
  GameGuideManager::Instance()->SetGameGuideActionType(GameGuideActionType::Unlimit);  // a done group runs again
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameGuideManager* guide = StartTutorial();
    ASSERT_TRUE(guide->IsRunning());
    ASSERT_NE(guide->Mask(), nullptr);
    auto* canvas = guide->Mask()->transform()->Parent()->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const int own = canvas->sortingOrder;

    NoticeController* notice = OpenNotice();
    ASSERT_NE(notice, nullptr);
    const int noticeOrder = notice->gameObject()->GetComponent<engine::Canvas>()->sortingOrder;
    ASSERT_LT(noticeOrder, own);
    EXPECT_EQ(canvas->sortingOrder, noticeOrder - 1);

    c.end(guide);
    Step();
    EXPECT_FALSE(guide->IsRunning());
    EXPECT_EQ(canvas->sortingOrder, own);

    guide = StartTutorial();
    ASSERT_TRUE(guide->IsRunning());
    Step(2);
    EXPECT_EQ(canvas->sortingOrder, own) << "a window open before the group stays below it";
    guide->Reset();
    Tap(Middle(notice->view.OKButton.Get()));  // closes the window for the next case
    Step(60);
  }
}

}  // namespace

}  // namespace tutorial_under_windows_test
