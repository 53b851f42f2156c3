// The bingo window: the card and the empty ball row on opening, a draw shown
// ball by ball under the lock, and the line that pays at once and keeps the
// window locked until its reward pop-up, shown 3 s after the completion
// effect, is closed; a draw refused for coins, and the close that hands the
// shop panel back its first tab.
#include <memory>
#include <string>
#include <vector>

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "lobby/buttons/ScrollViewExtension.h"
#include "config/LocalizationManager.h"
#include "economy/currency/CoinModel.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace BingoWindowTest_ns {
namespace {

using namespace gallerytest;
using ST = Config::Gallery::GalleryShopType;

// Gives the window free draws with a line on the second, so that one test can go through a plain
// draw and a winning one.
class BingoWindowTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    shipped = Configs()->BingoControlConfigs;
    // The first line comes with the second draw; draws are free.
    std::vector<std::shared_ptr<Config::BingoControlConfig>> rows;
    // Row 2 alone has a line probability, 1 in both columns, so the first draw brings no line and
    // the second one does.
    for (int id = 1; id <= 8; ++id) {
      auto row = std::make_shared<Config::BingoControlConfig>();
      row->FromJson(Config::Json{{"Id", id}, {"CoinConsume", 0}, {"TimesProbability", id == 2 ? 1 : 0},
                                 {"TimesProbabilityFree", id == 2 ? 1 : 0}, {"TreasureTimes", 0}});
      rows.push_back(row);
    }
    Configs()->BingoControlConfigs = rows;
    // Starts the round under the rows just put in.
    BingoModel::Instance()->ResetBingo(false);
  }
  void TearDown() override {
    Configs()->BingoControlConfigs = shipped;
    GalleryFixture::TearDown();
  }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // Counts the node itself and everything below it, hidden nodes included, by the start of the
  // name.
  static int CountNamed(engine::Transform* t, const std::string& prefix) {
    int n = t->gameObject()->Name().rfind(prefix, 0) == 0 ? 1 : 0;
    for (int k = 0; k < t->ChildCount(); ++k) n += CountNamed(t->GetChild(k), prefix);
    return n;
  }
  // Searches depth first, a parent before its children, and returns the first match, or null if
  // there is none.
  static engine::Transform* FindNamed(engine::Transform* t, const std::string& prefix) {
    if (t->gameObject()->Name().rfind(prefix, 0) == 0) return t;
    for (int k = 0; k < t->ChildCount(); ++k)
      if (auto* found = FindNamed(t->GetChild(k), prefix)) return found;
    return nullptr;
  }
  // Steps until the window is unlocked, at most `seconds`.
  static void StepWhileLocked(GalleryGoldCoinGameUIController* w, int seconds) {
    // Counts sixty frames to a second. It also stops when the time is up with the window still
    // locked, so a caller that needs it unlocked has to check that afterwards.
    for (int k = 0; k < seconds * 60 && w->IsLockState(); ++k) Step();
  }
  std::vector<std::shared_ptr<Config::BingoControlConfig>> shipped;
};

