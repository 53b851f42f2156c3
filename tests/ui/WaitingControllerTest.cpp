// The waiting spinner: time-out on game time, delay on real time, reuse.
#include <gtest/gtest.h>

#include "engine/BuildPaths.h"
#include "support/engine/WorldTest.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"

namespace waiting_controller_test {

using Corvane::UIManager;
using Corvane::WaitingManager;

// The tests open the waiting window through WaitingManager and step frames to see when the spinner
// appears and when the window closes by itself. OpenWindow takes the time-out first and the delay
// second, both in seconds. A closed window is kept, so Window can still read its state afterwards.
class WaitingControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
  static WaitingController* Window() {
    return UIManager::Instance()->GetUIWindow<WaitingController>(WaitingController::kPath);
  }
  // Reads through the window, so it may be called only after an OpenWindow.
  static bool SpinnerShown() { return Window()->ImageImage->gameObject()->ActiveSelf(); }
};

TEST_F(WaitingControllerTest, DefaultsShowTheSpinnerNextFrameAndCloseAfterThirtySeconds) {
  WaitingManager::Instance()->OpenWindow();
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Window()->isPlayDefaultOpenAudio);
  EXPECT_FALSE(Window()->isPlayDefaultCloseAudio);
  EXPECT_EQ(Window()->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 9010)
      << "9000 from the set-up, then the first window's counter";
  EXPECT_EQ(Window()->TimeOut, 30);
  Step();
  EXPECT_TRUE(SpinnerShown());
  // 29 s stay short of the 30 s time-out; the 12 steps after it add 1.2 s and pass it.
  Step(29 * 10, 0.1);
  EXPECT_TRUE(WaitingManager::Instance()->IsOpening());
  Step(12, 0.1);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  EXPECT_NE(Window(), nullptr) << "closed without destroy: kept for the next open";
}

TEST_F(WaitingControllerTest, DelayRunsOnRealTimeWhileTheTimeOutCountsGameTime) {
  engine::Time::SetTimeScale(0.5f);
  WaitingManager::Instance()->OpenWindow(2, 2);
  EXPECT_EQ(Window()->bg->Alpha(), 0) << "invisible backdrop while the delay runs";
  Step(22, 0.1);  // 2.2 s real, 1.1 s game
  EXPECT_TRUE(SpinnerShown());
  EXPECT_FLOAT_EQ(Window()->bg->Alpha(), Window()->OriginAlpha);
  EXPECT_TRUE(WaitingManager::Instance()->IsOpening());
  // Another 2.1 s real are 1.05 s of game time: 2.15 s in all, past the time-out of 2.
  Step(21, 0.1);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
}

TEST_F(WaitingControllerTest, ReopenRestartsTheTimeOutAndADelayBeyondItOnlyBlocks) {
  WaitingManager::Instance()->OpenWindow(5, 6);
  // 4 s are short of both the time-out of 5 and the delay of 6.
  Step(40, 0.1);
  EXPECT_FALSE(SpinnerShown());
  WaitingManager::Instance()->OpenWindow(5, 6);
  // Without this reset the first 4 s would still count, and the window would close about 1 s after
  // the reopen.
  EXPECT_EQ(Window()->Tick, 0);
  Step(40, 0.1);
  EXPECT_TRUE(WaitingManager::Instance()->IsOpening()) << "4 s since the reopen";
  Step(15, 0.1);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  EXPECT_FALSE(SpinnerShown()) << "the delay never ended: it only blocked touches";
}

}  // namespace waiting_controller_test
