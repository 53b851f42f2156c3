// The dig-site windows: the main window's cells and buttons follow the board,
// a tap opens a cell, the bonus locks the window (and the shop panel) until
// the box has paid, the close asks first once the daily layout is due, and
// the purchase window lists each reward option once.
#include <cmath>
#include <string>
#include <vector>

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
#include "ui/UIManager.h"

namespace ExcavateWindowsTest_ns {
namespace {

using namespace gallerytest;
using ST = Config::Gallery::GalleryShopType;
constexpr std::int64_t kDay0 = 20000 * ExcavateGameModel::kDayMs;

const char* kFile = R"({
  "common": [{"Id": 1, "Bonustimes": 36, "NewCardPrice": 20, "StepExtra": 5}],
  "config": [{"Id": 1, "Step": 2, "CoinConsume": 100}],
  "picture": [
    {"Id": 1, "PictureName": "p1", "Row": 2, "Col": 2, "RewardType": [2, 2], "RewardCount": [500, 500]},
    {"Id": 2, "PictureName": "p2", "Row": 1, "Col": 1, "RewardType": [1, 2], "RewardCount": [20, 500]}]})";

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
    ExcavateGameModel::SetClock({});
    Configs()->InitConfig();
    GalleryFixture::TearDown();
  }
  static Config::Excavate::ExcavateConfigManager* Configs() {
    return Config::Excavate::ExcavateConfigManager::Instance();
  }
  static ExcavateGameModel* Game() { return ExcavateGameModel::Instance(); }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  ExcavateMainUIController* OpenFromPanel() {
    panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    Step(2);
    panel->SetSelectedShopType(ST::ExcavateGame, 1);
    Step();
    return ExcavateMainUIController::Get();
  }
  static void Press(engine::Transform* root, const std::string& path) {
    engine::Transform* t = path.empty() ? root : root->Find(path);
    ASSERT_TRUE(t) << path;
    auto* button = t->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << path;
    button->Press();
  }
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  static std::string StepsLeft(int n) {
    return LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_CakeGame_button", n);
  }
  static int EmptyCell() {
    for (int k = 0; k < ExcavateGameModel::kGrids; ++k)
      if (Game()->GetGridValue(k) == 0 && !Game()->IsOpened(k)) return k;
    return -1;
  }

  std::int64_t now = kDay0 + 10 * 3600 * 1000;
  GalleryFunctionsListPanelController* panel = nullptr;
};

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
  Press(cell->transform(), "");
  EXPECT_FALSE(Game()->IsOpened(cell->Index));

  Press(root, "Root/UnderGroup/BuyMoreButton");
  Step();
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 900);
  EXPECT_FALSE(Active(root, "Root/UnderGroup/BuyMoreButton"));
  ASSERT_TRUE(Active(root, "Root/UnderGroup/DisableButton"));
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/DisableButton/__DisabledText"), StepsLeft(2));

  Press(cell->transform(), "Root/__NormalGroup/__BGButton1");
  EXPECT_TRUE(Game()->IsOpened(cell->Index));
  EXPECT_FALSE(Active(cell->transform(), "Root/__NullGroup"));
  Step();
  EXPECT_EQ(TextAt(root, "Root/UnderGroup/DisableButton/__DisabledText"), StepsLeft(1));
}

