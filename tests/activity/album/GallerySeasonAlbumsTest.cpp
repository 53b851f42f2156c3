// The Easter 2022 and Halloween albums: a slot for each card, Easter 2022's
// copies too (the Halloween albums' copy lookup names none of theirs), no
// card package button or counter, each season's back
// path, the Halloween 2020 event icon, and the previews (typed, their own
// roots) that light only owned cards. Every season row of the shipped album
// table opens its own class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"

namespace seasonalbumstest {
namespace {

using namespace Corvane;
using Json = nlohmann::json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Each path does two jobs: UseAlbum writes it into the config as GalleryPrefab, and the tests
// later look the open window up under the same string. A misspelt path therefore shows up as a
// null window, not as a wrong one.
constexpr const char* kEaster2022 = "GalleryActivity/Easter2022/GalleryEaster2022";
constexpr const char* kHalloween2020 = "GalleryActivity/Halloween2020/GalleryHalloween2020";
constexpr const char* kHalloween2021 = "GalleryActivity/Halloween2021/GalleryHalloween2021";

// The config, album, UI and hook objects are singletons that outlive a single test, so the set-up
// and tear-down clear what one test could leave to the next. A test describes an album with
// UseAlbum, opens it with Open, acts on it and calls Step before it looks at the result.
class GallerySeasonAlbumsTest : public activitytest::ActivityListFixture {
 protected:
  // The base fixture goes first. The resource root is then pointed at the project's resources
  // folder, so the windows come from the real layouts, and leftover windows are cleared so that a
  // lookup by path finds only what this test opened.
  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    UIManager::Instance()->ClearAllWindows();
  }
  // The hooks are replaced before anything else because a test may have stored a lambda that
  // refers to its own local counter. That counter is gone once the test body returns, so a later
  // call through the hook would touch dead memory.
  void TearDown() override {
    AlbumEventHooks::Instance() = AlbumEventHooks{};
    UIManager::Instance()->ClearAllWindows();
    ActivityListFixture::TearDown();
  }
  // One album at `path` with `cards` cards of its own (the save keeps the cards an earlier album owned).
  static std::shared_ptr<GalleryActivityModel> UseAlbum(const std::string& path, int cards) {
    // The static counter gives each call a fresh block of card ids: the first call uses 800 and
    // up, the second 900 and up. Twenty cards take 800 to 819, so blocks stay apart as long as an
    // album has at most 100 cards. Without this, cards saved for one case would already count as
    // owned in the next.
    static int firstId = 700;
    firstId += 100;
    // The extra pair of braces makes activityconfig an array with one object in it. cardconfig is
    // spelled out as an empty array so that push_back has an array to add to and an album without
    // cards still has the key.
    Json cfg{{"activityconfig", {{{"ActivityType", "KEY_ALBUM"}, {"PicActType", 1024}, {"GalleryPrefab", path},
                                  {"DownloadRes", Json::array()}}}},
             {"cardconfig", Json::array()}};
    // Each card repeats the row's ActivityType and PicActType, so the two values here must change
    // together with those in the row above.
    for (int k = 0; k < cards; ++k)
      cfg["cardconfig"].push_back({{"CardId", firstId + k}, {"ActivityType", "KEY_ALBUM"}, {"PicActType", 1024}});
    // The order matters: the config text is loaded first, then the album manager is initialised
    // from it, and only then is the model looked up. The caller has to check the result before
    // use.
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(cfg.dump());
    Albums().Init();
    return Albums().FindModel("KEY_ALBUM");
  }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  // Null means that OpenAlbumWindow reported failure or that no such window was found under the
  // album's path. Callers assert on the result before they use it.
  static GallerySeasonAlbumWindow* Open(const GalleryActivityModel& album, bool fromEvent) {
    if (!OpenAlbumWindow(album, fromEvent)) return nullptr;
    return UIManager::Instance()->GetUIWindow<GallerySeasonAlbumWindow>(album.Config().GalleryPrefab());
  }
  // A null object counts as inactive, so EXPECT_FALSE(Active(x)) also passes when x does not
  // exist. Where existence matters, a separate assert is needed.
  static bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }
  // An ASSERT inside this helper leaves only the helper. The test is marked as failed but its body
  // goes on after the call.
  static void Click(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << go->Name();
    button->onClick.Invoke();
  }
  // This counts over the whole queue, which may still hold events from earlier steps or cases.
  // Compare a count taken before an action with one taken after it instead of expecting an
  // absolute number.
  static int GameEvents(BiEventRM9::GameEventType type) {
    int n = 0;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type) ++n;
    return n;
  }
};

