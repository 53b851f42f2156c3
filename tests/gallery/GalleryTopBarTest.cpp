// The gallery top bar: the coin counter follows only displayed coin changes
// and bounces on a gain, the coin icon is the current world's, a screen of at
// most 3:2 loads the tablet layout through the resource cache, the show flags
// and fly targets, and the drawing order above a pop-up.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/ui/GalleryTopUIController.h"

namespace gallerytest {
namespace gallery_top_bar_test {

// Builds top bars under the UI root and checks what a player would see: counter text, bounce,
// icon, layout, visible groups and drawing order. The layout and the coin icon are settled while
// the bar is created, so screen size, atlas and world must be set before NewBar(). Coin and
// fragment changes reach the bar as dispatched events, and a Step() lets them arrive before the
// text is read. Screen size and the downloaded-resources root are global, so the fixture remembers
// them and TearDown puts them back.
class GalleryTopBarTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    // The returned root is not needed here; asking for it makes sure it exists before NewBar()
    // reads mRoot.
    UIRoot::Instance();
    width_ = engine::Screen::Width();
    height_ = engine::Screen::Height();
  }
  // Undoes the test's changes before the base fixture shuts down, the reverse of the order in
  // SetUp.
  void TearDown() override {
    engine::Screen::SetResolution(width_, height_);
    // An empty path means WriteCoinAtlas() did not run, so downloaded_ holds no root worth
    // restoring.
    if (!atlasRoot_.empty()) {
      // The root is switched back before the folder is deleted, so resources do not point at a
      // missing directory.
      engine::Resources::SetDownloadedRoot(downloaded_);
      // With an error code remove_all() does not throw, so a leftover file cannot fail the test.
      std::error_code ignored;
      std::filesystem::remove_all(atlasRoot_, ignored);
    }
    GalleryFixture::TearDown();
  }
  // Makes a further bar with each call rather than sharing one, so several can be alive together,
  // as the drawing-order test needs.
  static GalleryTopUIController* NewBar() {
    return GalleryTopUIController::Create(UIRoot::Instance()->mRoot.Get()->transform());
  }
  // A downloaded "UICommon/UICommon" atlas holding the two worlds' coins.
  void WriteCoinAtlas() {
    // The process id keeps test runs in parallel from writing into each other's folder.
    atlasRoot_ = std::filesystem::temp_directory_path() / ("gallery_top_bar_" + std::to_string(::getpid()));
    downloaded_ = engine::Resources::DownloadedRoot();
    std::filesystem::create_directories(atlasRoot_ / "UICommon");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the root is switched to it.
    std::ofstream(atlasRoot_ / "UICommon" / "UICommon.json")
        << R"({"sprites": [{"name": "icon_coin_world1", "size": [64, 64]}, {"name": "icon_coin_world2", "size": [64, 64]}]})";
    engine::Resources::SetDownloadedRoot(atlasRoot_);
  }
  // Find() and GetComponent() are used unchecked, so the path must exist in the layout and carry a
  // text.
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
  // A null text means the counter must keep what it showed. The bouncing row comes last, so no
  // later row has to wait for the animation to end.
  struct Case {
    int current, changed;
    bool display;
    const char* text;
    bool bounces;
  } cases[] = {{500, 20, false, nullptr, false}, {510, 0, true, "510", false}, {530, 20, true, "530", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    // Read before the event is sent; the first case compares against it.
    const std::string before = Text(bar, "TopUILayout/__Coin/__CoinText");
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<CoinChangedEvent>(c.current, c.changed, c.display, false));
    Step();
    EXPECT_EQ(Text(bar, "TopUILayout/__Coin/__CoinText"), c.text ? std::string(c.text) : before);
    // The second case is displayed but changes by 0, so the text moves to 510 without a bounce;
    // the gain of 20 in the third starts it.
    EXPECT_EQ(CoinAnimator(bar)->IsInState("MainUI_Top_coin"), c.bounces);
  }
}

TEST_F(GalleryTopBarTest, TheCoinIconIsTheCurrentWorldsCoin) {
  // The atlas has to be in place first, because the sprite name is checked straight after
  // creation, with no frame in between.
  WriteCoinAtlas();
  for (const int world : {1, 2}) {
    SCOPED_TRACE(world);
    ClientMgr::Instance()->CurrWorldId = world;
    auto* bar = NewBar();
    ASSERT_TRUE(bar);
    auto* icon = bar->transform()->Find("TopUILayout/__Coin/__CoinIcon")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(icon->SpriteName(), "icon_coin_world" + std::to_string(world));
  }
  // The world id lives in a singleton that this fixture's TearDown does not restore.
  ClientMgr::Instance()->CurrWorldId = 1;
}

