// The bingo window's pop-ups: the line rewards both list (a later row of one
// reward sets its amount, rising ids, the icons beyond them hidden), the
// new-card window that runs its callback and closes, and closes by itself as
// the free card comes, the reward tip that only a press outside its panel
// closes, and the help pages with their guide from the bingo window.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/games/bingo/BingoPopups.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "guide/GuideServices.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/PagingScrollRect.h"

namespace BingoPopupsTest_ns {
namespace {

using namespace gallerytest;
using E = GuideStepEnum;
using BuyCard = GalleryGoldCoinGameBuyBingoCardUIController;
using Tip = GalleryGoldCoinGameTipBoxUIController;
using Help = GalleryGoldCoinGameHelpUIController;
// The reward id used for coins. The line rewards in these tests have no lower id, so after sorting
// by id it must land on the first icon.
constexpr int kCoin = 2;

// Builds one row through the config's own JSON reader. Type 1, the default, makes a line reward; a
// caller passes 2 for a box row that the line list must leave out.
std::shared_ptr<Config::BingoRewardConfig> LineReward(int reward, int num, int type = 1) {
  auto row = std::make_shared<Config::BingoRewardConfig>();
  row->FromJson(Config::Json{{"RewardType", type}, {"Reward", reward}, {"RewardNum", num}});
  return row;
}

// Runs the pop-ups on a clock the test owns and with reward rows it may replace; both are put back
// in TearDown.
class BingoPopupsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    // The tests overwrite this list in the shared config, so the loaded rows are kept here for
    // TearDown to restore.
    shipped = Configs()->BingoRewardConfigs;
    // The model reads its time through this lambda, so writing `now` moves its clock. The lambda
    // holds `this`, which is why TearDown replaces it with an empty function before the fixture is
    // gone.
    BingoModel::SetClock([this] { return now; });
    // Resets only after the clock is in place, so that the round begins in the test's time.
    BingoModel::Instance()->ResetBingo(false);
    Step();
  }
  void TearDown() override {
    Configs()->BingoRewardConfigs = shipped;
    BingoModel::SetClock({});
    GuideServices::Uninstall();
    GalleryFixture::TearDown();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // A path that is not found counts as inactive. ActiveSelf looks at the node's own flag, not at
  // its parents.
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // Local device time `leftMs` before the 04:00 renewal.
  void LeftToRenewal(std::int64_t leftMs) {
    // With leftMs = 3600000 this is 4 h minus 1 h, so 03:00 of day 20000. The reset then starts a
    // round at that time.
    now = 20000 * BingoModel::kDayMs + 4 * 3600 * 1000 - leftMs;
    BingoModel::Instance()->ResetBingo(false);
  }

  // Noon of day 20000, eight hours past that day's 04:00, so a test that does not set the time is
  // not close to a renewal.
  std::int64_t now = 20000 * BingoModel::kDayMs + 12 * 3600 * 1000;
  std::vector<std::shared_ptr<Config::BingoRewardConfig>> shipped;
};

TEST_F(BingoPopupsTest, TheLineRewardsKeepALaterRowsAmountRiseByIdAndHideTheIconsBeyond) {
  using Pair = std::pair<int, int>;
  // Box rewards (type 2) are no line rewards.
  Configs()->BingoRewardConfigs = {LineReward(11, 1), LineReward(kCoin, 50), LineReward(7, 9, 2), LineReward(kCoin, 80)};
  // Reward 11 gives 1, coins give 50, the type 2 row is skipped, and the last row overwrites the
  // 50 with 80. Sorting by id then puts 2 before 11.
  EXPECT_EQ(BingoLineRewards(), (std::vector<Pair>{{kCoin, 80}, {11, 1}}));

  struct Case {
    int distinct;
    int newCardShown, tipShown;
  };
  // Two rewards leave icons 3 and up hidden in both windows. Nine are more than either shows: 7 in
  // the new-card window, 8 in the tip.
  for (const Case& c : {Case{2, 2, 2}, Case{9, 7, 8}}) {
    SCOPED_TRACE(c.distinct);
    std::vector<std::shared_ptr<Config::BingoRewardConfig>> rows;
    // Rows go in with falling ids, for nine 109 down to 102 and then the coins, so the list has to
    // be sorted to bring the coins to the front. The ids are distinct, so no two rows merge.
    for (int k = c.distinct; k >= 1; --k) rows.push_back(LineReward(k == 1 ? kCoin : 100 + k, 80));
    // Must be set before the windows open, as their icons are checked right after Open with no
    // frame in between.
    Configs()->BingoRewardConfigs = rows;
    auto* buy = BuyCard::Open({});
    auto* tip = Tip::Open(nullptr);
    ASSERT_TRUE(buy && tip);
    // Both windows pass the same checks. The prefix stops just before the icon's number, so adding
    // k gives the icon and adding "1/__QuantityText" gives the first icon's amount.
    for (auto [root, prefix, count, shown] :
         {std::tuple{buy->transform(), std::string("Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon"), BuyCard::kIconCount, c.newCardShown},
          std::tuple{tip->transform(), std::string("Root/BackgroundImage/ShowGroup/PropGroup/**IconImage"), Tip::kIconCount, c.tipShown}}) {
      for (int k = 1; k <= count; ++k) EXPECT_EQ(Active(root, prefix + std::to_string(k)), k <= shown) << prefix << k;
      EXPECT_EQ(TextAt(root, prefix + "1/__QuantityText"), "80") << "the coins have the lowest id";
    }
    // Both windows are closed and given a frame, so the next case opens them with its own rows.
    buy->OnCloseClick();
    tip->OnCloseClick();
    Step();
  }
}

TEST_F(BingoPopupsTest, TheNewCardWindowRunsItsCallbackThenClosesAndClosesByItselfAsTheFreeCardComes) {
  // One hour left, which is what the timer text "01:00:00" below shows.
  LeftToRenewal(3600 * 1000);
  int bought = 0;
  auto* buy = BuyCard::Open([&bought] { ++bought; });
  ASSERT_TRUE(buy);
  Step();
  EXPECT_EQ(TextAt(buy->transform(), "Root/BGUI/BuyButton/__PriceText"), std::to_string(Configs()->BingoOncePrice()));
  EXPECT_EQ(TextAt(buy->transform(), "Root/BGUI/ShowGroup/TimerGroup/__TimerText"), "01:00:00");
  // Three frames of one second, longer than the 1.2 s after which a due window closes. `now` does
  // not move with the frames, so the renewal comes no nearer.
  Step(3, 1.0);
  EXPECT_TRUE(Open(BuyCard::kPath)) << "an hour before the renewal it stays";
  buy->OnSureClick();
  Step();
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(Open(BuyCard::kPath));

  // A second before the renewal: it goes 1.2 s later, unbought.
  LeftToRenewal(1000);
  ASSERT_TRUE(BuyCard::Open([&bought] { ++bought; }));
  // Ten frames of 0.1 s make 1.0 s, still short of the 1.2 s; the four after them make 1.4 s.
  Step(10, 0.1);
  EXPECT_TRUE(Open(BuyCard::kPath));
  Step(4, 0.1);
  EXPECT_FALSE(Open(BuyCard::kPath));
  // This window's callback raises the same counter, so a close that ran it would give 2.
  EXPECT_EQ(bought, 1);
}

TEST_F(BingoPopupsTest, OnlyAPressOutsideTheTipsPanelClosesIt) {
  // Spans x from 10 to 110 and y from 20 to 70.
  const engine::Rect r{10, 20, 100, 50};
  struct Case {
    engine::Vector2 p;
    bool inside;
  };
  // The lower edges belong to the rectangle and the upper ones do not: (10, 20) is inside, while
  // (110, 40) and (50, 70) are already outside.
  for (const Case& c : {Case{{10, 20}, true}, Case{{10, 69.9f}, true}, Case{{109.9f, 20}, true}, Case{{110, 40}, false},
                        Case{{50, 70}, false}, Case{{9.9f, 40}, false}, Case{{50, 19.9f}, false}})
    EXPECT_EQ(Tip::Contains(r, c.p), c.inside) << c.p.x << ", " << c.p.y;

  auto* tip = Tip::Open(nullptr);
  ASSERT_TRUE(tip);
  Step();
  engine::PointerEventData press;
  // The middle only because SetUp fixes the screen at 1080 x 1920.
  press.position = {540, 960};  // the panel's middle
  tip->OnPointerDown(press);
  Step();
  EXPECT_TRUE(Open(Tip::kPath));
  press.position = {5, 5};
  tip->OnPointerDown(press);
  Step();
  EXPECT_FALSE(Open(Tip::kPath));
}

TEST_F(BingoPopupsTest, TheBingoWindowsHelpGuideOpensTheHelpWhoseSecondTapCloses) {
  // Before the shop cell's guide is done, no help guide.
  auto* window = UIManager::Instance()->OpenWindow<GalleryGoldCoinGameUIController>(GalleryGoldCoinGameUIController::kPath);
  ASSERT_TRUE(window);
  // One second of frames, the same time the guide gets below to start, so its absence here is not
  // just a matter of waiting.
  Step(20, 0.05);
  EXPECT_FALSE(Wgm().IsRunning);
  window->CloseWindowWithinUIMgr(true, false);
  Step();

  // Marks the shop cell's guide as done, the condition for the help guide at the next opening.
  Wgm().SaveStep(StepId(E::E_GalleryBingoShopCell));
  window = UIManager::Instance()->OpenWindow<GalleryGoldCoinGameUIController>(GalleryGoldCoinGameUIController::kPath);
  ASSERT_TRUE(window);
  EXPECT_EQ(Wgm().CurrentStep, StepId(E::E_GalleryBingoHelp)) << "marked before its waits";
  Step(20, 0.05);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject()->Name(), "HelpButton");
  // A touch within the target acts as a press on the help button: the help window is looked up
  // straight after it, without a frame.
  Wgm().OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {1, 1});
  EXPECT_FALSE(Wgm().IsFinished(E::E_GalleryBingoHelp)) << "the first sub-step is not saved";
  auto* help = UIManager::Instance()->GetUIWindow<Help>(Help::kPath);
  ASSERT_TRUE(help);
  ASSERT_TRUE(help->Pager());
  Step(3);
  EXPECT_EQ(help->Pager()->PageCount(), 2);

  // The next-page guide: a touch outside saves the guide and still turns the page.
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject()->Name(), "RightSwitchButton");
  Wgm().OnTouchMaskEvent(GGTouchMaskEnum::Outside, {0, 0}, {1, 1});
  EXPECT_TRUE(Wgm().IsFinished(E::E_GalleryBingoHelp));
  EXPECT_FALSE(Wgm().IsRunning);
  // Time for the page to finish turning before the page and toggles are read.
  Step(30);
  // Pages count from 0, so 1 is the second and last page, while the toggles' names count from 1.
  EXPECT_EQ(help->Pager()->CurrentPage(), 1);
  EXPECT_FALSE(help->View().PaginationButton1Toggle->IsOn()) << "the toggles follow the page";
  EXPECT_TRUE(help->View().PaginationButton2Toggle->IsOn());
  help->OnCloseClick();
  Step();
  EXPECT_FALSE(Open(Help::kPath)) << "a tap on the last page closes";

  // Reopened: the first tap turns the page, the second closes.
  help = Help::Open();
  ASSERT_TRUE(help);
  Step(3);
  EXPECT_FALSE(Wgm().IsRunning) << "the guide is over";
  // The same click has two outcomes: on page 0 it moves to page 1 and the window stays open, on
  // the last page it closes the window.
  help->OnCloseClick();
  Step(30);
  EXPECT_TRUE(Open(Help::kPath));
  EXPECT_EQ(help->Pager()->CurrentPage(), 1);
  help->OnCloseClick();
  Step();
  EXPECT_FALSE(Open(Help::kPath));
}

}  // namespace
}  // namespace BingoPopupsTest_ns
