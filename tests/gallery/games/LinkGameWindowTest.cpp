// The link-tiles window: the board's cells on screen, the payment that starts
// the game, taps on cells that clear pairs, the next level's board, and the
// pause pop-up that keeps the game paused until it is answered.
#include <map>
#include <string>
#include <vector>

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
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

}  // namespace
}  // namespace LinkGameWindowTest_ns
