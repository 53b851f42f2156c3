// The like-our-page prompt: the page opens in the Facebook app or the
// browser (https only), and two seconds of game time later the prompt closes
// and the unlimited-energy reward window opens, once.
#include "account/social/FBLikeController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "InviteFixture.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCook.h"
#include "ui/WaitingController.h"
#include "world/windows/RewardNWInfinityEnergyController.h"

namespace invitetest {
namespace {

using namespace Corvane;
using CorvaneKit::AndroidNative;

// Follows the prompt from its opening to a button press and on to the reward, using posed native
// answers, the recorded list of opened addresses and stepped game time. Open shows the prompt, Tap
// presses a button, and Step moves the clock that the delayed reward depends on. Reward and Liked
// then read the outcome from the window manager and from storage. The list of opened addresses is
// compared with a count taken before the press, so earlier entries do not matter.
class FBLikeControllerTest : public InviteFixture {
 protected:
  static FBLikeController* Open() {
    FBLikeController* prompt = FBLikeController::Open();
    Step();
    return prompt;
  }
  // The window manager may return a window that is no longer open, so a closed one is reported as
  // null as well.
  static RewardNWInfinityEnergyController* Reward() {
    auto* w = UIManager::Instance()->GetUIWindow<RewardNWInfinityEnergyController>(RewardNWInfinityEnergyController::kPath);
    return w && w->mIsOpen ? w : nullptr;
  }
  static bool Liked() {
    return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>()->LikeUsData->IsLiked();
  }
  // Page settings in the downloaded root, which is searched first.
  static void PoseSettings(const std::string& json) {
    // Creating folders that already exist is harmless, and opening the stream truncates the file,
    // so the loop in the bad-address test can call this repeatedly.
    std::filesystem::create_directories(DownloadedRoot() / "Settings");
    std::ofstream(DownloadedRoot() / "Settings" / "FacebookPageSettings.json") << json;
  }
};

TEST_F(FBLikeControllerTest, TheBrowserOpensThePageAndTheRewardFollowsTwoSecondsLater) {
  FBLikeController* prompt = Open();
  ASSERT_NE(prompt, nullptr);
  const auto pop = EventsOf(BiEventRM9::GAME_EVENT_LIKE_US_POP);
  ASSERT_EQ(pop.size(), 1u);
  EXPECT_TRUE(pop[0].isAuto);
  // Baseline for the checks that follow: one more address after the first press, and still just
  // one more after the second.
  const std::size_t urls = engine::Application::OpenedUrls().size();

  Tap(prompt, "FBLoginFirst/FirstButton");
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_LIKE_US_LIKE).size(), 1u);
  ASSERT_EQ(engine::Application::OpenedUrls().size(), urls + 1);
  EXPECT_EQ(engine::Application::OpenedUrls().back(), FBLikeController::LoadPageSettings().pageUrl);
  EXPECT_TRUE(engine::Application::OpenedUrls().back().starts_with("https://"));
  EXPECT_TRUE(AdLogicManager::Instance()->specialOrder()) << "the next interstitial is skipped";
  EXPECT_TRUE(WaitingManager::Instance()->IsOpening());

  // A second press neither opens the page again nor starts a second reward.
  Tap(prompt, "FBLoginFirst/FirstButton");
  EXPECT_EQ(engine::Application::OpenedUrls().size(), urls + 1);

  // 60 frames of 0.025 s make 1.5 s, short of the two-second delay, so the prompt must still be up
  // with nothing granted.
  Step(60, 0.025);  // 1.5 s of game time
  EXPECT_TRUE(IsOpen(FBLikeController::kPath));
  EXPECT_EQ(Reward(), nullptr);
  EXPECT_FALSE(Liked());

  // 30 more frames add 0.75 s, which brings the total to 2.25 s and passes the delay with some
  // margin.
  Step(30, 0.025);  // past 2 s
  EXPECT_FALSE(IsOpen(FBLikeController::kPath));
  RewardNWInfinityEnergyController* reward = Reward();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->BI.has_value());
  EXPECT_EQ(reward->BI->reason, BiEventRM9::ITEM_CHANGE_REASON_LIKE_US);
  EXPECT_TRUE(Liked());
  // Further frames must not open another window: the lookup has to give the same object as before.
  Step(10);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<RewardNWInfinityEnergyController>(RewardNWInfinityEnergyController::kPath),
            reward)
      << "one reward window";
}

