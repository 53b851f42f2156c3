// The gallery help page's footer before and after the gallery opens, its way
// to the card shop, and the fragment help opened from the top bar.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryHelpWindows.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "lobby/main/MainUIServices.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_help_test {

// Drives the two help pages through the real UI manager, checking what they show and where their
// buttons lead. SetUp installs the gallery and touches UIRoot before a test opens anything. Each
// test then opens a page, calls Step, and looks the window up or measures it, with another Step
// after a close before the result is read. The tests share the player's level progress and the UI
// root, so the order of changes within a test matters.
class GalleryHelpTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  // A path that finds nothing reads as hidden. The footer test expects each of its two paths shown
  // in one of its passes, so a missing child still fails there.
  static bool Shown(GalleryHelpController* w, const std::string& path) {
    engine::Transform* t = w->transform()->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
};

TEST_F(GalleryHelpTest, TheFooterOffersTheShopOnlyOnceTheGalleryIsOpen) {
  // The locked pass has to run first, because nothing in the loop takes back the level passed in
  // the second one.
  for (const bool passed : {false, true}) {
    SCOPED_TRACE(passed);
    if (passed) CommonUtils::LevelPassed(1023);
    ASSERT_EQ(Model()->ShouldShowIcon(), passed);
    // The lobby's help buttons reach the page through the main UI's features.
    MainUIServices::Features().OpenGalleryHelp();
    Step();
    auto* w = UIManager::Instance()->GetUIWindow<GalleryHelpController>(GalleryHelpController::kPath);
    ASSERT_TRUE(w);
    EXPECT_EQ(Shown(w, "GalleryHelp/BottomGroup/__GoToState"), passed);
    EXPECT_EQ(Shown(w, "GalleryHelp/BottomGroup/__TapToContinueState"), !passed);
    // Closing here lets the second pass open the page afresh, with the footer chosen for the open
    // gallery.
    if (!passed) {
      w->Close();
      Step();
      EXPECT_FALSE(Open(GalleryHelpController::kPath));
      continue;
    }
    w->CloseAndToCardStore();
    Step();
    EXPECT_FALSE(Open(GalleryHelpController::kPath));
    EXPECT_TRUE(GalleryFunctionsListPanelController::GetUIWindow());
  }
}

TEST_F(GalleryHelpTest, TheTopBarsFragmentButtonOpensTheFragmentHelp) {
  auto* bar = GalleryTopUIController::Create(UIRoot::Instance()->mRoot.Get()->transform());
  ASSERT_TRUE(bar);
  auto* button = bar->transform()->Find("TopUILayout/__Debris/InformationButton");
  ASSERT_TRUE(button);
  // Invoking onClick directly tests the button's wiring without any touch input.
  button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  Step();
  auto* w = UIManager::Instance()->GetUIWindow<GalleryDebrisHelpController>(GalleryDebrisHelpController::kPath);
  ASSERT_TRUE(w);
  w->Close();
  Step();
  EXPECT_FALSE(Open(GalleryDebrisHelpController::kPath));
}

TEST_F(GalleryHelpTest, EveryTextOfBothPagesFitsItsBoxInTheCurrentLanguage) {
  // The pages' texts in English, as the game shows them.
  LocalizationManager::Instance().SetCurrentLocale("en");
  Config::LocaleConfigManager::Instance()->InitConfigs();
  UIRoot::SetTextLocalizer([](const std::string& text) {
    return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
  });
  // The destructor also runs when an ASSERT leaves the test early, so the localizer never outlives
  // this test.
  struct Unset {
    ~Unset() { UIRoot::SetTextLocalizer(nullptr); }
  } unset;
  CommonUtils::LevelPassed(1023);
  const std::vector<std::pair<const char*, std::function<UIWindow*()>>> pages = {
      {GalleryHelpController::kPath, [] { return GalleryHelpController::Open(); }},
      {GalleryDebrisHelpController::kPath, [] { return GalleryDebrisHelpController::Open(); }},
  };
  for (const auto& [path, open] : pages) {
    SCOPED_TRACE(path);
    UIWindow* w = open();
    ASSERT_TRUE(w);
    Step();
    int read = 0;
    for (engine::Text* text : w->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
      if (text->text().empty()) continue;
      SCOPED_TRACE(text->gameObject()->Name() + ": " + text->text());
      // The localizer translates only texts that begin with a key; this search also catches a key
      // further in.
      EXPECT_EQ(text->text().find("&key."), std::string::npos) << "shown as its key";
      const engine::Vector2 box = text->rectTransform()->Size();
      const engine::Vector2 need = text->PreferredSize();
      // Half a unit of slack: a box 200 wide accepts a text needing 200.5 but not 201.
      EXPECT_LE(need.x, box.x + 0.5f) << "runs past its box's side";
      EXPECT_LE(need.y, box.y + 0.5f) << "runs past its box's foot";
      ++read;
    }
    // Without this count, a page with no filled texts would pass unmeasured.
    EXPECT_GE(read, 4);
    UIManager::Instance()->CloseWindow(path, true);
    Step();
  }
}

}  // namespace gallery_help_test
}  // namespace gallerytest
