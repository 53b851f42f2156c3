// The gallery top bar: the coin counter follows only displayed coin changes
// and bounces on a gain, the coin icon is the current world's, and a screen
// of at most 3:2 loads the tablet layout.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/ui/GalleryTopUIController.h"

namespace gallerytest {
namespace gallery_top_bar_test {

class GalleryTopBarTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    UIRoot::Instance();
    width_ = engine::Screen::Width();
    height_ = engine::Screen::Height();
  }
  void TearDown() override {
    engine::Screen::SetResolution(width_, height_);
    if (!atlasRoot_.empty()) {
      engine::Resources::SetDownloadedRoot(downloaded_);
      std::error_code ignored;
      std::filesystem::remove_all(atlasRoot_, ignored);
    }
    GalleryFixture::TearDown();
  }
  static GalleryTopUIController* NewBar() {
    return GalleryTopUIController::Create(UIRoot::Instance()->mRoot.Get()->transform());
  }
  // A downloaded "UICommon/UICommon" atlas holding the two worlds' coins.
  void WriteCoinAtlas() {
    atlasRoot_ = std::filesystem::temp_directory_path() / ("gallery_top_bar_" + std::to_string(::getpid()));
    downloaded_ = engine::Resources::DownloadedRoot();
    std::filesystem::create_directories(atlasRoot_ / "UICommon");
    std::ofstream(atlasRoot_ / "UICommon" / "UICommon.json")
        << R"({"sprites": [{"name": "icon_coin_world1", "size": [64, 64]}, {"name": "icon_coin_world2", "size": [64, 64]}]})";
    engine::Resources::SetDownloadedRoot(atlasRoot_);
  }
  static std::string Text(GalleryTopUIController* bar, const char* path) {
    return bar->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
  }
  static engine::Animator* CoinAnimator(GalleryTopUIController* bar) {
    return bar->transform()->Find("TopUILayout/__Coin")->gameObject()->GetComponent<engine::Animator>();
  }

  int width_ = 0, height_ = 0;
  std::filesystem::path atlasRoot_, downloaded_;
};

TEST_F(GalleryTopBarTest, TheCoinCounterFollowsDisplayedChangesAndBouncesOnlyOnAGain) {
  auto* bar = NewBar();
  ASSERT_TRUE(bar);
  Step();
  ASSERT_TRUE(CoinAnimator(bar));
  struct Case {
    int current, changed;
    bool display;
    const char* text;
    bool bounces;
  } cases[] = {{500, 20, false, nullptr, false}, {510, 0, true, "510", false}, {530, 20, true, "530", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    const std::string before = Text(bar, "TopUILayout/__Coin/__CoinText");
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<CoinChangedEvent>(c.current, c.changed, c.display, false));
    Step();
    EXPECT_EQ(Text(bar, "TopUILayout/__Coin/__CoinText"), c.text ? std::string(c.text) : before);
    EXPECT_EQ(CoinAnimator(bar)->IsInState("MainUI_Top_coin"), c.bounces);
  }
}

TEST_F(GalleryTopBarTest, TheCoinIconIsTheCurrentWorldsCoin) {
  WriteCoinAtlas();
  for (const int world : {1, 2}) {
    SCOPED_TRACE(world);
    ClientMgr::Instance()->CurrWorldId = world;
    auto* bar = NewBar();
    ASSERT_TRUE(bar);
    auto* icon = bar->transform()->Find("TopUILayout/__Coin/__CoinIcon")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(icon->SpriteName(), "icon_coin_world" + std::to_string(world));
  }
  ClientMgr::Instance()->CurrWorldId = 1;
}

TEST_F(GalleryTopBarTest, AScreenOfAtMostThreeToTwoLoadsTheTabletLayout) {
  struct Case {
    int width, height;
    const char* layout;
  } cases[] = {{1920, 1080, "GalleryTopUI"}, {2048, 1536, "GalleryTopUI_IPAD"}, {1800, 1200, "GalleryTopUI_IPAD"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    engine::Screen::SetResolution(c.width, c.height);
    auto* bar = NewBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->gameObject()->Name(), std::string(c.layout) + "(Clone)");
    // Both layouts carry the same groups.
    bar->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::Diamond);
    EXPECT_TRUE(bar->GetTargetByType(GalleryTopUIController::Coin));
    EXPECT_TRUE(bar->GetTargetByType(GalleryTopUIController::Diamond));
    engine::Destroy(bar->gameObject());
    Step();
  }
}

}  // namespace gallery_top_bar_test
}  // namespace gallerytest
