// The gallery album windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/album/GalleryPuzzleWindows.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "support/engine/WindowBind.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_album_window_bindings_test {

using testsupport::WindowOn;

class GalleryAlbumWindowBindingsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
};

TEST_F(GalleryAlbumWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string gift = "ROOT/RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3";
  const std::string bg = "GalleryPuzzleCardInformation/BGUI/";
  const std::vector<testsupport::WindowCase> cases = {
      {"GalleryPuzzleUI", WindowOn<GalleryPuzzleUIController>("UI/GalleryPuzzle/GalleryPuzzleUI"), "ROOT/__backBtn",
       {"ROOT/__backBtn"}},
      // A stage box goes with its two halves.
      {"GalleryPuzzleUI", WindowOn<GalleryPuzzleUIController>("UI/GalleryPuzzle/GalleryPuzzleUI"), gift,
       {gift, gift + "/BoxGroup/Bottom", gift + "/BoxGroup/Top"}},
      {"GalleryPuzzleUI", WindowOn<GalleryPuzzleUIController>("UI/GalleryPuzzle/GalleryPuzzleUI"),
       "ROOT/__PuzzleGroupContent/GalleryPuzzleCell5", {"ROOT/__PuzzleGroupContent/GalleryPuzzleCell5"}},
      {"GalleryPuzzleCardInformation",
       WindowOn<GalleryPuzzleCardInformationController>("UI/GalleryPuzzle/GalleryPuzzleCardInformation"),
       bg + "__State3", {bg + "__State3", bg + "__State3/__Button3/__ShareButton"}},
      {"GalleryPuzzlePreview", WindowOn<GalleryPuzzlePreviewController>("UI/GalleryPuzzle/GalleryPuzzlePreview"),
       "__ROOT/BottomGroup/__ShareButton", {"__ROOT/BottomGroup/__ShareButton"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// A piece cell the layout lacks is passed over and a missing box keeps its
// place: the album still holds eleven cells and boxes 1, 2 and 4.
TEST_F(GalleryAlbumWindowBindingsTest, TheAlbumCarriesOnWithoutACellOrABox) {
  const auto bound = testsupport::BindLayout(
      "UI/GalleryPuzzle/GalleryPuzzleUI", "ROOT/__PuzzleGroupContent/GalleryPuzzleCell5", true,
      [](engine::GameObject* go, testsupport::WindowBind& out) {
        go->transform()->Find("ROOT/RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3")->gameObject()->SetName(
            "Renamed");
        auto* w = go->AddComponent<GalleryPuzzleUIController>();
        w->SetUpWindow();
        testsupport::Record(w->view(), out);
        EXPECT_EQ(w->Pieces().size(), 11u);
        EXPECT_NE(w->Box(2), nullptr);
        EXPECT_EQ(w->Box(3), nullptr);
        EXPECT_NE(w->Box(4), nullptr);
      });
  EXPECT_EQ(bound.missing.size(), 4u);
}

}  // namespace gallery_album_window_bindings_test
}  // namespace gallerytest