TEST_F(BingoWindowTest, ADrawIsShownBallByBallAndTheLinePaysBeforeItsPopUpUnlocksTheWindow) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  // The bingo window is opened through the panel's own tab selection, so the panel lies beneath it
  // and takes part in the lock.
  panel->SetSelectedShopType(ST::Bingo, 1);
  Step();
  auto* window = GalleryGoldCoinGameUIController::Get();
  ASSERT_TRUE(window);
  engine::Transform* root = window->transform();
  EXPECT_EQ(window->CardCells().size(), 25u);
  EXPECT_EQ(TextAt(root, "Root/MiddelGroup/TeeingGroup/__TeeingScrollView/BottomBG/__QuantityText"), "0/75");
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton/__PriceText"), "0");
  EXPECT_TRUE(Active(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
  EXPECT_FALSE(Active(root, "Root/UnderGroup/__NewRoundButton"));

  ScrollViewExtension* row = window->BallScroll();
  ASSERT_TRUE(row);
  ASSERT_TRUE(row->PreviousButton());
  ASSERT_TRUE(row->NextButton());
  EXPECT_EQ(row->ScrollScrollOffset(), 150);

  window->OnBuyLottosClick();
  // Both locks are in place as soon as the click returns, before any frame, so a second press
  // cannot slip in between.
  EXPECT_TRUE(window->IsLockState());
  EXPECT_TRUE(panel->IsLockState());
  Step();
  EXPECT_FALSE(row->PreviousButton()->interactable) << "the row's buttons wait for the show";
  EXPECT_FALSE(row->NextButton()->interactable);
  // A close during the show is ignored, and the window must still be open.
  window->OnCloseClick();
  EXPECT_TRUE(Open(GalleryGoldCoinGameUIController::kPath));
  // Five seconds into the show: some of the ten balls are out, but not all of them.
  Step(60 * 5);
  EXPECT_GT(window->BallCount(), 0u);
  EXPECT_LT(window->BallCount(), 10u) << "balls come one by one";
  StepWhileLocked(window, 60);
  ASSERT_FALSE(window->IsLockState());
  EXPECT_EQ(window->BallCount(), 10u);
  EXPECT_EQ(TextAt(root, "Root/MiddelGroup/TeeingGroup/__TeeingScrollView/BottomBG/__QuantityText"), "10/75");
  // The row has scrolled to its end, where the newest ball is.
  Step(30);
  EXPECT_TRUE(row->PreviousButton()->interactable);
  // The row's width minus its content's, which is the content's x when its end is in view. A row
  // of 700 with 1000 of content would give -300; a result of 0 or more would mean that nothing has
  // to scroll.
  const float rowEnd = row->gameObject()->rectTransform()->Size().x - row->Content()->Size().x;
  ASSERT_LT(rowEnd, 0.0f) << "ten balls do not fit the row";
  EXPECT_NEAR(row->Content()->anchoredPosition.x, rowEnd, 1.0f);
  EXPECT_FALSE(BingoModel::Instance()->IsCurrentBingoed());
  int lit = 0;
  // Adds 1 for each lit cell.
  for (const auto& cell : window->CardCells()) lit += cell->Actived;
  // The centre is lit without a draw, so the count starts at 1. Drawn numbers that are not on the
  // card add nothing.
  int onCard = 1;  // the centre
  for (int n : BingoModel::Instance()->GetBoughtLottos()) onCard += BingoModel::Instance()->IsLottoInCards(n);
  EXPECT_EQ(lit, onCard);

  window->OnBuyLottosClick();
  StepWhileLocked(window, 30);
  // The show ended on a line: the line effect, then the completion effect, then the pop-up.
  ASSERT_TRUE(BingoModel::Instance()->IsCurrentBingoed());
  // Waits at most six seconds and stops on the frame the pop-up opens, which leaves room for both
  // effects and the 3 s delay.
  for (int k = 0; k < 6 * 60 && !Open(CommonGetRewardController::kPath); ++k) Step();
  ASSERT_TRUE(Open(CommonGetRewardController::kPath));
  // Already stored as claimed while the pop-up is still open, so the payment does not depend on
  // closing it.
  EXPECT_TRUE(BingoModel::Instance()->StorageData().ClaimedBingoReward.Get());
  EXPECT_TRUE(window->IsLockState()) << "locked until the line reward pop-up closes";
  auto* popup = UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
  popup->OnCloseClick();
  // Two seconds for the window to unlock and refresh; the finished card then offers a new round
  // instead of more draws.
  Step(120);
  EXPECT_FALSE(window->IsLockState());
  EXPECT_FALSE(Active(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
  EXPECT_TRUE(Active(root, "Root/UnderGroup/__NewRoundButton"));
  // Each refresh replaces the line's effect instead of adding one.
  window->RefreshWinidow();
  // Refreshing twice would leave three of each effect if they were added and not replaced.
  window->RefreshWinidow();
  Step();
  EXPECT_EQ(CountNamed(root, "Effect_"), 1);
  EXPECT_EQ(CountNamed(root, "BINGO_completion"), 1);
  // The effect lies on its line's anchor; the completion effect on the card group.
  const int pos = BingoModel::Instance()->GetBingoedPos();
  // Indexed by line: five rows, five columns, then the two diagonals. The middle row (2), the
  // middle column (7) and both diagonals (10, 11) cross the card's centre and share its anchor.
  static const char* const anchors[] = {
      "__EffectHorizontal1", "__EffectHorizontal2", "__EffectCenter", "__EffectHorizontal3", "__EffectHorizontal4",
      "__EffectVertical1",   "__EffectVertical2",   "__EffectCenter", "__EffectVertical3",   "__EffectVertical4",
      "__EffectCenter",      "__EffectCenter"};
  // Checked before `pos` is used as an index into the twelve anchors.
  ASSERT_TRUE(pos >= 0 && pos < 12);
  engine::Transform* effect = FindNamed(root, "Effect_");
  ASSERT_TRUE(effect && effect->Parent());
  EXPECT_EQ(effect->Parent()->gameObject()->Name(), anchors[pos]) << "line " << pos;
  EXPECT_EQ(FindNamed(root, "BINGO_completion")->Parent(), window->View().__BallGroup.Transform.Get());
  // The same click that was ignored during the show now closes the window, as the lock is gone.
  window->OnCloseClick();
  EXPECT_FALSE(Open(GalleryGoldCoinGameUIController::kPath));
}

TEST_F(BingoWindowTest, ADrawWithTooFewCoinsSpendsNothingAndOffersTheNewestLevelAndClosingResetsThePanelTab) {
  // A first draw that costs 500 and cannot bring a line. It replaces the list's first entry and
  // leaves the old row object as it is; TearDown restores the whole list.
  auto priced = std::make_shared<Config::BingoControlConfig>();
  priced->FromJson(Config::Json{{"Id", 1}, {"CoinConsume", 500}, {"TimesProbability", 0},
                                {"TimesProbabilityFree", 0}, {"TreasureTimes", 0}});
  Configs()->BingoControlConfigs[0] = priced;
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  panel->SetSelectedShopType(ST::Bingo, 1);
  Step();
  auto* window = GalleryGoldCoinGameUIController::Get();
  ASSERT_TRUE(window);
  engine::Transform* root = window->transform();
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton/__PriceText"), "500");
  // One coin short of the price, the nearest case that must be refused.
  SetCoins(499);
  window->OnBuyLottosClick();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_TRUE(notice && Open(NoticeController::kPath));
  auto& texts = LocalizationManager::Instance();
  EXPECT_EQ(notice->Data.DescString, texts.GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title"));
  // The button text is optional; a missing one becomes an empty string and fails the comparison.
  EXPECT_EQ(notice->Data.OKButtonText.value_or(""), texts.GetLocalizedString("&key.UI_fragment_description1"));
  EXPECT_TRUE(notice->Data.OKCallback) << "OK leads to the newest level";
  // Neither the coins nor the count of draws may change on a refusal.
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 499);
  EXPECT_EQ(BingoModel::Instance()->StorageData().BoughtTimes.Get(), 0);
  EXPECT_FALSE(window->IsLockState()) << "a refused draw starts no show";
  // The notice is closed and given a frame before the next try.
  notice->CloseWindow(true);
  Step();

  // Exactly the price is enough, and it leaves 0 coins.
  SetCoins(500);
  window->OnBuyLottosClick();
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 0);
  EXPECT_EQ(BingoModel::Instance()->StorageData().BoughtTimes.Get(), 1);
  // No line comes with this draw, so the window unlocks once the balls are shown, with no reward
  // pop-up to wait for.
  StepWhileLocked(window, 60);
  ASSERT_FALSE(window->IsLockState());
  // Closing hands the panel back its first tab.
  panel->SelectedIndex(2);
  window->OnCloseClick();
  EXPECT_FALSE(Open(GalleryGoldCoinGameUIController::kPath));
  EXPECT_EQ(panel->SelectedIndex(), 0);
}

}  // namespace
}  // namespace BingoWindowTest_ns
