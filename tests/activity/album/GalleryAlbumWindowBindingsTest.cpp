// The gallery album windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/album/GalleryPuzzleWindows.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "engine/BuildPaths.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "support/engine/WindowBind.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_album_window_bindings_test {

using testsupport::WindowOn;
using namespace Corvane;

// An album window class is registered by name only: it is attached the way a
// layout names it.
template <class W>
W* AttachByName(engine::GameObject* go, const std::string& cls) {
  auto* window = dynamic_cast<W*>(engine::ComponentRegistry::AddTo(go, cls));
  EXPECT_NE(window, nullptr) << cls;
  if (window) window->SetUpWindow();
  return window;
}

template <class W>
std::function<testsupport::WindowBind(const std::string&)> ByName(const std::string& layout, const std::string& cls) {
  return [layout, cls](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, true, [cls](engine::GameObject* go, testsupport::WindowBind& out) {
      if (W* window = AttachByName<W>(go, cls)) testsupport::Record(window->view(), out);
    });
  };
}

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
  const std::string tip = "ROOT/RewardScheduleGroup/Reward/RewardBoxGroup/__GalleryTipReward";
  // The piece group goes with the twelve cells in it.
  const std::string content = "ROOT/__PuzzleGroupContent";
  std::vector<std::string> contentPaths{content};
  for (int i = 1; i <= GalleryPuzzleUIController::kPieces; ++i)
    contentPaths.push_back(content + "/GalleryPuzzleCell" + std::to_string(i));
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
      {"GalleryPuzzleCardInformation",
       WindowOn<GalleryPuzzleCardInformationController>("UI/GalleryPuzzle/GalleryPuzzleCardInformation"),
       bg + "__TitleText", {bg + "__TitleText"}},
      // The share button goes with its label.
      {"GalleryPuzzlePreview", WindowOn<GalleryPuzzlePreviewController>("UI/GalleryPuzzle/GalleryPuzzlePreview"),
       "__ROOT/BottomGroup/__ShareButton",
       {"__ROOT/BottomGroup/__ShareButton", "__ROOT/BottomGroup/__ShareButton/__ButtonText"}},
      {"GalleryPuzzlePreview", WindowOn<GalleryPuzzlePreviewController>("UI/GalleryPuzzle/GalleryPuzzlePreview"),
       "__ROOT/__ContentGroup", {"__ROOT/__ContentGroup", "__ROOT/__ContentGroup/__WholePuzzleImage"}},
      // The reward tip and its picture are bound though the album does not use them.
      {"GalleryPuzzleUI", WindowOn<GalleryPuzzleUIController>("UI/GalleryPuzzle/GalleryPuzzleUI"), tip,
       {tip, tip + "/GalleryTipReward/Root/__rewards"}},
      {"GalleryPuzzleUI", WindowOn<GalleryPuzzleUIController>("UI/GalleryPuzzle/GalleryPuzzleUI"), content,
       contentPaths},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(GalleryAlbumWindowBindingsTest, ThePuzzleSharePictureBindsItsLayoutWhenCreated) {
  const std::string content = "GalleryPuzzleShare/__ContentGroup";
  const testsupport::WindowCase share{
      "GalleryPuzzleShareLayout",
      [](const std::string& removed) {
        return testsupport::BindLayout(GalleryPuzzleShareController::kLayout, removed, true,
                                       [](engine::GameObject* go, testsupport::WindowBind& out) {
                                         auto* c = go->AddComponent<GalleryPuzzleShareController>();
                                         testsupport::Record(c->view(), out);
                                       });
      },
      content,
      {content, content + "/__WholePuzzleImage"}};
  testsupport::ExpectBindsWholeAndFailsWithout(share);
}