// Easter 2022 finds a copy for each card; the Halloween albums look their
// copies up as "ThanksgivingGalleryCell<n>Diabled", which their layouts do not
// name, so every copy keeps its missing look after its card is owned.
TEST_F(GallerySeasonAlbumsTest, EachCardHasItsSlotAndOnlyEaster2022FindsItsCopies) {
  const struct {
    const char* path;
    const char* cls;
    int cards;
    // The number of cells the window should make, which can be smaller than the number of cards:
    // 11 cards on 9 slots leave cards 10 and 11 without a cell.
    size_t slots;
    std::string firstCopy;  // the layout's copy of slot 1
  } cases[] = {{kEaster2022, "GalleryEaster2022Controller", 20, 20, "ThanksgivingGalleryCell1Disabled"},
               {kHalloween2020, "GalleryHalloween2020Controller", 20, 20, "ThanksgivingGalleryCell1Disabled"},
               // Its first copy carries no number; it has 9 slots for a bigger album.
               {kHalloween2021, "GalleryHalloween2021Controller", 11, 9, "ThanksgivingGalleryCellDisabled"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto album = UseAlbum(c.path, c.cards);
    ASSERT_TRUE(album);
    const auto& cards = album->Cards();
    // The first, the fourth and the last card become owned. With 20 cards these are indexes 0, 3
    // and 19; with 11 cards they are 0, 3 and 10, and index 10 lies past the 9 slots.
    for (int k : {0, 3, c.cards - 1}) Albums().SaveCard(cards[static_cast<size_t>(k)]->CardId(), false);
    // Without a new card at this point, the check after opening that none is left would prove
    // nothing.
    ASSERT_TRUE(Albums().HasAnyNewCard());

    auto* window = Open(*album, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Bound());
    EXPECT_EQ(window->Season().window, c.cls);
    EXPECT_FALSE(Albums().HasAnyNewCard()) << "every card's new mark, also past the slots";
    const bool easter = std::string(c.cls) == "GalleryEaster2022Controller";
    ASSERT_EQ(window->Cells().size(), c.slots);
    ASSERT_EQ(window->CopyCells().size(), easter ? c.slots : 0u);
    engine::GameObject* content = window->view().__ContentGroup.Get();
    ASSERT_NE(content, nullptr);
    for (size_t k = 0; k < c.slots; ++k) {
      SCOPED_TRACE(k);
      // For the 11-card album the last term is never true here, as k stops at 8 while the last
      // card has index 10. Only slots 1 and 4 are expected to look owned there.
      const bool owned = k == 0 || k == 3 || k == cards.size() - 1;
      GalleryThanksgivingCell* cell = window->Cells()[k].Get();
      ASSERT_TRUE(cell && cell->card);
      EXPECT_EQ(cell->card->CardId(), cards[k]->CardId());
      EXPECT_EQ(Active(cell->normalState.Get()), owned);
      // Slot 1 takes its name from the table because one layout leaves the number out. The others
      // are built from the index, so k = 3 gives ThanksgivingGalleryCell4Disabled.
      const std::string copyName = k == 0 ? c.firstCopy : "ThanksgivingGalleryCell" + std::to_string(k + 1) + "Disabled";
      engine::GameObject* copy = content->Find(copyName);
      ASSERT_NE(copy, nullptr) << copyName;
      // Slot 4 (k = 3) is owned, so its Easter 2022 copy must have the missing look off, while
      // slot 2 keeps it on. In the Halloween albums both stay on.
      EXPECT_EQ(Active(copy->Find("__DisabledState")), easter ? !owned : true)
          << (easter ? "follows ownership" : "keeps its laid-out missing look");
    }
    // Only the Easter 2022 window builds its cells from the derived cell type. Its copies are
    // indexed only inside the branch below, since the list is empty for the other albums.
    EXPECT_EQ(dynamic_cast<GalleryEaster2022Cell*>(window->Cells()[0].Get()) != nullptr, easter);
    if (easter) {
      EXPECT_EQ(window->CopyCells()[0]->gameObject()->Name(), c.firstCopy);
      EXPECT_FALSE(window->Cells()[0]->ShadowImage) << "this cell keeps no shadow";
      EXPECT_FALSE(Active(window->view().__cardPackageBtn->gameObject()));
      EXPECT_FALSE(Active(window->view().Mapleleaves.gameObject.Get()));
    }
    // Each case has to start with no window open, so the windows are closed and the game is
    // stepped once before the next album is set up.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(GallerySeasonAlbumsTest, EachSeasonGoesBackItsOwnWay) {
  int halloweenMains = 0;
  AlbumEventHooks::Instance().openHalloween2020Main = [&] { ++halloweenMains; };
  constexpr const char* kBeneath = "Common/Notice";
  // Back closes the album in each row. What differs is the rest: from the event, Easter 2022 and
  // Halloween 2020 also take the window beneath away, Halloween 2020 alone calls the main window
  // hook, and Halloween 2021 behaves as it does from the gallery.
  const struct {
    const char* path;
    bool fromEvent;
    bool beneathStays;  // a window opened before the album
    int mains;
  } cases[] = {{kEaster2022, false, true, 0},   {kEaster2022, true, false, 0},  {kHalloween2020, false, true, 0},
               {kHalloween2020, true, false, 1}, {kHalloween2021, false, true, 0}, {kHalloween2021, true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.fromEvent ? " from the event" : " from the gallery"));
    // The counter is shared by the rows while the expected number is per row, so it goes back to
    // zero each time.
    halloweenMains = 0;
    auto album = UseAlbum(c.path, 2);
    // This window must be opened before the album. Whether it survives tells a back button that
    // closes one window from one that closes them all.
    ASSERT_NE(UIManager::Instance()->OpenWindow(kBeneath, UIWindowType::PopupTip), nullptr);
    auto* window = Open(*album, c.fromEvent);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Entry(), c.fromEvent ? GalleryActivityEntry::Activity : GalleryActivityEntry::Gallery);
    window->OnBtnBack();
    Step();
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(c.path), nullptr);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kBeneath) != nullptr, c.beneathStays);
    EXPECT_EQ(halloweenMains, c.mains);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(GallerySeasonAlbumsTest, ThePictureOpensTheSeasonsPreviewOnlyWithACardOwnedAndItLightsOwnedCardsOnly) {
  const struct {
    const char* album;
    const char* preview;
    // Halloween 2021 gets 9 cards here, not 11, because the preview is expected to have exactly
    // one cell per card.
    int cards;
  } cases[] = {{kEaster2022, "GalleryActivity/Easter2022/GalleryEaster2022Preview", 20},
               {kHalloween2020, "GalleryActivity/Halloween2020/GalleryHalloween2020Preview", 20},
               {kHalloween2021, "GalleryActivity/Halloween2021/GalleryHalloween2021Preview", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.album);
    // The new ids from UseAlbum mean that no card of this album is owned yet, which the first
    // press below depends on.
    auto album = UseAlbum(c.album, c.cards);
    auto* window = Open(*album, false);
    ASSERT_NE(window, nullptr);
    engine::GameObject* tip = window->view().GalleryContentTip.Get();
    ASSERT_NE(tip, nullptr);
    // The tip's first state comes from the layout, so the test reads it and only expects the press
    // to flip it.
    const bool tipBefore = tip->ActiveSelf();
    const int views = GameEvents(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD);
    window->OnClickShare();
    Step();
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(c.preview), nullptr) << "no card owned";
    EXPECT_NE(tip->ActiveSelf(), tipBefore) << "the tip instead";
    EXPECT_EQ(GameEvents(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD), views);

    // Card 17 stands in the Easter 2022 preview's slot named "Cell17".
    const std::vector<size_t> owned{1, c.cards > 16 ? size_t{16} : size_t{4}};
    for (size_t k : owned) Albums().SaveCard(album->Cards()[k]->CardId(), false);
    window->OnClickShare();
    Step();
    EXPECT_EQ(GameEvents(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD), views + 1);
    auto* preview = UIManager::Instance()->GetUIWindow<GalleryAlbumPreview>(c.preview);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->Bound()) << "its own root";
    ASSERT_EQ(preview->Cells().size(), static_cast<size_t>(c.cards));
    for (size_t k = 0; k < preview->Cells().size(); ++k) {
      SCOPED_TRACE(k);
      const bool lit = k == owned[0] || k == owned[1];
      GalleryThanksgivingCell* cell = preview->Cells()[k].Get();
      EXPECT_EQ(Active(cell->normalState.Get()), lit);
      EXPECT_EQ(Active(cell->ShadowImage.Get()), lit);
      // The missing look stays off for unowned cells too, so such a cell shows neither look in the
      // preview.
      EXPECT_FALSE(Active(cell->disabledState.Get()));
    }
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(GallerySeasonAlbumsTest, TheHalloween2020IconShowsOnlyWhileItsEventRunsAndATapLeadsToTheEvent) {
  int mains = 0;
  // The hook is replaced by a counter, so the tap can be checked without opening the event's real
  // main window. Its bool argument plays no part in the check.
  Halloween2020Windows::Instance().openMain = [&](bool) { ++mains; };
  auto album = UseAlbum(kHalloween2020, 3);
  auto* window = Open(*album, false);
  ASSERT_NE(window, nullptr);
  engine::GameObject* icon = window->view().FloatingObject.Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->ActiveSelf()) << "no Halloween 2020 event listed";
  ASSERT_NE(icon->GetComponent<Halloween2020FloatingObjectController>(), nullptr);
  EXPECT_NE(icon->Find(Halloween2020FloatingObjectController::kQuantityText), nullptr) << "where its countdown shows";
  // The icon is hidden at this point. Click invokes the button's handler directly, so the path
  // behind the tap can be tested without a running event.
  Click(icon);
  Step();
  EXPECT_EQ(mains, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kHalloween2020), nullptr) << "every window closed";
  // TearDown resets only the album hooks, so this one is cleared here: the lambda refers to the
  // local counter above.
  Halloween2020Windows::Instance().openMain = {};
}

