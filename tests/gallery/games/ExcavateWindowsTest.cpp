// The dig-site windows: the main window's cells and buttons follow the board,
// a tap opens a cell, the bonus locks the window (and the shop panel) until
// the box has paid, the close asks first once the daily layout is due; the
// purchase and rewards windows list the first twelve distinct options, the
// purchase buys a board or opens the store and counts down to the daily
// layout, the rewards window closes on a touch outside, the help on a tap.
#include <cmath>
#include <string>
#include <vector>

#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/excavate/ExcavateConfigManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/excavate/ExcavateGameModel.h"
#include "gallery/games/excavate/ExcavateWindows.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "engine/Resources.h"
#include "storage/StorageGalleryRecords.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace ExcavateWindowsTest_ns {
namespace {

using namespace gallerytest;
using ST = Config::Gallery::GalleryShopType;
constexpr std::int64_t kDay0 = 20000 * ExcavateGameModel::kDayMs;

// The only ladder row makes each purchase cost 100 coins for 2 steps. Both pictures offer 500
// coins, so five listed rewards come down to two distinct ones. A bonus step of 36 keeps the bonus
// away from tests that do not lower it.
const char* kFile = R"({
  "common": [{"Id": 1, "Bonustimes": 36, "NewCardPrice": 20, "StepExtra": 5}],
  "config": [{"Id": 1, "Step": 2, "CoinConsume": 100}],
  "picture": [
    {"Id": 1, "PictureName": "p1", "Row": 2, "Col": 2, "RewardType": [2, 2], "RewardCount": [500, 500]},
    {"Id": 2, "PictureName": "p2", "Row": 1, "Col": 1, "RewardType": [1, 2], "RewardCount": [20, 500]}]})";

// Drives the real windows over the model. Time has two independent sources: now is what the model
// reads, and Step runs the frames on which the windows refresh. A test of a countdown has to move
// both.
class ExcavateWindowsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    engine::Random::InitState(5);
    ASSERT_TRUE(Configs()->InitConfigFromText(kFile));
    ExcavateGameModel::SetClock([this] { return now; });
  }
  void TearDown() override {
    // Drops the lambda that points to this fixture before the fixture is destroyed.
    ExcavateGameModel::SetClock({});
    Configs()->InitConfig();
    GalleryFixture::TearDown();
  }
  static Config::Excavate::ExcavateConfigManager* Configs() {
    return Config::Excavate::ExcavateConfigManager::Instance();
  }
  static ExcavateGameModel* Game() { return ExcavateGameModel::Instance(); }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // Opens the window the way a player does, through the function list, and keeps the panel for
  // tests that look at it later. It uses EXPECT with an early return because an ASSERT cannot
  // stand in a function that returns a value; callers check the result for null.
  ExcavateMainUIController* OpenFromPanel() {
    panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    Step(2);
    panel->SetSelectedShopType(ST::ExcavateGame, 1);
    Step();
    return ExcavateMainUIController::Get();
  }
  // Presses the button on the object at the path, or on the root itself when the path is empty. A
  // failed ASSERT leaves only this helper, so the calling test carries on after it.
  static void Press(engine::Transform* root, const std::string& path) {
    engine::Transform* t = path.empty() ? root : root->Find(path);
    ASSERT_TRUE(t) << path;
    auto* button = t->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << path;
    button->Press();
  }
  // Reads the object's own flag and not its parents'. A path that does not exist also gives false,
  // so an expected false says nothing about whether the child is there.
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // Builds the expected caption from the same localization key as the button, so the tests hold
  // for whichever language is loaded.
  static std::string StepsLeft(int n) {
    return LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_CakeGame_button", n);
  }
  // The pictures cover five cells, so 31 empty ones are available on a new board. Opened cells are
  // skipped, which lets a test call this repeatedly for a new cell each time.
  static int EmptyCell() {
    for (int k = 0; k < ExcavateGameModel::kGrids; ++k)
      if (Game()->GetGridValue(k) == 0 && !Game()->IsOpened(k)) return k;
    return -1;
  }

  std::int64_t now = kDay0 + 10 * 3600 * 1000;
  // Not owned here, and null until OpenFromPanel has run.
  GalleryFunctionsListPanelController* panel = nullptr;
};