TEST_F(ExcavateWindowsTest, TheBonusLocksTheWindowUntilTheBoxHasPaidEveryPicture) {
  Game()->GetStorage().BonusStep.Set(1);
  Game()->GetStorage().LeftSteps.Set(3);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  const int coins = CoinModel::Instance()->CoinNumber();
  ExcavateCellController* cell = main->Cell(EmptyCell());
  ASSERT_TRUE(cell);
  cell->OnOpenClick();
  EXPECT_TRUE(main->IsLockState());
  Step();
  ASSERT_TRUE(Open(ExcavateSpecialBoxController::kPath));
  EXPECT_TRUE(panel->IsLockState());
  main->OnCloseClick();
  main->OnResetClick();
  EXPECT_TRUE(Open(ExcavateMainUIController::kPath));
  EXPECT_FALSE(Open(ExcavateBuyCardUIController::kPath));
  // Locked: another cell does not open.
  ExcavateCellController* other = main->Cell(EmptyCell());
  ASSERT_TRUE(other);
  other->OnOpenClick();
  EXPECT_FALSE(Game()->IsOpened(other->Index));

  // The layout's animation flies the picture cells to the box over 0.8 s.
  auto* box = UIManager::Instance()->GetUIWindow<ExcavateSpecialBoxController>(ExcavateSpecialBoxController::kPath);
  ASSERT_TRUE(box);
  ExcavateCellController* picture = nullptr;
  for (int k = 0; k < 36 && !picture; ++k)
    if (Game()->GetGridValue(k) >= 1) picture = main->Cell(k);
  ASSERT_TRUE(picture);
  const engine::Vector3 to = box->transform()->Position();
  const engine::Vector3 from = picture->transform()->Position();
  ASSERT_GT(std::abs(from.x - to.x) + std::abs(from.y - to.y), 10.0f);
  ASSERT_TRUE(main->View().Animator);
  ASSERT_TRUE(main->View().Animator->HasState("Fly"));
  main->View().Animator->Play("Fly", 0.0f);
  Step(25);
  const engine::Vector3 midway = picture->transform()->Position();
  EXPECT_GT(std::abs(midway.x - to.x) + std::abs(midway.y - to.y), 1.0f) << "still on its way";
  Step(30);
  EXPECT_NEAR(picture->transform()->Position().x, to.x, 1.0f);
  EXPECT_NEAR(picture->transform()->Position().y, to.y, 1.0f);

  Step(static_cast<int>(ExcavateSpecialBoxController::kPayDelay * 60) + 5);
  EXPECT_FALSE(Open(ExcavateSpecialBoxController::kPath));
  EXPECT_FALSE(main->IsLockState());
  EXPECT_TRUE(Game()->IsAllRewardsClaimed());
  EXPECT_GE(CoinModel::Instance()->CoinNumber(), coins + 500);
  EXPECT_TRUE(Active(main->transform(), "Root/UnderGroup/MoreButton"));
  EXPECT_FALSE(Active(main->transform(), "Root/UnderGroup/DisableButton"));
}

TEST_F(ExcavateWindowsTest, TheWindowAndItsCellsBindEveryChildAndAMissingOneIsNamed) {
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->View().MissingPaths().empty()) << main->View().MissingPaths().front();
  for (const auto& cell : main->View().RewardExchangeCell) EXPECT_TRUE(cell.MissingPaths().empty());
  ASSERT_TRUE(main->Cell(0));
  EXPECT_TRUE(main->Cell(0)->View().MissingPaths().empty()) << main->Cell(0)->View().MissingPaths().front();

  // A cell layout without its cover fails its binding and names the path.
  engine::GameObject* copy = engine::Resources::InstantiateLayout(ExcavateCellView::AssetPath4Component, nullptr);
  ASSERT_TRUE(copy);
  engine::Destroy(copy->transform()->Find("Root/__NullGroup")->gameObject());
  Step();
  ExcavateCellView view;
  EXPECT_FALSE(view.FindChildren(copy->transform()));
  EXPECT_EQ(view.MissingPaths(), std::vector<std::string>{"Root/__NullGroup"});
  EXPECT_TRUE(view.__BGButton1Button);
  engine::Destroy(copy);
}

TEST_F(ExcavateWindowsTest, TheFirstStepPurchaseGuidesToTheMiddleCellAndLaterOnesDoNot) {
  SetCoins(1000);
  auto* main = OpenFromPanel();
  ASSERT_TRUE(main);
  auto* guides = WorldGuideManager::Instance();
  ASSERT_FALSE(guides->IsFinished(GuideStepEnum::E_Excavate));
  ExcavateCellController* middle = main->Cell(18);
  ASSERT_TRUE(middle);
  ASSERT_FALSE(Game()->IsOpened(18));
  Press(main->transform(), "Root/UnderGroup/BuyMoreButton");
  Step();
  ASSERT_TRUE(guides->IsRunning);
  EXPECT_EQ(guides->CurrentStep, static_cast<int>(GuideStepEnum::E_Excavate));
  EXPECT_EQ(guides->CurrentTarget(), middle->gameObject()->rectTransform());
  guides->OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});
  Step();
  EXPECT_TRUE(Game()->IsOpened(18)) << "the guided tap opens the middle cell";
  EXPECT_TRUE(guides->IsFinished(GuideStepEnum::E_Excavate));
  EXPECT_FALSE(guides->IsRunning);

  // Spend the last step, buy again: no guide this time.
  ExcavateCellController* cell = main->Cell(EmptyCell());
  ASSERT_TRUE(cell);
  cell->OnOpenClick();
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
  now += 3600 * 1000;
  main->OnCloseClick();
  EXPECT_FALSE(Open(ExcavateMainUIController::kPath));
}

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

}  // namespace
}  // namespace ExcavateWindowsTest_ns
