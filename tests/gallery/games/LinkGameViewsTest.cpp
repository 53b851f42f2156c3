// The link-tiles bindings and pictures: each window's and cell's binding binds
// its shipped layout whole (a child the layout lacks is an error naming the
// layout and the path), every picture the game names is in its atlas, and the
// game window's tiles play their states through the window.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/games/link/GiftViews.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGameViews.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/views/FlyBoxView.h"

namespace LinkGameViewsTest_ns {
namespace {

using namespace gallerytest;
using State = LinkGameCellData::State;

class LinkGameViewsTest : public GalleryFixture {
 protected:
  // Binds a fresh copy of the view's layout, moved off its zero first; `edit` may take children away.
  template <class V>
  static bool BindCopy(V& view, const std::vector<std::string>& remove = {}) {
    engine::GameObject* copy = engine::Resources::InstantiateLayout(V::AssetPath4Component, nullptr);
    EXPECT_TRUE(copy) << V::AssetPath4Component;
    if (!copy) return false;
    EXPECT_EQ(std::string("UI/") + V::AssetPath4UIWindow, V::AssetPath4Component);
    copy->rectTransform()->SetLocalPosition({40, 30, 0});
    for (const auto& path : remove) engine::DestroyImmediate(copy->Find(path));
    const bool ok = view.FindChildren(copy->transform());
    EXPECT_EQ(copy->rectTransform()->LocalPosition().x, 0.f) << V::AssetPath4Component;
    return ok;
  }
  template <class V>
  static void ExpectWhole() {
    V view;
    EXPECT_TRUE(BindCopy(view)) << V::AssetPath4Component << " lacks "
                                << (view.MissingPaths().empty() ? "" : view.MissingPaths()[0]);
  }
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
};

TEST_F(LinkGameViewsTest, EveryWindowAndCellBindsItsLayoutWholeAndAMissingChildIsNamed) {
  ExpectWhole<GallerySameConnectionUIView>();
  ExpectWhole<GallerySameConnectionCellView>();
  ExpectWhole<FlyBoxView>();
  ExpectWhole<GallerySameConnectionContinueUIView>();
  ExpectWhole<GallerySameConnectionRewardView>();
  ExpectWhole<GallerySameConnectionRewardItemView>();
  ExpectWhole<GallerySameConnectionTipsUIView>();
  ExpectWhole<GallerySameConnectionTipCellView>();
  ExpectWhole<GallerySameConnectionHelpView>();

  // The game window's root and its buy button carry the animators the binding names.
  {
    GallerySameConnectionUIView view;
    ASSERT_TRUE(BindCopy(view));
    EXPECT_TRUE(view.Animator && view.Canvas && view.__BuyMoreButtonAnimator && view.CountDownBGLeft__TextText);
  }
  // A child the layout lacks fails the binding; the error names the layout and the path, the rest still binds.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  GallerySameConnectionUIView window;
  const bool windowBound = BindCopy(window, {"Root/__SuspendButton"});
  GallerySameConnectionCellView cell;
  const bool cellBound = BindCopy(cell, {"Root/__NormalGroup/SelectButton"});
  engine::Debug::SetHandler(nullptr);
  EXPECT_FALSE(windowBound);
  EXPECT_EQ(window.MissingPaths(), std::vector<std::string>(3, "Root/__SuspendButton"));
  EXPECT_TRUE(window.__CloseButtonButton);
  EXPECT_TRUE(log->Contains(R"(layout "GallerySameConnectionUI" lacks "Root/__SuspendButton")"));
  EXPECT_FALSE(cellBound);
  EXPECT_EQ(cell.MissingPaths(), std::vector<std::string>{"Root/__NormalGroup/SelectButton"});
  EXPECT_TRUE(log->Contains(R"(layout "GallerySameConnectionCell" lacks "Root/__NormalGroup/SelectButton")"));
}

TEST_F(LinkGameViewsTest, EveryPictureTheGameNamesIsInItsAtlas) {
  ASSERT_EQ(LinkGameModel::SourceData.size(), 20u);
  for (const int kind : LinkGameModel::SourceData) {
    auto sprite = LinkGameModel::GetCellIcon(kind);
    ASSERT_TRUE(sprite) << kind;
    EXPECT_EQ(sprite->name, LinkGameModel::CellIconName(kind));
  }
  auto box = LinkGameModel::GetBoxIcon();
  ASSERT_TRUE(box) << "the box of the board and of the chest from level 2 on";
  EXPECT_EQ(box->name, "LinkGameCards_Box6");
  EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(LinkGameModel::kAtlas, "LinkGameCards_Box0"))
      << "the chest before a level is cleared";
}

TEST_F(LinkGameViewsTest, TheWindowsTilesShowTheirPicturesAndPlayTheirStates) {
  InstallGallery();
  InstallGalleryGames();
  UIRoot::Instance();
  WorldGuideManager::Instance()->SaveStep(StepId(GuideStepEnum::E_LinkGameGuide));
  auto* window = GallerySameConnectionUIController::Open();
  ASSERT_TRUE(window);
  Step();
  Corvane::LinkGameLogic* logic = window->LinkGameLogic();
  ASSERT_TRUE(logic);
  // The box cell at the centre shows the box, every other cell its kind's picture.
  for (int k = 0; k < 9; ++k) {
    engine::Transform* cell = window->Cell(k)->transform();
    const bool box = k == 4;
    EXPECT_EQ(Active(cell, "Root/__SpecialGroup"), box) << k;
    EXPECT_EQ(Active(cell, "Root/__NormalGroup"), !box) << k;
    auto* icon = cell->Find("Root/__NormalGroup/BG/__IconImage")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(icon->SpriteName(), box ? "LinkGameCards_Box6" : LinkGameModel::CellIconName(logic->GetCellData(k).Data));
  }
  auto* chest = window->transform()->Find("Root/MiddelGroup/RewardGroup/BG/BoxImage")->gameObject()->GetComponent<engine::Image>();
  EXPECT_EQ(chest->SpriteName(), "LinkGameCards_Box0") << "no level cleared yet";

  SetCoins(1000);
  window->OnBuyClick();
  ASSERT_FALSE(logic->Pause);
  auto stateOf = [&](int index) {
    return window->Cell(index)->gameObject()->GetComponent<engine::Animator>()->CurrentState();
  };
  // Two tiles of different kinds: the first is raised when the selection moves to the second.
  int a = 0, other = -1, twin = -1;
  for (const auto& c : logic->Cells()) {
    if (c.CellState != State::Init || c.Index == a) continue;
    if (c.Data == logic->GetCellData(a).Data && twin < 0) twin = c.Index;
    if (c.Data != logic->GetCellData(a).Data && other < 0) other = c.Index;
  }
  ASSERT_GE(other, 0);
  ASSERT_GE(twin, 0);
  window->Cell(a)->OnLinkClick();
  EXPECT_EQ(stateOf(a), "down");
  window->Cell(other)->OnLinkClick();
  EXPECT_EQ(stateOf(a), "up");
  EXPECT_EQ(stateOf(other), "down");
  window->Cell(a)->OnLinkClick();
  window->Cell(twin)->OnLinkClick();
  EXPECT_EQ(stateOf(a), "disapper");
  EXPECT_EQ(stateOf(twin), "disapper");
  EXPECT_EQ(stateOf(other), "up");
}

// The chest cell and its tip have no window: drawn here, bound through their views.
TEST_F(LinkGameViewsTest, TheChestCellAndItsTipDrawThroughTheirBindings) {
  engine::Screen::SetResolution(1080, 1920);
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* cell = engine::Resources::InstantiateLayout(GiftCell5View::AssetPath4Component, canvas);
  ASSERT_TRUE(cell);
  GiftCell5View view;
  ASSERT_TRUE(view.FindChildren(cell->transform()));
  ASSERT_TRUE(view.Image && view.Button && view.Animator);
  auto* number = view.GiftTips.__NumTextRectTransform->gameObject()->GetComponent<engine::Text>();
  ASSERT_TRUE(number);
  number->SetText("x5");
  engine::GameObject* tip = engine::Resources::InstantiateLayout(GiftTipsView::AssetPath4Component, canvas);
  ASSERT_TRUE(tip);
  GiftTipsView tipView;
  ASSERT_TRUE(tipView.FindChildren(tip->transform(), false));
  tip->transform()->SetLocalPosition({0, -400, 0});
  Step(2);
  const auto file = engine::Application::PersistentDataPath() / "link_gift_cell.png";
  ASSERT_TRUE(engine::Screen::CaptureToFile(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
}  // namespace LinkGameViewsTest_ns