// Follows one purchase through the window: with no steps the buy button shows its price, with
// steps the other button shows how many are left, and a tap lowers that number.
TEST_F(ExcavateWindowsTest, TheButtonsFollowTheStepsAndATapOpensItsCell) {
  SetCoins(1000);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  engine::Transform* root = main->transform();
  engine::Transform* content = root->Find("Root/MiddelGroup/DisplayGroup/__Content");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->ChildCount(), 36);
  EXPECT_TRUE(Active(root, "Root/UnderGroup/BuyMoreButton"));
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/BuyMoreButton/__PriceText"), "100");
  EXPECT_FALSE(Active(root, "Root/UnderGroup/DisableButton"));

  // A tap without steps opens nothing.
  ExcavateCellController* cell = main->Cell(EmptyCell());
  ASSERT_TRUE(cell);
  // The empty path presses the button on the cell's own root. The successful tap below uses the
  // inner button of the same cell instead.
  Press(cell->transform(), "");
  EXPECT_FALSE(Game()->IsOpened(cell->Index));

  Press(root, "Root/UnderGroup/BuyMoreButton");
  // The purchase is done as soon as the button is pressed; the frame gives the window time to
  // redraw its buttons.
  Step();
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 900);
  EXPECT_FALSE(Active(root, "Root/UnderGroup/BuyMoreButton"));
  ASSERT_TRUE(Active(root, "Root/UnderGroup/DisableButton"));
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/DisableButton/__DisabledText"), StepsLeft(2));

  Press(cell->transform(), "Root/__NormalGroup/__BGButton1");
  EXPECT_TRUE(Game()->IsOpened(cell->Index));
  // The cover goes away at once, without a frame in between, while the caption with the remaining
  // steps is read only after one.
  EXPECT_FALSE(Active(cell->transform(), "Root/__NullGroup"));
  Step();
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/DisableButton/__DisabledText"), StepsLeft(1));
}

TEST_F(ExcavateWindowsTest, CellsShowTheirPiecesAndTheRewardCellsTheDrawnRewards) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  int pieces = 0;
  for (int k = 0; k < ExcavateGameModel::kGrids; ++k) {
    ExcavateCellController* cell = main->Cell(k);
    ASSERT_TRUE(cell);
    const int value = Game()->GetGridValue(k);
    const bool shown = Active(cell->transform(), "Root/__NormalGroup/__IconImage");
    if (value < 1) {
      EXPECT_FALSE(shown) << "empty cell " << k;
      continue;
    }
    ++pieces;
    EXPECT_TRUE(shown) << "picture cell " << k;
    // Sprite names count pieces from 1 while the stored number starts at 0, so the last piece of
    // the 2x2 picture, with High 3, is "p1_4".
    const std::string name = (ExcavateGameModel::Low(value) == 1 ? "p1_" : "p2_") +
                             std::to_string(ExcavateGameModel::High(value) + 1);
    EXPECT_EQ(cell->View().__IconImageImage->SpriteName(), name) << "cell " << k;
  }
  EXPECT_EQ(pieces, 5) << "a 2x2 and a 1x1 picture";

  // The first two reward cells show the reward drawn for each picture; no third picture, no third icon.
  for (int i = 0; i < 2; ++i) {
    int packed = 0;
    // The reward cells follow the order of the pictures, and in this file the Ids are 1 and 2, so
    // cell i belongs to picture i + 1.
    ASSERT_TRUE(Game()->GetStorage().PictureRewards.TryGetValue(i + 1, packed));
    // Only the type picks the icon, so the high half of the packed reward is enough to find its
    // row.
    auto row = GameConfigManager::Instance()->GetRewardConfig(ExcavateGameModel::High(packed));
    ASSERT_TRUE(row);
    EXPECT_EQ(main->View().RewardExchangeCell[static_cast<std::size_t>(i)].__IconImageImage->SpriteName(), row->MaxImage());
  }
  // The third cell has no picture behind it. Refreshing the icons must leave its sprite as it was
  // and not read past the two pictures.
  const std::string before = main->View().RewardExchangeCell[2].__IconImageImage->SpriteName();
  main->UpdateRewardsIcon();
  EXPECT_EQ(main->View().RewardExchangeCell[2].__IconImageImage->SpriteName(), before);
}