TEST_F(GalleryTopBarTest, AScreenOfAtMostThreeToTwoLoadsTheTabletLayout) {
  // The ratios are 1.78, 1.33 and exactly 1.5, so the last row checks that 3:2 itself counts as a
  // tablet.
  struct Case {
    int width, height;
    const char* layout;
  } cases[] = {{1920, 1080, "GalleryTopUI"}, {2048, 1536, "GalleryTopUI_IPAD"}, {1800, 1200, "GalleryTopUI_IPAD"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    // Must come before NewBar(), as the layout is picked from the screen size at creation.
    engine::Screen::SetResolution(c.width, c.height);
    auto* bar = NewBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->gameObject()->Name(), std::string(c.layout) + "(Clone)");
    // Both layouts carry the same groups.
    bar->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::Diamond);
    EXPECT_TRUE(bar->GetTargetByType(GalleryTopUIController::Coin));
    EXPECT_TRUE(bar->GetTargetByType(GalleryTopUIController::Diamond));
    // The layout comes through the resource manager's cache.
    EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->IsCached("UI/Gallery/" + std::string(c.layout)));
    // The step lets the destruction finish, so the next case does not start beside the old bar.
    engine::Destroy(bar->gameObject());
    Step();
  }
}

TEST_F(GalleryTopBarTest, FlagsShowTheirGroupsTargetsAreSingleKindsAndBarsStayAboveAPopUp) {
  auto* bar = NewBar();
  ASSERT_TRUE(bar);
  Step();
  auto shown = [bar](const char* group) {
    return bar->transform()->Find(std::string("TopUILayout/") + group)->gameObject()->ActiveSelf();
  };
  // The flags add up as bits: 9 is 8 + 1 for coins and gems, 6 is 4 + 2 for both fragments, and 16
  // belongs to no group.
  struct Case {
    int flags;
    bool coin, blue, red, gems;
  } cases[] = {{9, true, false, false, true}, {0, false, false, false, false}, {6, false, true, true, false},
               {16, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    // Each call replaces the whole set: the 0 after 9 hides what was shown.
    bar->SetVisible(c.flags);
    EXPECT_EQ(shown("__Coin"), c.coin);
    EXPECT_EQ(shown("__Debris"), c.blue);
    EXPECT_EQ(shown("__PuzzleDebris"), c.red);
    EXPECT_EQ(shown("__Diamonds"), c.gems);
  }
  // 3 is 1 + 2, a mix of two kinds, and a fly target exists for a single kind only.
  EXPECT_EQ(bar->GetTargetByType(3), nullptr);
  ASSERT_TRUE(bar->GetTargetByType(GalleryTopUIController::DebrisBlue));
  EXPECT_EQ(bar->GetTargetByType(GalleryTopUIController::DebrisBlue)->gameObject()->Name(), "DebrisIcon");
  EXPECT_EQ(bar->GetTargetByType(GalleryTopUIController::DebrisRed)->gameObject()->Name(), "PuzzleDebrisIcon");
  // The gems' help button starts hidden.
  EXPECT_FALSE(bar->transform()->Find("TopUILayout/__Diamonds/InformationButton")->gameObject()->ActiveSelf());

  // A fragment change of another kind leaves both counts as they are.
  const std::string blue = bar->CountText(GalleryTopUIController::DebrisBlue);
  const std::string red = bar->CountText(GalleryTopUIController::DebrisRed);
  // Kind 7 is neither of the two fragments shown, so its total of 12345 must not turn up in either
  // counter.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<DebrisChangeEvent>(static_cast<Config::Gallery::GalleryDebrisType>(7), 12345, 5));
  Step();
  EXPECT_EQ(bar->CountText(GalleryTopUIController::DebrisBlue), blue);
  EXPECT_EQ(bar->CountText(GalleryTopUIController::DebrisRed), red);

  // A pop-up at order 30 lifts a bar at 30 to 31 and the next window's order past it; a bar above stays.
  auto* popup = engine::GameObject::Create("PopUp", UIRoot::Instance()->mRoot.Get(), true);
  popup->AddComponent<engine::Canvas>()->sortingOrder = 30;
  auto* canvas = bar->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas);
  // An equal order is the edge case: a tie with the pop-up must still lift the bar, to 30 + 1.
  canvas->sortingOrder = 30;
  auto* high = NewBar();
  ASSERT_TRUE(high);
  high->gameObject()->GetComponent<engine::Canvas>()->sortingOrder = 45;
  // Starts the root's counter low, so that reaching 46 can only come from the check: one past the
  // highest bar at 45, not past the lifted one at 31.
  UIRoot::Instance()->CanvasOrder(10);
  GalleryTopUIController::CheckSortingOrder(popup->transform());
  EXPECT_EQ(canvas->sortingOrder, 31);
  EXPECT_EQ(high->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 45);
  EXPECT_GE(UIRoot::Instance()->CanvasOrder(), 46);
  EXPECT_TRUE(GalleryTopUIController::IsInstance(high->transform()));
  // Kept as a bare address to ask about later; the test does not read through it after the bar is
  // destroyed.
  engine::Transform* gone = high->transform();
  engine::Destroy(high->gameObject());
  Step();
  EXPECT_FALSE(GalleryTopUIController::IsInstance(gone));
  EXPECT_TRUE(GalleryTopUIController::IsInstance(bar->transform()));
}

}  // namespace gallery_top_bar_test
}  // namespace gallerytest
