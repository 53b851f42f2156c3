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
#include "account/share/ShareModel.h"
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
  // The registry makes the component from its class name, and the cast checks that the name stands
  // for a W. One W serves several names: both GalleryThanksgivingController and
  // GalleryChristmas2020Controller are attached as a GalleryAlbumWindow. An unknown or mismatched
  // name gives null and fails with the name in the message.
  auto* window = dynamic_cast<W*>(engine::ComponentRegistry::AddTo(go, cls));
  EXPECT_NE(window, nullptr) << cls;
  // The check above does not end the function, so null has to be kept from being used here, and
  // the callers test the result as well. Setting up is what binds the view, so a view read before
  // this call would have nothing to show.
  if (window) window->SetUpWindow();
  return window;
}

// What a view bound and missed, its sub-views' misses included.
template <class V>
void RecordAll(const V& view, testsupport::WindowBind& out) {
  // Marks that a view was really reached. Without the mark, a window that could not be attached
  // would look like one that bound with nothing missing.
  out.made = true;
  out.bound = view.BoundPaths();
  // Views with sub-views offer AllMissingPaths, which adds the misses below their own nodes; plain
  // views have only MissingPaths. The choice is made at compile time from what the view type
  // offers, so a view that gains sub-views is picked up here without a change to its cases.
  if constexpr (requires { view.AllMissingPaths(); }) out.missing = view.AllMissingPaths();
  else out.missing = view.MissingPaths();
}

// Returns a set-up function that a case can run more than once, with a different child removed
// each time; an empty path removes nothing. The layout and class name are captured by copy because
// the function is called long after the arguments of ByName are gone. If the window cannot be
// attached, nothing is recorded.
template <class W>
std::function<testsupport::WindowBind(const std::string&)> ByName(const std::string& layout, const std::string& cls) {
  return [layout, cls](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, true, [cls](engine::GameObject* go, testsupport::WindowBind& out) {
      if (W* window = AttachByName<W>(go, cls)) RecordAll(window->view(), out);
    });
  };
}

// A view that describes a layout no window binds (the share pictures).
template <class V>
std::function<testsupport::WindowBind(const std::string&)> ViewOn(const std::string& layout) {
  return [layout](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, false, [](engine::GameObject* go, testsupport::WindowBind& out) {
      // With no window to do it, the view is made on the spot and told to find its children. It
      // lives only as long as this callback, so what it bound is copied out before the end.
      V view;
      view.FindChildren(go->transform(), false);
      RecordAll(view, out);
    });
  };
}

class GalleryAlbumWindowBindingsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    // The resource root is set before the base set-up and the gallery install, so that anything
    // they load is already looked for in the build's own resources.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    GalleryFixture::SetUp();
    InstallGallery();
    // The result is dropped on purpose: the call is here so that the UI root exists before a test
    // attaches its first window.
    UIRoot::Instance();
  }
};