TEST_F(ExcavateWindowsTest, AnOpenWindowPastTheDailyTimeKeepsTheBoardUntilEverythingIsPaid) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  const auto stamp = Game()->GetStorage().LastRefreshTime.Get();
  // Jumps to 10:00 the next day, six hours after the daily layout fell due.
  now += 24LL * 3600 * 1000;
  // 130 frames are a little over two seconds at 60 per second, enough for the check made each
  // second to run and still leave the board alone.
  Step(130);
  EXPECT_EQ(Game()->GetStorage().LastRefreshTime.Get(), stamp) << "unpaid pictures keep the board";
  // The countdown stops at zero and does not turn negative once the time has passed.
  EXPECT_EQ(main->View().__TimerTextText->text(), CommonUtils::FormatLongToTimeStr(0));

  // Everything paid: within a second the board is laid out again and redrawn.
  auto& board = Game()->GetStorage();
  // Marks both pictures as claimed in the save without paying them, which is all
  // IsAllRewardsClaimed looks at.
  board.ClaimedPictures.Add(1);
  board.ClaimedPictures.Add(2);
  ASSERT_TRUE(Game()->IsAllRewardsClaimed());
  // Writing to the save by hand does not tell the window, so it has to be refreshed explicitly.
  main->Refresh();
  ASSERT_TRUE(Active(main->transform(), "Root/UnderGroup/MoreButton"));
  Step(70);
  EXPECT_EQ(Game()->GetStorage().LastRefreshTime.Get(), static_cast<std::uint64_t>(now));
  EXPECT_FALSE(Game()->IsAllRewardsClaimed());
  // The new board starts without steps, so the buy button is back.
  EXPECT_TRUE(Active(main->transform(), "Root/UnderGroup/BuyMoreButton"));
  EXPECT_FALSE(Active(main->transform(), "Root/UnderGroup/MoreButton"));
}

TEST_F(ExcavateWindowsTest, TheBonusLocksTheWindowUntilTheBoxHasPaidEveryPicture) {
  // With a bonus step of 1 the first empty cell opened fires the bonus. Both values are written
  // before the window opens, so it shows them from the start.
  Game()->GetStorage().BonusStep.Set(1);
  Game()->GetStorage().LeftSteps.Set(3);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  const int coins = CoinModel::Instance()->CoinNumber();
  ExcavateCellController* cell = main->Cell(EmptyCell());
  ASSERT_TRUE(cell);
  cell->OnOpenClick();
  // The lock is in force as soon as the click returns, before a frame has passed and before the
  // box is seen to be open, so no second tap can slip in between.
  EXPECT_TRUE(main->IsLockState());
  Step();
  ASSERT_TRUE(Open(ExcavateSpecialBoxController::kPath));
  EXPECT_TRUE(panel->IsLockState());
  // Neither the close nor the reset button may act now: the main window has to stay until the box
  // has paid, and no new board may replace the unpaid one.
  main->OnCloseClick();
  main->OnResetClick();
  EXPECT_TRUE(Open(ExcavateMainUIController::kPath));
  EXPECT_FALSE(Open(ExcavateBuyCardUIController::kPath));

  // The layout's animation flies the picture cells to the box over 0.8 s.
  auto* box = UIManager::Instance()->GetUIWindow<ExcavateSpecialBoxController>(ExcavateSpecialBoxController::kPath);
  ASSERT_TRUE(box);
  ExcavateCellController* picture = nullptr;
  // Any picture cell will do for following the flight, so the first one found is taken.
  for (int k = 0; k < 36 && !picture; ++k)
    if (Game()->GetGridValue(k) >= 1) picture = main->Cell(k);
  ASSERT_TRUE(picture);
  const engine::Vector3 to = box->transform()->Position();
  const engine::Vector3 from = picture->transform()->Position();
  // Requires a real distance between the cell and the box. If they lay together, the arrival check
  // below would pass without any movement.
  ASSERT_GT(std::abs(from.x - to.x) + std::abs(from.y - to.y), 10.0f);
  ASSERT_TRUE(main->View().Animator);
  ASSERT_TRUE(main->View().Animator->HasState("Fly"));
  // Starts the state from its beginning so that the frames can be counted: 25 frames are about
  // 0.42 s, roughly half way, and 30 more make about 0.92 s, past the end of the flight.
  main->View().Animator->Play("Fly", 0.0f);
  Step(25);
  const engine::Vector3 midway = picture->transform()->Position();
  EXPECT_GT(std::abs(midway.x - to.x) + std::abs(midway.y - to.y), 1.0f) << "still on its way";
  Step(30);
  EXPECT_NEAR(picture->transform()->Position().x, to.x, 1.0f);
  EXPECT_NEAR(picture->transform()->Position().y, to.y, 1.0f);

  // Turns the delay from seconds into frames, with five to spare. The frames already run for the
  // flight only add to the margin.
  Step(static_cast<int>(ExcavateSpecialBoxController::kPayDelay * 60) + 5);
  EXPECT_FALSE(Open(ExcavateSpecialBoxController::kPath));
  EXPECT_FALSE(main->IsLockState());
  EXPECT_TRUE(Game()->IsAllRewardsClaimed());
  // At least 500, because picture 1 always gives 500 coins while picture 2 draws either 20 gems or
  // another 500 coins.
  EXPECT_GE(CoinModel::Instance()->CoinNumber(), coins + 500);
  EXPECT_TRUE(Active(main->transform(), "Root/UnderGroup/MoreButton"));
  EXPECT_FALSE(Active(main->transform(), "Root/UnderGroup/DisableButton"));
}