// The album class a window was made of.
std::string ClassOf(UIWindow* w) {
  // Two window types carry their class name in their season data, while the others are named here
  // by type. A window of a type not listed yields a question mark, which fails the comparison in
  // the test below.
  if (auto* a = dynamic_cast<GalleryAlbumWindow*>(w)) return std::string(a->Season().window);
  if (auto* a = dynamic_cast<GallerySeasonAlbumWindow*>(w)) return std::string(a->Season().window);
  if (dynamic_cast<GalleryEaster2020Window*>(w)) return "GalleryEaster2020Controller";
  // One window type serves both Xmas albums, so the type alone does not tell them apart and the
  // bell flag decides.
  if (auto* x = dynamic_cast<GalleryXmasAlbumWindow*>(w))
    return x->IsBell() ? "GalleryPuzzleXmasUI2Controller" : "GalleryPuzzleXmasUIController";
  return "?";
}

TEST_F(GallerySeasonAlbumsTest, EverySeasonRowOfTheShippedAlbumTableOpensItsOwnClass) {
  std::ifstream in(std::filesystem::path(build_paths::ResourcesDir()) / "Configs/GalleryActivityConfig/galleryactivity.json");
  std::stringstream text;
  text << in.rdbuf();
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(text.str());
  Albums().Init();
  std::set<std::string> classes;
  int rows = 0;
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs) {
    SCOPED_TRACE(row->GalleryPrefab());
    ++rows;
    ASSERT_FALSE(row->GalleryPrefab().empty()) << row->ActivityType() << " opens nothing";
    std::shared_ptr<GalleryActivityModel> album;
    // The model is matched by the address of its config row, not by type or path, because several
    // rows may share an album path and a search by path could return the wrong one.
    for (const auto& m : Albums().Models())
      if (&m->Config() == row.get()) album = m;
    ASSERT_TRUE(album);
    ASSERT_TRUE(OpenAlbumWindow(*album, false));
    auto* window = UIManager::Instance()->GetUIWindow<UIWindow>(row->GalleryPrefab());
    ASSERT_NE(window, nullptr);
    const std::string& path = row->GalleryPrefab();
    // The expected class is the last part of the path plus a suffix:
    // GalleryActivity/Easter2022/GalleryEaster2022 gives GalleryEaster2022Controller. A path
    // without a slash would be used whole, since npos + 1 wraps to 0.
    const std::string cls = path.substr(path.rfind('/') + 1) + "Controller";
    EXPECT_EQ(ClassOf(window), cls);
    classes.insert(cls);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
  // An empty table would skip the loop and its checks altogether. This count and the set below
  // make the test fail in that case.
  EXPECT_GE(rows, 6);
  // The two Thanksgiving rows share their album.
  // The rogue-like event's album is the Easter 2022 one.
  EXPECT_EQ(classes, (std::set<std::string>{"GalleryThanksgivingController", "GalleryPuzzleXmasUIController",
                                            "GalleryPuzzleXmasUI2Controller", "GalleryEaster2020Controller",
                                            "GalleryHalloween2020Controller", "GalleryEaster2022Controller",
                                            "GalleryHalloween2021Controller", "GalleryChristmas2020Controller"}));
}

}  // namespace
}  // namespace seasonalbumstest