TEST_F(FBLikeControllerTest, TheFacebookAppOpensThePageWhenItIsInstalled) {
  // Has to be posed before the press, as the answer decides between the app and the browser.
  AndroidNative::SetAnswer("isFacebookInstalled", true);
  FBLikeController* prompt = Open();
  ASSERT_NE(prompt, nullptr);
  const std::size_t urls = engine::Application::OpenedUrls().size();
  Tap(prompt, "FBLoginFirst/FirstButton");
  const auto calls = AndroidNative::CallsOf("openFacebookPage");
  ASSERT_EQ(calls.size(), 1u);
  const auto page = FBLikeController::LoadPageSettings();
  // The argument count is asserted first because the next lines index into the list. The address
  // comes first and the page id second.
  ASSERT_EQ(calls[0].args.size(), 2u);
  EXPECT_EQ(std::get<std::string>(calls[0].args[0]), page.pageUrl);
  EXPECT_EQ(std::get<std::string>(calls[0].args[1]), page.pageId);
  EXPECT_EQ(engine::Application::OpenedUrls().size(), urls) << "no browser as well";

  // A failing native call falls back to the browser.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  // The app still counts as installed here, so the app route is tried, fails, and leaves the
  // browser as the fallback.
  AndroidNative::SetFailure("openFacebookPage", "no activity");
  prompt = Open();
  Tap(prompt, "FBLoginFirst/FirstButton");
  // The first press added no address, so exactly one more than the baseline comes from the
  // fallback.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), urls + 1);
}

TEST_F(FBLikeControllerTest, APageAddressThatIsNotHttpsIsNotOpenedButTheRewardStillComes) {
  // The five settings are a plain http address, a script address, a missing address, JSON that is
  // not an object, and text that is not JSON. The second needs the raw-string delimiter j because
  // its text contains a closing bracket followed by a quote, which would end a plain raw string
  // early.
  for (const char* settings : {R"({"pageUrl": "http://www.example.org/page", "pageId": "42"})",
                               R"j({"pageUrl": "javascript:alert(1)", "pageId": "42"})j", R"({"pageId": "42"})",
                               R"([1, 2])", "not json"}) {
    SCOPED_TRACE(settings);
    PoseSettings(settings);
    EXPECT_TRUE(FBLikeController::LoadPageSettings().pageUrl.empty());
    // With the app posed as installed, the checks below cover both routes: neither the native call
    // nor the browser may receive the rejected address.
    AndroidNative::SetAnswer("isFacebookInstalled", true);
    FBLikeController* prompt = Open();
    ASSERT_NE(prompt, nullptr);
    const std::size_t urls = engine::Application::OpenedUrls().size();
    Tap(prompt, "FBLoginFirst/FirstButton");
    EXPECT_EQ(engine::Application::OpenedUrls().size(), urls);
    EXPECT_TRUE(AndroidNative::CallsOf("openFacebookPage").empty());
    // 100 frames of 0.025 s make 2.5 s, so the reward is due although no page was opened.
    Step(100, 0.025);
    EXPECT_NE(Reward(), nullptr);
    // Closes the reward window, so the next setting cannot pass on a window left from this one.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(FBLikeControllerTest, LaterClosesWithoutARewardOrALike) {
  FBLikeController* prompt = Open();
  ASSERT_NE(prompt, nullptr);
  Tap(prompt, "FBLoginFirst/LaterButton");
  // The same 2.5 s that would bring a reward after the like button, so its absence shows that no
  // timer was started.
  Step(100, 0.025);
  EXPECT_FALSE(IsOpen(FBLikeController::kPath));
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_LIKE_US_LATER).size(), 1u);
  EXPECT_EQ(Reward(), nullptr);
  EXPECT_FALSE(Liked());
}

}  // namespace
}  // namespace invitetest