TEST_F(ExcavateWindowsTest, TheWindowAndItsCellsBindEveryChildAndAMissingOneIsNamed) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(main->View().MissingPaths().empty()) << main->View().MissingPaths().front();
  for (const auto& cell : main->View().RewardExchangeCell) EXPECT_TRUE(cell.MissingPaths().empty());
  ASSERT_TRUE(main->Cell(0));
  EXPECT_TRUE(main->Cell(0)->View().MissingPaths().empty()) << main->Cell(0)->View().MissingPaths().front();

  // A cell layout without its cover fails its binding and names the path.
  engine::GameObject* copy = engine::Resources::InstantiateLayout(ExcavateCellView::AssetPath4Component, nullptr);
  ASSERT_TRUE(copy);
  // Removes one child from a fresh copy of the layout. The Step after it comes before the binding,
  // so the search no longer finds the child.
  engine::Destroy(copy->transform()->Find("Root/__NullGroup")->gameObject());
  Step();
  ExcavateCellView view;
  EXPECT_FALSE(view.FindChildren(copy->transform()));
  EXPECT_EQ(view.MissingPaths(), std::vector<std::string>{"Root/__NullGroup"});
  // One missing child does not end the binding: the other fields are still filled in.
  EXPECT_TRUE(view.__BGButton1Button);
  engine::Destroy(copy);

  // A purchase icon without its count fails the window's binding; the icon names the path.
  engine::GameObject* buy = engine::Resources::InstantiateLayout(ExcavateBuyCardUIView::AssetPath4Component, nullptr);
  ASSERT_TRUE(buy);
  // Icons are numbered from 1 in the layout and from 0 in the view, so **Icon7 is Icon[6].
  engine::Destroy(buy->transform()->Find("Root/BGUI/ShowGroup/DescribeGroup/IconGroup/**Icon7/__QuantityText")->gameObject());
  Step();
  ExcavateBuyCardUIView buyView;
  EXPECT_FALSE(buyView.FindChildren(buy->transform()));
  // The failure shows in the return value of the window's binding, but the path is listed by the
  // icon that owns the child. Looking at the window's own list alone would miss it.
  EXPECT_TRUE(buyView.MissingPaths().empty());
  // The list is not reduced to distinct paths: the one absent child is named twice.
  EXPECT_EQ(buyView.Icon[6].MissingPaths(), (std::vector<std::string>{"__QuantityText", "__QuantityText"}));
  EXPECT_TRUE(buyView.Icon[5].MissingPaths().empty());
  engine::Destroy(buy);

  // The bonus box binds whole and plays its appearance.
  Game()->GetStorage().BonusStep.Set(36);
  auto* box = ExcavateSpecialBoxController::Open();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->View().MissingPaths().empty()) << box->View().MissingPaths().front();
  ASSERT_TRUE(box->View().Animator);
  EXPECT_EQ(box->View().Animator->CurrentState(), "appear");
}

