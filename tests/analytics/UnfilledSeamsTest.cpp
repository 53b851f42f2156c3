// Seams left for parts of the game that are not built yet warn once, at their
// first use while unfilled, so a missing wire-up shows at run time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnalyticsTest.h"
#include "analytics/GameBIManager.h"
#include "engine/Log.h"

namespace analyticstest {
namespace {

// Each test gets a fresh capturing handler, so the warning counts start at zero and cover just
// that test's calls.
class UnfilledSeamsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    // AFilledSeamStaysQuiet installs a hook that captures a local counter by reference. It has to
    // be removed here, or a later EnterLevel would call into a dead stack frame.
    GameBIManager::SetLevelEntryHook(nullptr);
    AnalyticsTest::TearDown();
  }
  // Counts warnings whose text begins with the seam's name followed by " is not connected". rfind
  // with position 0 is a prefix test, and each match adds 1 to n as a bool, so other log entries
  // and other seams add nothing.
  int Warnings(const std::string& seam) const {
    int n = 0;
    for (const auto& [type, text] : log->entries)
      n += type == engine::LogType::Warning && text.rfind(seam + " is not connected", 0) == 0;
    return n;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(UnfilledSeamsTest, AnUnfilledSeamWarnsOnceAtItsFirstUse) {
  InitSave();
  EXPECT_EQ(Warnings("RMBI.SetBalanceSource"), 0) << "nothing used it yet";
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET);
  // Two events were sent, yet there is a single warning: the first use reports and the second
  // stays silent.
  EXPECT_EQ(Warnings("RMBI.SetBalanceSource"), 1);

  GameBIManager::Instance()->EnterLevel(1011, false);
  GameBIManager::Instance()->EnterLevel(1011, true);
  EXPECT_EQ(Warnings("GameBIManager.SetLevelEntryHook"), 1);
}

TEST_F(UnfilledSeamsTest, AFilledSeamStaysQuiet) {
  InitSave();
  RMBI::SetBalanceSource([] { return RMBI::Balances{}; });
  int entries = 0;
  GameBIManager::SetLevelEntryHook([&](int) { ++entries; });
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET);
  GameBIManager::Instance()->EnterLevel(1011, false);
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(Warnings("RMBI.SetBalanceSource"), 0);
  EXPECT_EQ(Warnings("GameBIManager.SetLevelEntryHook"), 0);
}

}  // namespace
}  // namespace analyticstest