TEST_F(GalleryAlbumWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  // The constants hold paths counted from the layout's root, without the layout's own name, in the
  // same form in which the view reports what it missed.
  const std::string gift = "ROOT/RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3";
  const std::string bg = "GalleryPuzzleCardInformation/BGUI/";
  const std::string tip = "ROOT/RewardScheduleGroup/Reward/RewardBoxGroup/__GalleryTipReward";
  // The piece group goes with the twelve cells in it.
  const std::string content = "ROOT/__PuzzleGroupContent";
  // The expected misses when the piece group is removed: the group itself and then its cells,
  // numbered from 1. With twelve pieces that makes 13 paths.
  std::vector<std::string> contentPaths{content};
  for (int i = 1; i <= GalleryPuzzleUIController::kPieces; ++i)
    contentPaths.push_back(content + "/GalleryPuzzleCell" + std::to_string(i));
  // Each case gives a name, the set-up function, the child to remove and the bound paths that go
  // missing with it. Removing a node takes the bound nodes below it away too, so the last list is
  // longer than one whenever the view also binds something deeper. For __GiftCell3 it holds the
  // cell, its Bottom and its Top.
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
  // The set-up function takes the removed path as its argument, so the same case can show both
  // that the untouched layout binds whole and that the reduced one misses exactly the listed
  // paths.
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(GalleryAlbumWindowBindingsTest, ThePuzzleSharePictureBindsItsLayoutWhenCreated) {
  const std::string content = "GalleryPuzzleShare/__ContentGroup";
  const testsupport::WindowCase share{
      "GalleryPuzzleShareLayout",
      [](const std::string& removed) {
        // The layout path comes from the controller's own constant, so the test follows it if the
        // picture moves.
        return testsupport::BindLayout(GalleryPuzzleShareController::kLayout, removed, true,
                                       [](engine::GameObject* go, testsupport::WindowBind& out) {
                                         // Adding the component is enough: unlike the windows
                                         // above, this controller gets no SetUpWindow call, and
                                         // its view is already bound when it is recorded on the
                                         // next line.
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
  // The tip lies below the information button, so removing the button loses two bound paths, the
  // button and the tip.
  const std::string tip = "ROOT/__ContentGroup/__InformationButton";
  // The class name does not always match the layout's edition: Easter 2022's preview runs under
  // GalleryEaster2021PreviewController. Take both from the shipped layout when adding a case and
  // do not derive one from the other. Some layouts appear twice with children of different depth.
  // For the Thanksgiving preview, removing the share button misses two paths, while removing its
  // __ButtonText misses only that one. The share pictures take their path from the view itself and
  // go through ViewOn, as no window class stands behind them.
  const std::vector<testsupport::WindowCase> cases = {
      // The template albums and their previews: one view, the slots sized per edition.
      {"GalleryThanksgiving", ByName<GalleryAlbumWindow>(ui + "Thanksgiving/GalleryThanksgiving",
                                                         "GalleryThanksgivingController"),
       "ROOT/__cardPackageBtn", {"ROOT/__cardPackageBtn"}},
      // The information button goes with its tip and the tip's text.
      {"GalleryChristmas2020", ByName<GalleryAlbumWindow>(ui + "Christmas2020/GalleryChristmas2020",
                                                          "GalleryChristmas2020Controller"),
       tip, {tip, tip + "/**GalleryContentTip"}},
      {"ThanksgivingPreview", ByName<GalleryAlbumPreview>(ui + "Thanksgiving/ThanksgivingPreview",
                                                          "ThanksgivingPreviewController"),
       "__ROOT/BottomGroup/__ShareButton",
       {"__ROOT/BottomGroup/__ShareButton", "__ROOT/BottomGroup/__ShareButton/__ButtonText"}},
      {"ThanksgivingPreview", ByName<GalleryAlbumPreview>(ui + "Thanksgiving/ThanksgivingPreview",
                                                          "ThanksgivingPreviewController"),
       "__ROOT/BottomGroup/__ShareButton/__ButtonText", {"__ROOT/BottomGroup/__ShareButton/__ButtonText"}},
      {"GalleryChristmas2020Preview",
       ByName<GalleryAlbumPreview>(ui + "Christmas2020/GalleryChristmas2020Preview",
                                   "GalleryChristmas2020PreviewController"),
       "__ROOT/__ContentGroup/ThanksgivingGalleryCell18/__NormalState",
       {"__ROOT/__ContentGroup/ThanksgivingGalleryCell18/__NormalState"}},
      // Easter 2022's preview names slot 17 "Cell17".
      {"GalleryEaster2022Preview",
       ByName<GalleryAlbumPreview>(ui + "Easter2022/GalleryEaster2022Preview", "GalleryEaster2021PreviewController"),
       "__ROOT/__ContentGroup/Cell17/__NormalState", {"__ROOT/__ContentGroup/Cell17/__NormalState"}},
      {"GalleryEaster2022Preview",
       ByName<GalleryAlbumPreview>(ui + "Easter2022/GalleryEaster2022Preview", "GalleryEaster2021PreviewController"),
       "__ROOT/__ContentGroup/Cell5Disabled/__DisabledState", {"__ROOT/__ContentGroup/Cell5Disabled/__DisabledState"}},
      {"GalleryHalloween2021Preview",
       ByName<GalleryAlbumPreview>(ui + "Halloween2021/GalleryHalloween2021Preview", "Halloween2021PreviewController"),
       "ROOT/__ContentGroup/BgImage", {"ROOT/__ContentGroup/BgImage"}},
      {"GalleryHalloween2020Preview",
       ByName<GalleryAlbumPreview>(ui + "Halloween2020/GalleryHalloween2020Preview", "Halloween2020PreviewController"),
       "__ROOT/__ReturnButton", {"__ROOT/__ReturnButton"}},
      // Halloween 2021's preview: its own root, 9 slots.
      {"GalleryHalloween2021Preview",
       ByName<GalleryAlbumPreview>(ui + "Halloween2021/GalleryHalloween2021Preview", "Halloween2021PreviewController"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCell9/__NormalState",
       {"ROOT/__ContentGroup/ThanksgivingGalleryCell9/__NormalState"}},
      // The season albums: one view, Easter 2022's button and counter and Halloween 2020's badge as data.
      {"GalleryEaster2022", ByName<GallerySeasonAlbumWindow>(ui + "Easter2022/GalleryEaster2022",
                                                             "GalleryEaster2022Controller"),
       "Mapleleaves", {"Mapleleaves"}},
      {"GalleryEaster2022", ByName<GallerySeasonAlbumWindow>(ui + "Easter2022/GalleryEaster2022",
                                                             "GalleryEaster2022Controller"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCell20Disabled/__DisabledState",
       {"ROOT/__ContentGroup/ThanksgivingGalleryCell20Disabled/__DisabledState"}},

      {"GalleryHalloween2020", ByName<GallerySeasonAlbumWindow>(ui + "Halloween2020/GalleryHalloween2020",
                                                                "GalleryHalloween2020Controller"),
       "ROOT/__FloatingGroup/Halloween2020FloatingObject", {"ROOT/__FloatingGroup/Halloween2020FloatingObject"}},
      {"GalleryHalloween2021", ByName<GallerySeasonAlbumWindow>(ui + "Halloween2021/GalleryHalloween2021",
                                                                "GalleryHalloween2021Controller"),
       "ROOT/__ContentGroup/ThanksgivingGalleryCellDisabled/__DisabledState",
       {"ROOT/__ContentGroup/ThanksgivingGalleryCellDisabled/__DisabledState"}},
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
       "Bell", {"Bell"}},
      {"GalleryPuzzleXmasUI2", ByName<GalleryXmasAlbumWindow>(ui + "Xmas/GalleryPuzzleXmasUI2",
                                                              "GalleryPuzzleXmasUI2Controller"),
       "ROOT/__WholePuzzleImage2", {"ROOT/__WholePuzzleImage2"}},

      {"XmasPreview", ByName<GalleryXmasPreviewWindow>(ui + "Xmas/XmasPreview", "XmasPreviewController"),
       "ROOT/ReturnButton", {"ROOT/ReturnButton"}},
      {"XmasPreview2", ByName<GalleryXmasPreviewWindow>(ui + "Xmas/XmasPreview2", "XmasPreview2Controller"),
       "ROOT/ContentGroup/PuzzleCell1/__NormalState", {"ROOT/ContentGroup/PuzzleCell1/__NormalState"}},
      {"XmasPreview", ByName<GalleryXmasPreviewWindow>(ui + "Xmas/XmasPreview", "XmasPreviewController"),
       "ROOT/BottomGroup/ShareButton/__ButtonText", {"ROOT/BottomGroup/ShareButton/__ButtonText"}},
      // The share pictures' described bindings.
      {"ThanksgivingShareLayout", ViewOn<ThanksgivingShareView>(ThanksgivingShareView::AssetPath),
       "ThanksgivingShare/__ContentGroup/ThanksgivingGalleryCell7/__SelectedState",
       {"ThanksgivingShare/__ContentGroup/ThanksgivingGalleryCell7/__SelectedState"}},
      {"XmasShareLayout", ViewOn<XmasShareView>(XmasShareView::AssetPath), "XmasShare/ContentGroup/PuzzleCell16/__NormalState",
       {"XmasShare/ContentGroup/PuzzleCell16/__NormalState"}},
      {"XmasShare2Layout", ViewOn<XmasShare2View>(XmasShare2View::AssetPath),
       "XmasShare/ContentGroup/PuzzleCell1/__DisabledState", {"XmasShare/ContentGroup/PuzzleCell1/__DisabledState"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// The sub-views (token counters, tips) bind under their own node: a child
// such a node lacks fails the window's bind, logged with the node's path in
// the layout and the sub-view's path.
TEST_F(GalleryAlbumWindowBindingsTest, ASubViewWithoutItsChildFailsTheWindowsBind) {
  const std::string ui = "UI/GalleryActivity/";
  // The two asterisks are part of the node's name in the layout and have to be written in the path
  // as they are.
  const std::string tip = "ROOT/__ContentGroup/__InformationButton/**GalleryContentTip";
  // The path is kept in two parts because it is used in two ways. Joined with a slash, node and
  // child name what is removed and what the view reports as missing. Apart, they give the log
  // message, which names the sub-view's node within the layout and then the child as seen from
  // that node.
  const struct {
    std::function<testsupport::WindowBind(const std::string&)> setUp;
    std::string node, child;  // the sub-view's node in the layout, the child removed under it
    std::string layout;       // how the log names the node
    size_t binds = 1;         // the fields bound on the removed child
  } cases[] = {
      {ByName<GalleryAlbumWindow>(ui + "Thanksgiving/GalleryThanksgiving", "GalleryThanksgivingController"),
       "Mapleleaves", "__QuantityText", "GalleryThanksgiving/Mapleleaves"},
      {ByName<GalleryAlbumWindow>(ui + "Christmas2020/GalleryChristmas2020", "GalleryChristmas2020Controller"), tip,
       "Root/ContentGroup/__Text", "GalleryChristmas2020/" + tip},
      {ByName<GallerySeasonAlbumWindow>(ui + "Easter2022/GalleryEaster2022", "GalleryEaster2022Controller"),
       "Mapleleaves", "__QuantityText", "GalleryEaster2022/Mapleleaves"},
      {ByName<GalleryEaster2020Window>(ui + "Easter2020/GalleryEaster2020", "GalleryEaster2020Controller"),
       "ROOT/InformationButton/**GalleryContentTip", "Root/ContentGroup/__Text",
       "GalleryEaster2020/ROOT/InformationButton/**GalleryContentTip"},
      {ByName<GalleryXmasAlbumWindow>(ui + "Xmas/GalleryPuzzleXmasUI2", "GalleryPuzzleXmasUI2Controller"), "Bell",
       "__QuantityText", "GalleryPuzzleXmasUI2/Bell", 3},
      {ByName<GalleryXmasAlbumWindow>(ui + "Xmas/GalleryPuzzleXmasUI", "GalleryPuzzleXmasUIController"), "Snowflake",
       "__DoubleGroup/__DoubleText", "GalleryPuzzleXmasUI/Snowflake", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    // Only the child is removed and its node stays. The sub-view therefore still starts to bind
    // and fails on its own child, which is the situation this test is about.
    const auto broken = c.setUp(c.node + "/" + c.child);
    // Without a view the list of misses would say nothing about the binding, so the test stops
    // here if the window was not attached.
    ASSERT_TRUE(broken.made);
    // A path is reported once for each field bound on it. The Bell counter binds three fields on
    // __QuantityText, so Bell/__QuantityText is expected three times in a row; the other kinds of
    // sub-view expect it once.
    EXPECT_EQ(broken.missing, std::vector<std::string>(c.binds, c.node + "/" + c.child));
    EXPECT_TRUE(broken.log->Contains(testsupport::WindowBind::Lacks(c.layout, c.child)));
  }
  // A layout without the token counter binds whole: the counter is bound only where there is one.
  const auto without = ByName<GalleryAlbumWindow>(ui + "Thanksgiving/GalleryThanksgiving",
                                                  "GalleryThanksgivingController")("Mapleleaves");
  EXPECT_EQ(without.missing, std::vector<std::string>{});
  EXPECT_FALSE(without.log->Contains("lacks"));
}

// Every season of the family ships its album, preview and share picture:
// each album binds its layout whole (the slots of its bound and its copies
// found), each preview too, and each share picture holds its slots.
TEST_F(GalleryAlbumWindowBindingsTest, EverySeasonShipsItsAlbumPreviewAndSharePicture) {
  // Going through the season table itself means that a newly added season is checked without a new
  // case, and fails here if one of its layouts is not in place.
  for (const AlbumSeason& s : AlbumSeasons()) {
    SCOPED_TRACE(std::string(s.window));
    // Cuts the ending Controller off the window's class name: GalleryChristmas2020Controller
    // becomes GalleryChristmas2020. The cut goes by length alone, so a window name in the table
    // has to end in that word.
    const std::string name(s.window.substr(0, s.window.size() - std::string_view("Controller").size()));
    // Cuts off the leading Gallery in the same way, which leaves Christmas2020 as the folder.
    // Together they give UI/GalleryActivity/Christmas2020/GalleryChristmas2020.
    const std::string folder = name.substr(std::string_view("Gallery").size());
    const std::string layout = name == "GalleryThanksgiving" ? "UI/GalleryActivity/Thanksgiving/GalleryThanksgiving"
                                                             : "UI/GalleryActivity/" + folder + "/" + name;
    // The empty path removes nothing, so this binds the layout as it ships.
    const auto album = testsupport::BindLayout(layout, "", true, [&](engine::GameObject* go, testsupport::WindowBind& out) {
      auto* w = AttachByName<GalleryAlbumWindow>(go, std::string(s.window));
      // A failed assertion inside the callback leaves only the callback. The checks after
      // BindLayout still run, on whatever had been recorded by then.
      ASSERT_NE(w, nullptr);
      RecordAll(w->view(), out);
      // The seasons bound by their card count ship layouts of 20 slots.
      const int bound = s.slots > 0 ? s.slots : 20;
      // The slots are looked up in the layout by name and not through the view, so a slot that the
      // view quietly passed over would still show up here.
      engine::GameObject* content = go->Find("ROOT/__ContentGroup");
      ASSERT_NE(content, nullptr);
      for (int n = 1; n <= bound; ++n) {
        EXPECT_NE(content->Find("ThanksgivingGalleryCell" + std::to_string(n)), nullptr) << "slot " << n;
        if (s.copies) {
          // The ending of the copies is spelled Diabled in these layouts, while the season albums
          // above use Disabled. The lookup goes by exact name, so the spelling has to stay in step
          // with the layouts.
          EXPECT_NE(content->Find("ThanksgivingGalleryCell" + std::to_string(n) + "Diabled"), nullptr) << "copy " << n;
        }
      }
    });
    EXPECT_EQ(album.missing, std::vector<std::string>{});
    EXPECT_FALSE(album.log->Contains("lacks"));

    // From here the names form a chain: the season names its preview, the preview names its share
    // season, and that one gives the operation under which the rendered picture is found. Each
    // link is checked for null before the next is read, so a broken chain ends the test at the
    // link that failed.
    const AlbumPreviewSeason* preview = FindAlbumPreviewSeason(s.preview);
    ASSERT_NE(preview, nullptr);
    // The preview's path is stored without the leading UI folder, so it is added here.
    const auto bound = testsupport::BindLayout("UI/" + std::string(preview->path), "", true,
                                               [&](engine::GameObject* go, testsupport::WindowBind& out) {
                                                 auto* w = AttachByName<GalleryAlbumPreview>(go, std::string(s.preview));
                                                 ASSERT_NE(w, nullptr);
                                                 RecordAll(w->view(), out);
                                               });
    EXPECT_EQ(bound.missing, std::vector<std::string>{});

    const AlbumShareSeason* share = FindAlbumShareSeason(preview->share);
    ASSERT_NE(share, nullptr);
    const ShareModel::RenderedShare* rendered = ShareModel::FindRenderedShare(share->operation);
    ASSERT_NE(rendered, nullptr);
    // The picture is only built and searched, with no view or window on it, so this part checks
    // what the layout holds and not how it is bound.
    engine::GameObject* picture = engine::Resources::InstantiateLayout(rendered->layout, nullptr);
    ASSERT_NE(picture, nullptr) << rendered->layout;
    // A share season without a count of its own is checked for 18 slots, not for the 20 used for
    // the albums above.
    const int slots = share->slots > 0 ? share->slots : 18;
    for (int n = 1; n <= slots; ++n)
      EXPECT_NE(picture->Find(std::string(share->pictureRoot) + "/__ContentGroup/ThanksgivingGalleryCell" +
                              std::to_string(n) + "/__NormalState"),
                nullptr)
          << "share slot " << n;
    // The picture was made by the test itself, outside BindLayout, so the test has to remove it.
    // Removing it at once means that no picture is still around when the next season starts.
    engine::DestroyImmediate(picture);
  }
}

// A slot the layout lacks is passed over (the later cards move up), and an
// album without its counter still answers its information button.
TEST_F(GalleryAlbumWindowBindingsTest, AnEventAlbumCarriesOnWithoutASlotOrItsCounter) {
  // The result is not needed: the checks run inside the callback, while the window and its layout
  // are at hand.
  testsupport::BindLayout("UI/GalleryActivity/Thanksgiving/GalleryThanksgiving",
                          "ROOT/__ContentGroup/ThanksgivingGalleryCell5", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = AttachByName<GalleryAlbumWindow>(go, "GalleryThanksgivingController");
                            ASSERT_NE(w, nullptr);
                            // Setting up only binds the view; the cells are made when the window
                            // opens, so they can be counted only after this call.
                            w->OnOpenWindow({});
                            // The layout has 18 slots and one of them is removed, which leaves 17
                            // cells.
                            ASSERT_EQ(w->Cells().size(), 17u);
                            // Both lists count from 0, but only the view's list keeps a gap.
                            // Slots[4] is the missing slot 5, so the fifth cell, Cells()[4], sits
                            // on slot 6, which is Slots[5]. Code that takes a cell's index for its
                            // slot number would be one off from here on.
                            EXPECT_EQ(w->Cells()[4]->gameObject(), w->view().Slots[5].Get());
                          });
  testsupport::BindLayout("UI/GalleryActivity/Xmas/GalleryPuzzleXmasUI", "Snowflake", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = AttachByName<GalleryXmasAlbumWindow>(go, "GalleryPuzzleXmasUIController");
                            ASSERT_NE(w, nullptr);
                            w->OnOpenWindow({});
                            // Losing the counter costs no cell: all 16 are still made.
                            EXPECT_EQ(w->Cells().size(), 16u);
                            engine::GameObject* tip = w->view().GalleryContentTip.Get();
                            ASSERT_NE(tip, nullptr);
                            // The state before the click is kept and compared, so the test holds
                            // whether the layout ships the tip shown or hidden.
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
        // BindLayout takes out one child, the cell; the box is made unfindable by a new name. This
        // has to come before the window is added and set up, because the view looks its children
        // up by name at that point.
        go->transform()->Find("ROOT/RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3")->gameObject()->SetName(
            "Renamed");
        auto* w = go->AddComponent<GalleryPuzzleUIController>();
        w->SetUpWindow();
        testsupport::Record(w->view(), out);
        // The missing cell keeps its place: the fifth piece would go there.
        EXPECT_EQ(w->Pieces().size(), 12u);
        EXPECT_FALSE(w->Pieces()[4]);
        EXPECT_TRUE(w->Pieces()[5]);
        // Boxes are asked for by their number, counted from 1, and the missing one answers null.
        // Boxes 2 and 4 on either side show that the others have not shifted into its place.
        EXPECT_NE(w->Box(2), nullptr);
        EXPECT_EQ(w->Box(3), nullptr);
        EXPECT_NE(w->Box(4), nullptr);
      });
  // One miss for the cell and three for the box, since the renamed node takes its two halves,
  // Bottom and Top, out of reach as well.
  EXPECT_EQ(bound.missing.size(), 4u);
}

}  // namespace gallery_album_window_bindings_test
}  // namespace gallerytest