// Buys steps twice. The guide step must be unfinished before the first purchase and is finished by
// the guided tap, which is why the second purchase starts nothing.
TEST_F(ExcavateWindowsTest, TheFirstStepPurchaseGuidesToTheMiddleCellAndLaterOnesDoNot) {
  SetCoins(1000);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  auto* guides = WorldGuideManager::Instance();
  ASSERT_FALSE(guides->IsFinished(GuideStepEnum::E_Excavate));
  // Index 18 is half way through the 36 cells: row 3, column 0, both counted from zero.
  ExcavateCellController* middle = main->Cell(18);
  ASSERT_TRUE(middle);
  ASSERT_FALSE(Game()->IsOpened(18));
  Press(main->transform(), "Root/UnderGroup/BuyMoreButton");
  Step();
  ASSERT_TRUE(guides->IsRunning);
  EXPECT_EQ(guides->CurrentStep, static_cast<int>(GuideStepEnum::E_Excavate));
  EXPECT_EQ(guides->CurrentTarget(), middle->gameObject()->rectTransform());
  // Stands for a touch inside the guide's opening. The guide passes it on to the cell, so it
  // spends one of the two bought steps.
  guides->OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});
  Step();
  EXPECT_TRUE(Game()->IsOpened(18)) << "the guided tap opens the middle cell";
  EXPECT_TRUE(guides->IsFinished(GuideStepEnum::E_Excavate));
  EXPECT_FALSE(guides->IsRunning);

  // Spend the last step, buy again: no guide this time.
  ExcavateCellController* cell = main->Cell(EmptyCell());
  ASSERT_TRUE(cell);
  cell->OnOpenClick();
  // The buy button is needed again below, and it is there only when no step is left.
  ASSERT_LT(Game()->LeftSteps(), 1);
  Step();
  SetCoins(100000);
  Press(main->transform(), "Root/UnderGroup/BuyMoreButton");
  Step();
  EXPECT_GE(Game()->LeftSteps(), 1);
  EXPECT_FALSE(guides->IsRunning);
}

TEST_F(ExcavateWindowsTest, ClosingAfterTheDailyTimeWithUnpaidPicturesAsksFirst) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  // 10:00 the next day is past 04:00, and no picture has been paid.
  now += 24LL * 3600 * 1000;
  main->OnCloseClick();
  EXPECT_TRUE(Open(ExcavateMainUIController::kPath));
  EXPECT_TRUE(Open("Common/Notice"));
  // Reopened, the board is laid out afresh.
  UIManager::Instance()->CloseWindow(ExcavateMainUIController::kPath, true);
  Step();
  main = ExcavateMainUIController::Open();
  ASSERT_TRUE(main);
  EXPECT_EQ(Game()->GetStorage().LastRefreshTime.Get(), static_cast<std::uint64_t>(now));
  // The pictures are still unpaid, but the new stamp is only an hour old and the next 04:00 is 17
  // hours off, so this close does not ask.
  now += 3600 * 1000;
  main->OnCloseClick();
  EXPECT_FALSE(Open(ExcavateMainUIController::kPath));
}

