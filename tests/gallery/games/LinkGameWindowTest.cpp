// The link-tiles window: the board's cells on screen, the payment that starts
// the game, taps on cells that clear pairs, the next level's board, and the
// pause pop-up that keeps the game paused until it is answered; the timer's
// seconds and colour, a payment refused for coins, continuing and giving up.
#include <map>
#include <string>
#include <vector>

#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGamePopups.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace LinkGameWindowTest_ns {
namespace {

using namespace gallerytest;
using ST = Config::Gallery::GalleryShopType;
using State = LinkGameCellData::State;

class LinkGameWindowTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
  }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  template <class C>
  static C* At(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
  }
  static NoticeController* Notice() {
    return UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  }
  static std::string Text(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
};

TEST_F(LinkGameWindowTest, APaidGameTurnsTapsIntoClearsAndShowsTheNextBoard) {
  // The first-play and box guides would hold the game.
  WorldGuideManager::Instance()->SaveStep(StepId(GuideStepEnum::E_LinkGameGuide));
  WorldGuideManager::Instance()->SaveStep(StepId(GuideStepEnum::E_LinkGameGuideBox));
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  panel->SetSelectedShopType(ST::LinkGame, 1);
  Step();
  auto* window = GallerySameConnectionUIController::Get();
  ASSERT_TRUE(window);
  LinkGameLogic* logic = window->LinkGameLogic();
  ASSERT_TRUE(logic);
  engine::Transform* root = window->transform();
  // The sample's first level: side 3.
  ASSERT_EQ(logic->Dimension(), 3);
  EXPECT_TRUE(Active(root, "Root/MiddelGroup/DisplayGroup/__ThreeContent"));
  EXPECT_TRUE(Active(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
  EXPECT_FALSE(Active(root, "Root/__SuspendButton"));
  ASSERT_TRUE(window->Cell(8));
  window->Cell(0)->OnLinkClick();
  EXPECT_EQ(logic->LastTouchIndex, -1) << "no game before the payment";

  SetCoins(1000);
  window->OnBuyClick();
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 1000 - Configs()->LinkGamecoinConsume());
  EXPECT_FALSE(logic->Pause);
  EXPECT_TRUE(Active(root, "Root/__SuspendButton"));
  // The first-play guide may pause the game; it is not under test here.
  logic->Pause = false;
  std::map<int, std::vector<int>> byKind;
  for (const auto& cell : logic->Cells())
    if (cell.CellState == State::Init) byKind[cell.Data].push_back(cell.Index);
  for (const auto& [kind, cells] : byKind)
    for (std::size_t k = 0; k + 1 < cells.size(); k += 2) {
      auto* tapped = window->Cell(cells[k]);
      ASSERT_TRUE(tapped);
      tapped->OnLinkClick();
      window->Cell(cells[k + 1])->OnLinkClick();
    }
  EXPECT_EQ(logic->LinkGameId(), 2);
  // The pause pop-up, opened while the next board is coming, keeps the game paused past the refresh.
  window->OnPauseClick();
  EXPECT_TRUE(logic->Pause);
  const float left = logic->Time;
  Step(60);
  EXPECT_TRUE(Active(root, "Root/MiddelGroup/DisplayGroup/__FiveContent")) << "level 2 has side 5";
  EXPECT_TRUE(window->Cell(24));
  EXPECT_TRUE(logic->Pause);
  EXPECT_FLOAT_EQ(logic->Time, left);
  EXPECT_TRUE(Open("Common/Notice"));
  window->OnCloseClick();
  EXPECT_FALSE(Open(GallerySameConnectionUIController::kPath));
}

TEST_F(LinkGameWindowTest, TheTimerShowsWholeSecondsRedBelowTenAndThePausePopUpContinuesOrGivesUp) {
  for (auto step : {GuideStepEnum::E_LinkGameGuide, GuideStepEnum::E_LinkGameGuideBox})
    WorldGuideManager::Instance()->SaveStep(StepId(step));
  auto* window = GallerySameConnectionUIController::Open();
  ASSERT_TRUE(window);
  Step();
  LinkGameLogic* logic = window->LinkGameLogic();
  ASSERT_TRUE(logic);
  engine::Transform* root = window->transform();
  const std::string left = "Root/MiddelGroup/DisplayGroup/CountDownGroup/CountDownBGLeft/";
  auto* seconds = At<engine::Text>(root, left + "__Text");
  auto* fill = At<engine::Image>(root, left + "__CountDownClockImage");
  ASSERT_TRUE(seconds && fill);
  const int full = Configs()->LinkGameTime();
  ASSERT_GT(full, 10);
  EXPECT_EQ(seconds->text(), std::to_string(full)) << "the full time before the payment";
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f) << "full (the timer starts 0.1 s over)";

  // Too few coins: the way to the newest level, nothing spent, still waiting.
  const int price = Configs()->LinkGamecoinConsume();
  ASSERT_GT(price, 0);
  SetCoins(price - 1);
  window->OnBuyClick();
  ASSERT_TRUE(Notice());
  EXPECT_EQ(Notice()->Data.DescString, Text("&key.UI_upgrade_outofcoins_confirm_title"));
  EXPECT_EQ(Notice()->Data.OKButtonText.value_or(""), Text("&key.UI_fragment_description1"));
  EXPECT_FALSE(Notice()->Data.HasCancelButton);
  EXPECT_TRUE(Notice()->Data.HasCloseButton);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), price - 1);
  EXPECT_TRUE(logic->Pause);
  EXPECT_TRUE(Active(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
  Notice()->CloseWindow(true);
  Step();

  SetCoins(price);
  window->OnBuyClick();
  ASSERT_FALSE(logic->Pause);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 0);
  logic->Time = 9.5f;
  window->UpdateTime();
  EXPECT_EQ(seconds->text(), "9");
  EXPECT_EQ(seconds->color, (engine::Color{1, 0, 0, 1}));
  Step();
  // The fill follows the timer within a frame's step.
  EXPECT_NEAR(fill->FillAmount(), logic->Time / static_cast<float>(full), 1e-3f);
  logic->Time = 12.0f;
  window->UpdateTime();
  EXPECT_EQ(seconds->text(), "12");
  EXPECT_EQ(seconds->color, engine::Color::White());

  // Pause: the game stands still until its pop-up is answered; OK goes on.
  window->OnPauseClick();
  ASSERT_TRUE(Notice());
  EXPECT_EQ(Notice()->Data.DescString, Text("&key.UI_pause_desc_text"));
  EXPECT_EQ(Notice()->Data.OKButtonText.value_or(""), Text("&key.UI_button_continue"));
  EXPECT_EQ(Notice()->Data.CancelButtonText.value_or(""), Text("&key.UI_signin_discard_text"));
  EXPECT_TRUE(Notice()->Data.HasCancelButton);
  EXPECT_FALSE(Notice()->Data.HasCloseButton);
  EXPECT_TRUE(logic->Pause);
  const float held = logic->Time;
  Step(30);
  EXPECT_FLOAT_EQ(logic->Time, held);
  auto ok = Notice()->Data.OKCallback;
  Notice()->CloseWindow(true);
  ok();
  EXPECT_FALSE(logic->Pause);
  Step(30);
  EXPECT_LT(logic->Time, held);

  // A lost focus pauses as the button does; giving up in level 1 draws no chest and waits for a payment again.
  window->OnApplicationFocus(false);
  ASSERT_TRUE(Notice());
  EXPECT_TRUE(logic->Pause);
  auto giveUp = Notice()->Data.CancelCallback;
  Notice()->CloseWindow(true);
  giveUp();
  Step();
  EXPECT_FALSE(Open(GallerySameConnectionRewardController::kPath));
  EXPECT_EQ(logic->LinkGameId(), 1);
  EXPECT_TRUE(logic->Pause);
  EXPECT_FLOAT_EQ(logic->Time, static_cast<float>(full) + 0.1f);
  EXPECT_TRUE(Active(root, "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
  EXPECT_FALSE(Active(root, "Root/__SuspendButton"));
  window->OnCloseClick();
}

}  // namespace
}  // namespace LinkGameWindowTest_ns
