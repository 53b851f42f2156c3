// The Christmas notices on their layouts: the event notice lays itself out
// by the phase state (the lit stage, play or the wait with its countdown,
// the texts), follows a state change on its one-second tick and closes on a
// reward state; the multiplier notice tells once and closes on play.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasNotices.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace xmastest {
namespace {

// Adds the built-in resources and the English texts to the shared set-up, so that the notices open
// on their real layouts and their texts can be compared with the localized strings.
class XmasNoticesTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
  }
  // Reads the object's own active flag, so a hidden parent does not count here. A path that is not
  // found reads as not shown.
  static bool Shown(UIWindow* w, const std::string& path) {
    engine::GameObject* go = w->gameObject()->Find(path);
    return go && go->ActiveSelf();
  }
  static std::string TextOf(UIWindow* w, const std::string& path) {
    engine::GameObject* go = w->gameObject()->Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static std::string Key(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
};

constexpr const char* kTip = "ROOT/BG/Image/__TimerTip";

TEST_F(XmasNoticesTest, TheEventNoticeLightsThePhaseAndOffersPlayOrTheWaitForTheBells) {
  // The snow begins on day 10 and the bells three days later, on day 13. Day 11 is therefore still
  // a wait for the bells, and day 14 lies in their phase.
  struct Case {
    const char* what;
    bool snowDone;
    uint64_t at;
    bool snowLit, play, tip;
    const char* text1;
  } cases[] = {
      {"snow phase", false, 11 * kDay, true, true, true, "&key.UI_Xmas_2019_notice_desc1"},
      {"snow done, bells to come", true, 11 * kDay, true, false, true, "&key.UI_Xmas_2019_notice_desc1"},
      {"bell phase", true, 14 * kDay, false, true, false, "&key.UI_Xmas_2019_notice2_desc1"},
  };
  // The order of the cases matters: the snow completed for the second case stays completed for the
  // third, and the guard on card 20001 keeps it from being completed twice.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.snowDone && !Albums().IsMyCard(20001)) CompleteSnow();
    At(c.at);
    auto* notice = XmasNoticeController::Open(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Shown(notice, "ROOT/BG/Image/**Stage1/__EnabledState"), c.snowLit);
    EXPECT_EQ(Shown(notice, "ROOT/BG/Image/**Stage2/__EnabledState"), !c.snowLit);
    EXPECT_EQ(Shown(notice, "ROOT/BG/Image/**Stage1/__DisabledState"), !c.snowLit);
    EXPECT_EQ(Shown(notice, "ROOT/UI_BOTTOM/PlayButton"), c.play);
    EXPECT_EQ(Shown(notice, "ROOT/UI_BOTTOM/__DisabledButton"), !c.play);
    EXPECT_EQ(Shown(notice, "ROOT/BG/Image/__ToLine"), !c.play);
    EXPECT_EQ(Shown(notice, kTip), c.tip);
    EXPECT_EQ(TextOf(notice, "ROOT/UI_TEXT/__Text1"), Key(c.text1));
    if (!c.play) {
      EXPECT_TRUE(Shown(notice, std::string(kTip) + "/ContentGroup/__Text")) << "the countdown to the bells";
      EXPECT_FALSE(TextOf(notice, std::string(kTip) + "/ContentGroup/__Text").empty());
    }
    // Each notice is closed before the next case, so the next Open starts from the new state.
    UIManager::Instance()->CloseWindow(notice->WindowName(), true);
    Step();
  }
  // The wait for the bells still reports under the snow event, which makes two pops there and one
  // for the bell phase.
  EXPECT_EQ(Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).size(), 2u);
  EXPECT_EQ(Ops(XmasBellActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).size(), 1u);
}

TEST_F(XmasNoticesTest, AnOpenNoticeClosesOnItsTickOnceTheEventReachesItsRewardTimeAndPlayOutsideTheLobbyOnlyCloses) {
  CompleteSnow();
  At(14 * kDay);
  auto* notice = XmasNoticeController::Open(false);
  ASSERT_NE(notice, nullptr);
  // The name is copied while the window is open, because the checks below run after it has closed
  // and must not go through its pointer.
  const std::string name = notice->WindowName();
  Step(2);
  // Only the clock moves; nothing tells the notice about it, so it can close only through its own
  // tick.
  now = 21 * kDay;  // the bells' reward time
  Step(90);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(name));

  // Back in the bell phase, where the notice offers the play button again.
  now = 14 * kDay;
  notice = XmasNoticeController::Open(false);
  ASSERT_NE(notice, nullptr);
  notice->gameObject()->Find("ROOT/UI_BOTTOM/PlayButton")->GetComponent<engine::Button>()->Press();
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(name));
  EXPECT_TRUE(windows.empty()) << "no bell scene outside the lobby";
}

TEST_F(XmasNoticesTest, TheMultiplierNoticeTellsOnceAndClosesOnPlay) {
  auto* notice = XmasDoubleRewardNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  const std::string name = notice->WindowName();
  // Opening alone reports the pop, before any button is pressed.
  EXPECT_EQ(Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).size(), 1u);
  notice->gameObject()->Find("ROOT/UI_BOTTOM/PlayButton")->GetComponent<engine::Button>()->Press();
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(name));
}

}  // namespace
}  // namespace xmastest