// The window is opened on its own here, without the main window beneath it, so the purchase must
// not depend on that one.
TEST_F(ExcavateWindowsTest, ThePurchaseWindowListsEachOptionOnceAndBuysWithEnoughDiamonds) {
  auto* window = ExcavateBuyCardUIController::Open();
  ASSERT_TRUE(window);
  int shown = 0;
  for (int k = 1; k <= 12; ++k)
    shown += Active(window->transform(), "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/**Icon" + std::to_string(k));
  EXPECT_EQ(shown, 2) << "coins 500 (listed twice in the file) and gems 20";
  EXPECT_EQ(TextAt(window->transform(), "Root/BGUI/BuyButton/__PriceText"), "20");
  DiamondModel::Instance()->SetDiamondNumber(50, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  window->OnBuyCard();
  EXPECT_FALSE(Open(ExcavateBuyCardUIController::kPath));
  EXPECT_EQ(Game()->LeftSteps(), 5);
}

TEST_F(ExcavateWindowsTest, TheRewardListsShowTheFirstTwelveOptionsInPictureOrderAndHideTheRest) {
  // Type 2 is the coin reward used throughout the file below, so one sprite is expected in all the
  // shown places.
  auto row = GameConfigManager::Instance()->GetRewardConfig(2);
  ASSERT_TRUE(row);
  const std::string sprite = row->MaxImage();
  // 14 options exceed the twelve places and 3 leave nine of them empty.
  for (int options : {14, 3}) {
    SCOPED_TRACE(options);
    // Two pictures share the options out (coins 1 to n); the second repeats the first's first.
    const int split = options / 2 + 1;
    std::string types1, counts1, types2 = "2", counts2 = "1";
    for (int n = 1; n <= options; ++n) {
      std::string& types = n <= split ? types1 : types2;
      std::string& counts = n <= split ? counts1 : counts2;
      types += (types.empty() ? "" : ", ") + std::string("2");
      counts += (counts.empty() ? "" : ", ") + std::to_string(n);
    }
    ASSERT_TRUE(Configs()->InitConfigFromText(
        R"({"common": [{"Id": 1, "Bonustimes": 36, "NewCardPrice": 20, "StepExtra": 5}],
            "config": [{"Id": 1, "Step": 2, "CoinConsume": 100}],
            "picture": [{"Id": 1, "PictureName": "p1", "Row": 1, "Col": 1, "RewardType": [)" + types1 +
        R"(], "RewardCount": [)" + counts1 + R"(]},
                        {"Id": 2, "PictureName": "p2", "Row": 1, "Col": 1, "RewardType": [)" + types2 +
        R"(], "RewardCount": [)" + counts2 + "]}]}"));
    // The model returns all distinct options; the cut to twelve is made by the windows.
    ASSERT_EQ(static_cast<int>(Game()->GetShowRewards().size()), options);
    auto* buy = ExcavateBuyCardUIController::Open();
    auto* tips = ExcavateTipsUIController::Open();
    ASSERT_TRUE(buy && tips);
    EXPECT_TRUE(buy->View().MissingPaths().empty());
    EXPECT_TRUE(tips->View().MissingPaths().empty());
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE(i + 1);
      const auto& icon = buy->View().Icon[static_cast<std::size_t>(i)];
      const auto& item = tips->View().Item[static_cast<std::size_t>(i)];
      ASSERT_TRUE(icon.gameObject && item.gameObject);
      // With 14 options all twelve places are shown and options 13 and 14 appear nowhere. With 3,
      // places 4 to 12 are hidden.
      EXPECT_EQ(icon.gameObject->ActiveSelf(), i < options);
      EXPECT_EQ(item.gameObject->ActiveSelf(), i < options);
      if (i >= options) continue;
      // The coin counts rise from 1, so place i must show i + 1. A wrong order would therefore
      // show up as a wrong quantity.
      const std::string quantity = Config::RewardsConfig::ParseRewardNumText(row.get(), i + 1);
      EXPECT_EQ(icon.__QuantityTextText->text(), quantity);
      EXPECT_EQ(item.__QuantityTextText->text(), quantity);
      EXPECT_EQ(icon.Image->SpriteName(), sprite) << "the icon's own picture";
      EXPECT_EQ(item.__IconImageImage->SpriteName(), sprite);
    }
    // Both windows are closed before the next round, so that they open anew with the other
    // configuration.
    buy->OnCloseClick();
    tips->OnCloseClick();
    Step();
    EXPECT_FALSE(Open(ExcavateBuyCardUIController::kPath));
    EXPECT_FALSE(Open(ExcavateTipsUIController::kPath));
  }
}

TEST_F(ExcavateWindowsTest, ABoardBoughtShortOfDiamondsOpensTheStoreAndWithEnoughRedrawsTheMainWindow) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  Press(main->transform(), "Root/MiddelGroup/DisplayGroup/ResetButton");
  auto* buy = UIManager::Instance()->GetUIWindow<ExcavateBuyCardUIController>(ExcavateBuyCardUIController::kPath);
  ASSERT_TRUE(buy);
  // One diamond below the price of 20, so the press must lead to the store and leave the board as
  // it is.
  DiamondModel::Instance()->SetDiamondNumber(19, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Press(buy->transform(), "Root/BGUI/BuyButton");
  Step();
  EXPECT_TRUE(Open("Common/StoreUINew")) << "the store opens over the purchase window";
  EXPECT_TRUE(Open(ExcavateBuyCardUIController::kPath));
  EXPECT_EQ(Game()->LeftSteps(), 0);
  // Takes the store away again, so the second press happens with the purchase window on top.
  UIManager::Instance()->CloseWindow("Common/StoreUINew", true);
  Step();

  DiamondModel::Instance()->SetDiamondNumber(25, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Press(buy->transform(), "Root/BGUI/BuyButton");
  Step();
  EXPECT_FALSE(Open(ExcavateBuyCardUIController::kPath));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 5);
  EXPECT_EQ(Game()->LeftSteps(), 5) << "the board's extra steps";
  // The purchase was made in another window, so this also shows that the main window follows a new
  // board without being reopened.
  ASSERT_TRUE(Active(main->transform(), "Root/UnderGroup/DisableButton"));
  EXPECT_EQ(TextAt(main->transform(), "Root/UnderGroup/DisableButton/__DisabledText"), StepsLeft(5));
}

TEST_F(ExcavateWindowsTest, ThePurchaseWindowCountsDownEverySecondToTheDailyLayout) {
  // Reading the record lays the board out if needed and stamps it with 10:00, which puts the next
  // layout 18 hours ahead.
  const std::int64_t next = ExcavateGameModel::NextResetMs(static_cast<std::int64_t>(Game()->GetStorage().LastRefreshTime.Get()));
  auto* buy = ExcavateBuyCardUIController::Open();
  ASSERT_TRUE(buy);
  // Reads the text anew at each call, so the same lambda serves before and after the timer has
  // run.
  const auto shown = [&] { return buy->View().__TimerTextText->text(); };
  EXPECT_EQ(shown(), CommonUtils::FormatLongToTimeStr(next - now)) << "the first call at once";
  now += 1000;
  // 62 frames are just over a second, enough for one tick of the window's timer. The model's time
  // was moved separately the line before.
  Step(62);
  EXPECT_EQ(shown(), CommonUtils::FormatLongToTimeStr(next - now));
  // Five seconds past the layout time, where an unclamped difference would be negative.
  now = next + 5000;
  Step(62);
  EXPECT_EQ(shown(), "00:00:00");
}

TEST_F(ExcavateWindowsTest, TheRewardsWindowClosesOnATouchOutsideAndTheHelpOnATapEvenWhileLocked) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  Press(main->transform(), "Root/MiddelGroup/RewardTipGroup/BG/InfotmationButton");
  auto* tips = UIManager::Instance()->GetUIWindow<ExcavateTipsUIController>(ExcavateTipsUIController::kPath);
  ASSERT_TRUE(tips);
  Step();
  engine::PointerEventData press;
  press.position = {540, 960};  // the panel's middle
  tips->OnPointerDown(press);
  Step();
  EXPECT_TRUE(Open(ExcavateTipsUIController::kPath));
  // Near the screen's corner and outside the panel, so this touch closes the window that the one
  // before left open.
  press.position = {5, 5};
  tips->OnPointerDown(press);
  Step();
  EXPECT_FALSE(Open(ExcavateTipsUIController::kPath));

  // Sets the lock by hand instead of firing a bonus, so no box is open and only the flag can stop
  // the button.
  main->IsLock = true;
  Press(main->transform(), "Root/MiddelGroup/RewardTipGroup/BG/InfotmationButton");
  EXPECT_FALSE(Open(ExcavateTipsUIController::kPath)) << "locked";
  Press(main->transform(), "Root/MiddelGroup/DisplayGroup/HelpButton");
  auto* help = UIManager::Instance()->GetUIWindow<ExcavateHelpUIController>(ExcavateHelpUIController::kPath);
  ASSERT_TRUE(help) << "help answers while locked";
  EXPECT_TRUE(help->View().MissingPaths().empty());
  EXPECT_TRUE(help->View().__TapToContinueStateRectTransform);
  // The empty path presses the button on the help window's root, so a tap does not have to hit a
  // particular child.
  Press(help->transform(), "");
  Step();
  EXPECT_FALSE(Open(ExcavateHelpUIController::kPath));
  // No box will release the lock in this test, so the flag is put back here.
  main->IsLock = false;
}

TEST_F(ExcavateWindowsTest, OpeningTheWindowAndPayingAPictureAreReportedWithTheBoardsTexts) {
  // An unusual amount, so that 777 in the event's second text can only be the coin balance.
  SetCoins(777);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  std::vector<std::pair<std::string, std::string>> opened;
  // The queue also holds other events, so it is filtered by type. Comparing the whole list further
  // down proves that opening the window reports exactly once.
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_game_event() && m.game_event().game_event_type() == RMBI::BiEventRM9::GAME_EVENT_EXCAVATE_SUB_AD)
      opened.emplace_back(m.game_event().data1(), m.game_event().data2());
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::string>>{{"false", "777"}}));

  // The 1x1 picture pays on its one cell; the texts are taken after the claim.
  Game()->GetStorage().LeftSteps.Set(1);
  int cell = -1;
  for (int k = 0; k < 36 && cell < 0; ++k)
    if (Game()->GetGridValue(k) > 0 && ExcavateGameModel::Low(Game()->GetGridValue(k)) == 2) cell = k;
  ASSERT_GE(cell, 0);
  int packed = 0;
  // Picture 2 draws either 20 gems or 500 coins, so the expected text is built from the stored
  // reward: "1,20;" or "2,500;".
  ASSERT_TRUE(Game()->GetStorage().PictureRewards.TryGetValue(2, packed));
  main->Cell(cell)->OnOpenClick();
  // Rebuilds the board's text: 36 states joined by commas, with a 1 only at the opened cell. That
  // 1 would be absent if the text had been taken before the cell was opened.
  std::vector<std::string> states(36, "0");
  states[static_cast<std::size_t>(cell)] = "1";
  std::string board;
  for (const auto& s : states) board += (board.empty() ? "" : ",") + s;
  int grants = 0;
  for (const auto& m : testsupport::QueuedRm9Events()) {
    if (!m.has_item_change() || m.item_change().reason() != RMBI::BiEventRM9::ITEM_CHANGE_REASON_EXCAVATE_GET_REWARD)
      continue;
    ++grants;
    EXPECT_EQ(m.item_change().data1(), "2");
    EXPECT_EQ(m.item_change().data2(),
              std::to_string(ExcavateGameModel::High(packed)) + "," + std::to_string(ExcavateGameModel::Low(packed)) + ";");
    EXPECT_EQ(m.item_change().data3(), board);
  }
  // Without this count the test would pass when no grant was reported, because the checks inside
  // the loop would not run.
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(Open(CommonGetRewardController::kPath)) << "the reward pop-up shows the picture's reward";
}

TEST_F(ExcavateWindowsTest, StepsShortOfCoinsAskToPlayALevelAndBuyNothing) {
  // One coin below the price of 100.
  SetCoins(99);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  Press(main->transform(), "Root/UnderGroup/BuyMoreButton");
  Step();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_TRUE(notice);
  auto& texts = LocalizationManager::Instance();
  EXPECT_EQ(notice->Data.DescString, texts.GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title"));
  EXPECT_EQ(notice->Data.OKButtonText, texts.GetLocalizedString("&key.UI_fragment_description1"));
  // Checks only that the OK button has something to call; the callback itself is not run here.
  EXPECT_TRUE(notice->Data.OKCallback);
  EXPECT_EQ(Game()->LeftSteps(), 0);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 99);
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning) << "no guide after a failed purchase";
}

}  // namespace
}  // namespace ExcavateWindowsTest_ns