TEST_F(GalleryAlbumWindowBindingsTest, EachEventAlbumWindowBindsItsLayoutThroughItsView) {
  const std::string ui = "UI/GalleryActivity/";
  const std::string tip = "ROOT/__ContentGroup/__InformationButton";
  const std::vector<testsupport::WindowCase> cases = {
      // The template albums and their previews: one view, the slots sized per edition.
      {"GalleryThanksgiving", ByName<GalleryAlbumWindow>(ui + "Thanksgiving/GalleryThanksgiving",
                                                         "GalleryThanksgivingController"),
       "ROOT/__cardPackageBtn", {"ROOT/__cardPackageBtn"}},
      {"GalleryThanksgiving", ByName<GalleryAlbumWindow>(ui + "Thanksgiving/GalleryThanksgiving",
                                                         "GalleryThanksgivingController"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCell18", {"ROOT/__ContentGroup/ThanksgivingGalleryCell18"}},
      // The information button goes with its tip and the tip's text.
      {"GalleryChristmas2020", ByName<GalleryAlbumWindow>(ui + "Christmas2020/GalleryChristmas2020",
                                                          "GalleryChristmas2020Controller"),
       tip, {tip, tip + "/**GalleryContentTip", tip + "/**GalleryContentTip/Root/ContentGroup/__Text"}},
      {"ThanksgivingPreview", ByName<GalleryAlbumPreview>(ui + "Thanksgiving/ThanksgivingPreview",
                                                          "ThanksgivingPreviewController"),
       "__ROOT/BottomGroup/__ShareButton", {"__ROOT/BottomGroup/__ShareButton"}},
      {"GalleryChristmas2020Preview",
       ByName<GalleryAlbumPreview>(ui + "Christmas2020/GalleryChristmas2020Preview",
                                   "GalleryChristmas2020PreviewController"),
       "__ROOT/__ContentGroup/ThanksgivingGalleryCell18", {"__ROOT/__ContentGroup/ThanksgivingGalleryCell18"}},
      // Easter 2022's preview names slot 17 "Cell17".
      {"GalleryEaster2022Preview",
       ByName<GalleryAlbumPreview>(ui + "Easter2022/GalleryEaster2022Preview", "GalleryEaster2021PreviewController"),
       "__ROOT/__ContentGroup/Cell17", {"__ROOT/__ContentGroup/Cell17"}},
      {"GalleryHalloween2020Preview",
       ByName<GalleryAlbumPreview>(ui + "Halloween2020/GalleryHalloween2020Preview", "Halloween2020PreviewController"),
       "__ROOT/__ReturnButton", {"__ROOT/__ReturnButton"}},
      // Halloween 2021's preview: its own root, 9 slots.
      {"GalleryHalloween2021Preview",
       ByName<GalleryAlbumPreview>(ui + "Halloween2021/GalleryHalloween2021Preview", "Halloween2021PreviewController"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCell9", {"ROOT/__ContentGroup/ThanksgivingGalleryCell9"}},
      // The season albums: one view, Easter 2022's button and counter and Halloween 2020's badge as data.
      {"GalleryEaster2022", ByName<GallerySeasonAlbumWindow>(ui + "Easter2022/GalleryEaster2022",
                                                             "GalleryEaster2022Controller"),
       "Mapleleaves", {"Mapleleaves"}},
      {"GalleryEaster2022", ByName<GallerySeasonAlbumWindow>(ui + "Easter2022/GalleryEaster2022",
                                                             "GalleryEaster2022Controller"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCell20Disabled",
       {"ROOT/__ContentGroup/ThanksgivingGalleryCell20Disabled"}},
      {"GalleryHalloween2020", ByName<GallerySeasonAlbumWindow>(ui + "Halloween2020/GalleryHalloween2020",
                                                                "GalleryHalloween2020Controller"),
       "ROOT/__FloatingGroup/Halloween2020FloatingObject", {"ROOT/__FloatingGroup/Halloween2020FloatingObject"}},
      {"GalleryHalloween2021", ByName<GallerySeasonAlbumWindow>(ui + "Halloween2021/GalleryHalloween2021",
                                                                "GalleryHalloween2021Controller"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCellDisabled",
       {"ROOT/__ContentGroup/ThanksgivingGalleryCellDisabled"}},
      {"GalleryEaster2020", ByName<GalleryEaster2020Window>(ui + "Easter2020/GalleryEaster2020",
                                                            "GalleryEaster2020Controller"),
       "ROOT/CardPackageBtn", {"ROOT/CardPackageBtn"}},
      {"GalleryEaster2020Preview", ByName<GalleryEaster2020PreviewWindow>(ui + "Easter2020/GalleryEaster2020Preview",
                                                                          "GalleryEaster2020PreviewController"),
       "ROOT/__ContentGroup/**GalleryCell3", {"ROOT/__ContentGroup/**GalleryCell3"}},
      {"GalleryPuzzleXmasUI", ByName<GalleryXmasAlbumWindow>(ui + "Xmas/GalleryPuzzleXmasUI",
                                                             "GalleryPuzzleXmasUIController"),
       "Snowflake", {"Snowflake"}},
      {"GalleryPuzzleXmasUI2", ByName<GalleryXmasAlbumWindow>(ui + "Xmas/GalleryPuzzleXmasUI2",
                                                              "GalleryPuzzleXmasUI2Controller"),
       "Bell", {"Bell", "Bell/__QuantityText"}},
      {"XmasPreview", ByName<GalleryXmasPreviewWindow>(ui + "Xmas/XmasPreview", "XmasPreviewController"),
       "ROOT/ReturnButton", {"ROOT/ReturnButton"}},
      {"XmasPreview2", ByName<GalleryXmasPreviewWindow>(ui + "Xmas/XmasPreview2", "XmasPreview2Controller"),
       "ROOT/ContentGroup/PuzzleCell1", {"ROOT/ContentGroup/PuzzleCell1"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// A slot the layout lacks is passed over (the later cards move up), and an
// album without its counter still answers its information button.
TEST_F(GalleryAlbumWindowBindingsTest, AnEventAlbumCarriesOnWithoutASlotOrItsCounter) {
  testsupport::BindLayout("UI/GalleryActivity/Thanksgiving/GalleryThanksgiving",
                          "ROOT/__ContentGroup/ThanksgivingGalleryCell5", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = AttachByName<GalleryAlbumWindow>(go, "GalleryThanksgivingController");
                            ASSERT_NE(w, nullptr);
                            w->OnOpenWindow({});
                            ASSERT_EQ(w->Cells().size(), 17u);
                            EXPECT_EQ(w->Cells()[4]->gameObject(), w->view().Slots[5].Get());
                          });
  testsupport::BindLayout("UI/GalleryActivity/Xmas/GalleryPuzzleXmasUI", "Snowflake", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = AttachByName<GalleryXmasAlbumWindow>(go, "GalleryPuzzleXmasUIController");
                            ASSERT_NE(w, nullptr);
                            w->OnOpenWindow({});
                            EXPECT_EQ(w->Cells().size(), 16u);
                            engine::GameObject* tip = w->view().GalleryContentTip.Get();
                            ASSERT_NE(tip, nullptr);
                            const bool shown = tip->ActiveSelf();
                            w->OnClickInfo();
                            EXPECT_NE(tip->ActiveSelf(), shown);
                          });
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
        // The missing cell keeps its place: the fifth piece would go there.
        EXPECT_EQ(w->Pieces().size(), 12u);
        EXPECT_FALSE(w->Pieces()[4]);
        EXPECT_TRUE(w->Pieces()[5]);
        EXPECT_NE(w->Box(2), nullptr);
        EXPECT_EQ(w->Box(3), nullptr);
        EXPECT_NE(w->Box(4), nullptr);
      });
  EXPECT_EQ(bound.missing.size(), 4u);
}

}  // namespace gallery_album_window_bindings_test
}  // namespace gallerytest
