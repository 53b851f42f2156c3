// The album windows of the seasons: every known class opens from its row's
// window path and nothing else does; the k-th slot found shows the k-th card;
// opening clears the album's new marks; the card package button follows its
// season's rule; the preview lights only owned cards; the share picture is
// rendered to a JPEG whose slots match the cards owned, uploaded, and its
// https link shared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "../flipcard/FlipCardFixture.h"
#include "account/AccountManager.h"
#include "account/share/SharePictureFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumListCells.h"
#include "assets/FilePathTools.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "app/EventDispatcher.h"
#include "config/LocaleConfigManager.h"
#include "gallery/GalleryEvents.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "platform/share/ShareSheet.h"
#include "protocol/Protocol.h"
#include "sdk/NativeBridge.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace albumwindowstest {
namespace {

using namespace Corvane;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Builds one node of a layout file: a name, a 100 by 100 rect, its components and its children.
// The empty defaults are arrays, so a leaf still writes both lists. AlbumLayout, Button and Slot
// put their trees together from this.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array()) {
  return {{"name", name}, {"rect", {{"sizeDelta", {100, 100}}}}, {"components", components}, {"children", children}};
}
// A clickable node carries an Image and a Button component. Children go beneath it, such as the
// tip under "__InformationButton" or the text under "__ShareButton".
Json Button(const std::string& name, Json children = Json::array()) {
  return Node(name, Json::array({{{"type", "Image"}}, {{"type", "Button"}}}), children);
}
// A card slot holds three state pictures. Its root carries no component, so the
// GalleryThanksgivingCell that a test later finds on it was not put there by this layout.
Json Slot(const std::string& name, bool shadow) {
  Json children = Json::array({Node("__NormalState", Json::array({{{"type", "Image"}}})),
                               Node("__DisabledState", Json::array({{{"type", "Image"}}})),
                               Node("__SelectedState", Json::array({{{"type", "Image"}}}))});
  // Among the layouts written here only the Western preview asks for the shadow. The album slots
  // pass false, and the preview tests read it back through the cell's ShadowImage.
  if (shadow) children.push_back(Node("ShadowImage", Json::array({{{"type", "Image"}}})));
  return Node(name, Json::array(), children);
}

// An album layout with the slots `slots` (and their copies when asked).
Json AlbumLayout(const std::string& name, const std::vector<int>& slots, bool copies) {
  // One child each, so each list is written as an array.
  const Json text = Node("__Text", Json::array({{{"type", "Text"}}}));
  const Json group = Node("ContentGroup", Json::array(), Json::array({text}));
  const Json tipRoot = Node("Root", Json::array(), Json::array({group}));
  const Json tip = Node("**GalleryContentTip", Json::array(), Json::array({tipRoot}));
  // The tip is a child of the information button, which is where OnClickInfo has to find the
  // object it toggles.
  Json content = Json::array({Button("__BgButton"), Button("__InformationButton", Json::array({tip}))});
  for (int i : slots) {
    // Slots are named by their number, not by their position in the list, so {1, 2, 4, 5} leaves a
    // real gap at 3. A copy's name is the slot's name plus "Diabled", as in
    // "ThanksgivingGalleryCell4Diabled". The Spring festival test writes its copies by hand with
    // the same spelling, so the two must change together.
    content.push_back(Slot("ThanksgivingGalleryCell" + std::to_string(i), false));
    if (copies) content.push_back(Slot("ThanksgivingGalleryCell" + std::to_string(i) + "Diabled", false));
  }
  // The order of the children matters to a test: the slots sit at children[0], child [1], which
  // the Spring festival test indexes by position. Putting a node before "ROOT" or before
  // "__ContentGroup" would send its extra copies to the wrong parent.
  Json root = Node(name, Json::array({{{"type", "Image"}}, {{"type", "Canvas"}, {"overrideSorting", true}}}),
                   {Node("ROOT", Json::array(), {Button("__backBtn"), Node("__ContentGroup", Json::array(), content),
                                                 Button("__cardPackageBtn")}),
                    Node("Mapleleaves", Json::array(),
                         {Node("__QuantityText", Json::array({{{"type", "Text"}}})), Button("AddButton")})});
  return root;
}

// Cuts the last ten characters, the length of "Controller", without looking at them, so the name
// given must end in that word: "GalleryWesternController" gives "GalleryWestern". The result
// serves as layout name, as file name and as the last part of the window path.
std::string WithoutController(std::string_view cls) {
  return std::string(cls.substr(0, cls.size() - std::string_view("Controller").size()));
}

  // One album per (key, window path), each with `cards` cards numbered from key order.
void UseAlbums(const std::vector<std::pair<std::string, std::string>>& rows, int cards) {
  // Builds the two tables of the gallery config. A card belongs to its album through ActivityType
  // and PicActType, so both must be the same in the activity row and in its card rows.
  Json cfg{{"activityconfig", Json::array()}, {"cardconfig", Json::array()}};
  // The id runs on across the albums, so no two cards share one. With two rows of 4 cards the
  // first album gets 100 to 103 and the second 104 to 107.
  int id = 100;
  for (const auto& [key, path] : rows) {
    // DownloadRes is empty, so these albums name no bundle to fetch. The list cell test writes its
    // own config because it needs one.
    cfg["activityconfig"].push_back(
        {{"ActivityType", key}, {"PicActType", 1024}, {"GalleryPrefab", path}, {"DownloadRes", Json::array()}});
    for (int k = 0; k < cards; ++k)
      cfg["cardconfig"].push_back({{"CardId", id++}, {"ActivityType", key}, {"PicActType", 1024}});
  }
  // The config text has to go in before Init, so that the models looked up afterwards with
  // FindModel are those of the rows given here. A second call in the same test, as in the loops
  // below, moves on to another set of albums.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(cfg.dump());
  GalleryActivityModelManager::Instance()->Init();
}

// Builds on the flip-card fixture because several seasons tie their buttons to the running
// flip-card event. Layouts written by a test go to a download folder, while the built-in root
// serves the shipped ones, so a test can use either kind.
class GalleryAlbumWindowsTest : public flipcardtest::FlipCardFixture {
 protected:
  // Set in the constructor because GoogleTest runs that before SetUp, so the base class sees the
  // flag when its SetUp starts.
  GalleryAlbumWindowsTest() { installAll = true; }
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
    downloaded = engine::Application::PersistentDataPath() / "downloaded";
    // From here on a file put in this folder by WriteLayout can be loaded as a layout by its path.
    engine::Resources::SetDownloadedRoot(downloaded);
  }
  // Turns a resource path into a file, so "UI/AlbumTest/GalleryWestern" becomes
  // UI/AlbumTest/GalleryWestern.json in the download folder. The stream is a temporary, closed at
  // the end of its statement, so the file is complete before a window is opened. Window paths in
  // the config leave out the leading "UI/", which callers add here.
  void WriteLayout(const std::string& path, const Json& layout) const {
    const auto file = downloaded / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << layout.dump();
  }
  static void UseAlbums(const std::vector<std::pair<std::string, std::string>>& rows, int cards) {
    // The namespace must be spelled out. An unqualified call would find this member itself and
    // recurse without end.
    albumwindowstest::UseAlbums(rows, cards);
  }
  // A missing object counts as inactive. An EXPECT_FALSE on this therefore also passes when the
  // node does not exist, so tests that care check the pointer first.
  static bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }
  // Turns seconds into frames at 60 a second and rounds to the nearest one: 0.5 gives 30.5, cut to
  // 30 frames.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  template <class T = GalleryAlbumWindow>
  static T* OpenAlbum(const GalleryActivityModel& album, bool fromEvent = false) {
    // Null can mean two things to the caller: the open was refused, or the window now registered
    // under the album's path is not a T. The window is fetched by GalleryPrefab because
    // OpenAlbumWindow only reports success.
    if (!OpenAlbumWindow(album, fromEvent)) return nullptr;
    auto* window = dynamic_cast<T*>(UIManager::Instance()->GetUIWindow<UIWindow>(album.Config().GalleryPrefab()));
    return window;
  }
  // Data2 of the last game event of that type sent.
  static std::string LastGameEventData2(BiEventRM9::GameEventType type) {
    // The placeholder tells "no such event was sent" apart from an event whose data2 is empty.
    // Each match overwrites the one before, so the newest remains.
    std::string data2 = "<none>";
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type) data2 = m.game_event().data2();
    return data2;
  }
  // Data1 of the last game event of that type sent.
  static std::string LastGameEvent(BiEventRM9::GameEventType type) {
    // Works like LastGameEventData2 but reads data1, which holds the album's key for the events
    // checked here. The funnel test calls both for the same event, one after the other.
    std::string data1 = "<none>";
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type) data1 = m.game_event().data1();
    return data1;
  }
  // Filled in by SetUp, so WriteLayout must not be called from a constructor.
  std::filesystem::path downloaded;
};

// Walks the whole season table, so a row added to AlbumSeasons is covered without touching the
// test. Each season gets a small layout of two slots under a path ending in its class name without
// "Controller".
TEST_F(GalleryAlbumWindowsTest, EveryKnownClassOpensFromItsRowAndNoOtherPathOpens) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const AlbumSeason& s : AlbumSeasons()) {
    const std::string path = "AlbumTest/" + WithoutController(s.window);
    WriteLayout("UI/" + path, AlbumLayout(WithoutController(s.window), {1, 2}, s.copies));
    rows.emplace_back("KEY_" + WithoutController(s.window), path);
  }
  // A layout whose class is no album, a known window that is no album, and paths out of the folder.
  WriteLayout("UI/AlbumTest/GalleryNowhere", AlbumLayout("GalleryNowhere", {1}, false));
  const std::vector<std::pair<std::string, std::string>> refused{{"KEY_NOWHERE", "AlbumTest/GalleryNowhere"},
                                                                 {"KEY_NOTICE", "Common/Notice"},
                                                                 {"KEY_UP", "../AlbumTest/GalleryThanksgiving"},
                                                                 {"KEY_EMPTY", ""}};
  // The refused rows get albums as well. Their models can then be found, and a failed open must
  // come from the window path rather than from a missing album.
  auto all = rows;
  all.insert(all.end(), refused.begin(), refused.end());
  UseAlbums(all, 2);
  std::set<std::string> opened;
  for (const auto& [key, path] : rows) {
    SCOPED_TRACE(path);
    auto album = Albums().FindModel(key);
    ASSERT_TRUE(album);
    auto* window = OpenAlbum(*album);
    ASSERT_NE(window, nullptr);
    // The season is chosen by the last part of the path, so the class that opened has to match the
    // name after the final slash.
    EXPECT_EQ(WithoutController(window->Season().window), path.substr(path.rfind('/') + 1));
    EXPECT_EQ(window->Model(), album);
    EXPECT_EQ(window->Entry(), GalleryActivityEntry::Gallery);
    // The family reports the Thanksgiving album whatever it shows, the Christmas albums the Christmas 2020 one.
    EXPECT_EQ(LastGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY),
              window->Season().christmas ? "OPS_EVENT_TYPE_CHRISTMAS2020" : "OPS_EVENT_TYPE_THANKS_GIVING");
    // Collects class names in a set, so two rows that opened the same class would leave it smaller
    // than the season table.
    opened.insert(std::string(window->Season().window));
    // The windows are closed and one frame is run before the next season, so that each pass starts
    // without the previous album on screen.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
  EXPECT_EQ(opened.size(), AlbumSeasons().size()) << "each season its own class";
  for (const auto& [key, path] : refused) {
    SCOPED_TRACE(path);
    auto album = Albums().FindModel(key);
    ASSERT_TRUE(album);
    EXPECT_FALSE(OpenAlbumWindow(*album, false));
    // Besides the false result, nothing may be left registered under the refused path.
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(path), nullptr);
  }
}

TEST_F(GalleryAlbumWindowsTest, TheKthSlotFoundShowsTheKthCardAndOpeningClearsEveryNewMark) {
  // Slot 3 is missing; Spring festival has copy slots (copy 2 missing too).
  Json layout = AlbumLayout("GallerySpringFestival", {1, 2, 4, 5}, false);
  // Steps to "ROOT", then "__ContentGroup", then its list of slots. It is a reference, so the
  // copies pushed next land in the layout itself.
  auto& content = layout["children"][0]["children"][1]["children"];
  for (int i : {1, 3, 4, 5}) content.push_back(Slot("ThanksgivingGalleryCell" + std::to_string(i) + "Diabled", false));
  WriteLayout("UI/AlbumTest/GallerySpringFestival", layout);
  UseAlbums({{"OPS_EVENT_TYPE_SPRING", "AlbumTest/GallerySpringFestival"}}, 5);
  auto album = Albums().FindModel("OPS_EVENT_TYPE_SPRING");
  ASSERT_TRUE(album);
  const auto& cards = album->Cards();
  // Marks the first, third and fifth card as newly owned. The fifth has no slot to stand in, which
  // makes it the interesting one for the new marks.
  for (int k : {0, 2, 4}) Albums().SaveCard(cards[static_cast<size_t>(k)]->CardId(), false);
  ASSERT_EQ(Albums().NewCardsCount(album.get()), 3);

  auto* window = OpenAlbum(*album, true);
  ASSERT_NE(window, nullptr);
  // All three marks are gone, including that of the fifth card, which no slot shows. Clearing
  // therefore goes by the album and not by the cards on display.
  EXPECT_EQ(Albums().NewCardsCount(album.get()), 0);
  EXPECT_FALSE(Albums().HasAnyNewCard());
  EXPECT_EQ(window->Entry(), GalleryActivityEntry::Activity);
  // Five cards but four slots, so four cells. Cells and CopyCells hold just the slots that were
  // found, closed up, while view().Slots keeps a place for every number, missing ones included.
  ASSERT_EQ(window->Cells().size(), 4u);
  ASSERT_EQ(window->CopyCells().size(), 4u);
  // The view's slot n (or copy n), 1-based.
  auto slot = [&](int n, bool copy) { return (copy ? window->view().Copies : window->view().Slots)[n - 1].Get(); };
  // Cards 1, 2, 3, 4 stand in slots 1, 2, 4, 5; card 5 in none.
  const struct {
    // The slot number is 1-based, as in the node names. Slots and copies are counted separately:
    // with slot 3 missing, slot 4 takes the third card, and with copy 2 missing, copy 3 takes the
    // second card.
    int slot;
    bool copy;
    // Index into the album's cards, counted from 0, unlike the slot number.
    int card;
    bool owned;
  } cases[] = {{1, false, 0, true}, {2, false, 1, false}, {4, false, 2, true}, {5, false, 3, false},
               {1, true, 0, true},  {3, true, 1, false},  {4, true, 2, true},  {5, true, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + (c.copy ? " copy" : ""));
    engine::GameObject* go = slot(c.slot, c.copy);
    ASSERT_NE(go, nullptr);
    auto* cell = go->GetComponent<GalleryThanksgivingCell>();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->card);
    EXPECT_EQ(cell->card->CardId(), cards[static_cast<size_t>(c.card)]->CardId());
    EXPECT_EQ(Active(go->Find("__NormalState")), c.owned);
    // The normal and the missing look exclude each other, so a cell with both on or both off fails
    // one of these two checks.
    EXPECT_EQ(Active(go->Find("__DisabledState")), !c.owned);
    EXPECT_FALSE(Active(go->Find("__SelectedState")));
  }
  // The picture opens the preview only with a card owned; the info button toggles its tip.
  engine::GameObject* tip = window->view().GalleryContentTip.Get();
  ASSERT_NE(tip, nullptr);
  // The first state is read rather than assumed, so the test holds whether the tip starts open or
  // closed.
  const bool before = tip->ActiveSelf();
  window->OnClickInfo();
  EXPECT_NE(tip->ActiveSelf(), before);
}

TEST_F(GalleryAlbumWindowsTest, TheCardPackageButtonFollowsItsSeasonsRule) {
  // The flip-card event runs as OPS_EVENT_TYPE_THANKS_GIVING (18).
  ASSERT_TRUE(M().IsActivityOpened());
  const struct {
    // The key decides the result only where the season compares its album with the running event.
    // "ANY" matches no event, so a button that still shows with it cannot depend on the album's
    // key.
    std::string cls, key;
    bool shown;
  } cases[] = {
      {"GalleryThanksgivingController", "ANY", true},  // type 18 at creation
      {"GallerySpringFestivalController", "ANY", false},  // type 19 only
      {"GalleryValentinesDayController", "OPS_EVENT_TYPE_THANKS_GIVING", true},  // the album names the event
      {"GalleryBeachPartyController", "OPS_EVENT_TYPE_BEACH_PARTY", false},
      {"GalleryOcean2021Controller", "OPS_EVENT_TYPE_THANKS_GIVING", false},  // always hidden
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    const std::string name = WithoutController(c.cls);
    WriteLayout("UI/AlbumTest/" + name, AlbumLayout(name, {1}, true));
    // Each case replaces the config with a single album, so the lookup two lines down finds this
    // case's row and no other.
    UseAlbums({{c.key, "AlbumTest/" + name}}, 1);
    auto* window = OpenAlbum(*Albums().FindModel(c.key));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Active(window->view().__cardPackageBtn->gameObject()), c.shown);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(GalleryAlbumWindowsTest, ThePreviewLightsOnlyOwnedCardsAndNoneOwnedOpensNoPreview) {
  // The struct has a name because the loop below declares its variable with that type.
  const struct Case {
    const char* key;
    const char* album;
    const char* window;
    const char* preview;
  } cases[] = {{"OPS_EVENT_TYPE_THANKS_GIVING", "GalleryActivity/Thanksgiving/GalleryThanksgiving",
                "GalleryThanksgivingController", "ThanksgivingPreviewController"},
               // Opened by its path: the class comes from the path's last part.
               {"OPS_EVENT_TYPE_CHRISTMAS2020", "GalleryActivity/Christmas2020/GalleryChristmas2020",
                "GalleryChristmas2020Controller", "GalleryChristmas2020PreviewController"}};
  // No layout is written here, so both albums open with the shipped ones. They get 4 cards each
  // for 18 slots, which leaves plenty of slots without a card.
  UseAlbums({{cases[0].key, cases[0].album}, {cases[1].key, cases[1].album}}, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.album);
    auto album = Albums().FindModel(c.key);
    ASSERT_TRUE(album);
    auto* window = OpenAlbum(*album);
    ASSERT_NE(window, nullptr) << "the shipped album";
    EXPECT_EQ(window->Season().window, c.window);
    // The cells follow the slots in the layout, 18 of them, and not the 4 cards.
    EXPECT_EQ(window->Cells().size(), 18u);
    // The first click comes while no card is owned. The same window is clicked again after two
    // cards are saved, so ownership must be read at the click and not remembered from the opening.
    window->OnClickShare();
    Step();
    const AlbumPreviewSeason* season = FindAlbumPreviewSeason(c.preview);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(std::string(season->path)), nullptr) << "no card owned";

    const auto& cards = album->Cards();
    // Owns the second and the fourth card, which are the cells 1 and 3 checked in the loop below.
    // The gap between them shows that cards keep their own cells and are not pushed together.
    Albums().SaveCard(cards[1]->CardId(), false);
    Albums().SaveCard(cards[3]->CardId(), false);
    window->OnClickShare();
    Step();
    auto* preview =
        dynamic_cast<GalleryAlbumPreview*>(UIManager::Instance()->GetUIWindow<UIWindow>(std::string(season->path)));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->Bound());
    ASSERT_EQ(preview->Cells().size(), 18u);
    for (size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      const bool owned = k == 1 || k == 3;
      GalleryThanksgivingCell* cell = preview->Cells()[k].Get();
      EXPECT_EQ(Active(cell->normalState.Get()), owned);
      // The album shows the missing look for a card not owned, but the preview shows neither look,
      // so an unowned card leaves its cell dark.
      EXPECT_FALSE(Active(cell->disabledState.Get())) << "no missing look in the preview";
      EXPECT_EQ(Active(cell->ShadowImage.Get()), owned);
    }
    // Slots beyond the cards keep their layout look.
    EXPECT_TRUE(Active(preview->Cells()[10]->disabledState.Get()));
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

// The family's funnel events name the Thanksgiving album whatever season is
// shown: its key, and own/miss of the Thanksgiving album's cards.
TEST_F(GalleryAlbumWindowsTest, TheFamilysFunnelEventsNameTheThanksgivingAlbumWhateverSeasonItShows) {
  UseAlbums({{"OPS_EVENT_TYPE_THANKS_GIVING", "GalleryActivity/Thanksgiving/GalleryThanksgiving"},
             {"OPS_EVENT_TYPE_SPRING", "GalleryActivity/SpringFestival/GallerySpringFestival"}},
            2);
  auto thanks = Albums().FindModel("OPS_EVENT_TYPE_THANKS_GIVING");
  auto spring = Albums().FindModel("OPS_EVENT_TYPE_SPRING");
  ASSERT_TRUE(thanks && spring);
  // Every Spring card is owned from the start. If the events counted the album on screen, the
  // first pass would already say "own", so "miss" there can only come from the Thanksgiving album.
  for (const auto& card : spring->Cards()) Albums().SaveCard(card->CardId(), false);
  // One of the two Thanksgiving cards makes that album incomplete for the first pass.
  Albums().SaveCard(thanks->Cards()[0]->CardId(), false);
  const struct {
    bool thanksComplete;
    const char* state;
  } cases[] = {{false, "miss"}, {true, "own"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Saved cards stay saved between passes, so the incomplete case must come first. The second
    // card completes the album and turns "miss" into "own".
    if (c.thanksComplete) Albums().SaveCard(thanks->Cards()[1]->CardId(), false);
    auto* window = OpenAlbum(*spring);
    ASSERT_NE(window, nullptr) << "the shipped Spring festival album";
    EXPECT_TRUE(window->Bound());
    EXPECT_EQ(LastGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY), "OPS_EVENT_TYPE_THANKS_GIVING");
    // The preview opens because Spring cards are owned. The tap also sends the view event read
    // next.
    window->OnClickShare();
    Step();
    EXPECT_EQ(LastGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD), "OPS_EVENT_TYPE_THANKS_GIVING");
    EXPECT_EQ(LastGameEventData2(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD), c.state) << "the Thanksgiving album's cards";
    auto* preview = dynamic_cast<GalleryAlbumPreview*>(UIManager::Instance()->GetUIWindow<UIWindow>(
        "GalleryActivity/SpringFestival/GallerySpringFestivalPreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Bound());
    // Sharing from the preview is a step of its own in the funnel, with its own event that must
    // carry the same key and state.
    preview->OnClickShare();
    Step();
    EXPECT_EQ(LastGameEvent(BiEventRM9::GAME_EVENT_SHARE_CARD), "OPS_EVENT_TYPE_THANKS_GIVING");
    EXPECT_EQ(LastGameEventData2(BiEventRM9::GAME_EVENT_SHARE_CARD), c.state);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

// The Christmas albums raise the close event when their close starts, before
// the close tween on "ROOT"; the window closes when the tween ends, and the
// event is not raised again then.
TEST_F(GalleryAlbumWindowsTest, AChristmasAlbumRaisesItsCloseEventBeforeItsCloseTween) {
  UseAlbums({{"OPS_EVENT_TYPE_CHRISTMAS2020", "GalleryActivity/Christmas2020/GalleryChristmas2020"}}, 2);
  auto album = Albums().FindModel("OPS_EVENT_TYPE_CHRISTMAS2020");
  ASSERT_TRUE(album);
  auto* window = OpenAlbum(*album);
  ASSERT_NE(window, nullptr);
  // Runs 30 frames, half a second, before the close is tried, so the album has had time to settle.
  Step(30);
  // The listener counts through a reference to this local, so it has to be removed before the test
  // returns. The checks between adding and removing are EXPECTs, which do not leave the function;
  // an ASSERT there would skip the removal.
  int closes = 0;
  auto token = EventDispatcher::Instance()->AddEventListener(GalleryEventNames::kAlbumWindowClose,
                                                             [&closes](BaseEvent&) { ++closes; });
  window->OnBtnClose();
  Step();  // the bus delivers in its frame step; the tween runs for longer
  EXPECT_EQ(closes, 1) << "raised as the close starts";
  EXPECT_NE(UIManager::Instance()->GetUIWindow<UIWindow>(album->Config().GalleryPrefab()), nullptr)
      << "still open while the tween runs";
  // 60 frames are a full second, enough for the tween to finish and the window to go.
  Step(60);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(album->Config().GalleryPrefab()), nullptr);
  EXPECT_EQ(closes, 1) << "not raised again at the close";
  EventDispatcher::Instance()->RemoveEventListener(GalleryEventNames::kAlbumWindowClose, token);
}

// A season bound by its card count looks for a slot for each card, past 20
// too, in its album and in its preview.
TEST_F(GalleryAlbumWindowsTest, ASeasonBoundByItsCardCountLooksForASlotForEachCard) {
  // Two more than 20, so that a binding which stops at 20 slots would miss the last two cards.
  constexpr int kCards = 22;
  std::vector<int> slots;
  for (int n = 1; n <= kCards; ++n) slots.push_back(n);
  WriteLayout("UI/AlbumTest/GalleryWestern", AlbumLayout("GalleryWestern", slots, true));
  // The Western preview with a slot for each card.
  Json content = Json::array();
  for (int n = 1; n <= kCards; ++n) content.push_back(Slot("ThanksgivingGalleryCell" + std::to_string(n), true));
  const Json share = Button("__ShareButton", Json::array({Node("__ButtonText", Json::array({{{"type", "Text"}}}))}));
  // Written under the path the Western season opens its preview from, because that path is not
  // taken from the album's row. The album itself uses the test's own path.
  WriteLayout("UI/GalleryActivity/Western/GalleryWesternPreview",
              Node("GalleryWesternPreview", Json::array({{{"type", "Canvas"}, {"overrideSorting", true}}}),
                   Json::array({Node("__ROOT", Json::array({{{"type", "Image"}}}),
                                     Json::array({Node("__ContentGroup", Json::array(), content),
                                                  Node("BottomGroup", Json::array(), Json::array({share})),
                                                  Button("__ReturnButton")}))})));
  UseAlbums({{"OPS_EVENT_TYPE_WESTERN", "AlbumTest/GalleryWestern"}}, kCards);
  auto album = Albums().FindModel("OPS_EVENT_TYPE_WESTERN");
  ASSERT_TRUE(album);
  // Owning just the last card puts the check on slot 22. If the search ended early, the last cell
  // would be another one and show no owned card.
  const int last = album->Cards().back()->CardId();
  Albums().SaveCard(last, false);
  auto* window = OpenAlbum(*album);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cells().size(), static_cast<size_t>(kCards));
  ASSERT_EQ(window->CopyCells().size(), static_cast<size_t>(kCards));
  EXPECT_EQ(window->Cells().back()->card->CardId(), last);
  EXPECT_TRUE(Active(window->Cells().back()->normalState.Get()));
  window->OnClickShare();
  Step();
  auto* preview = dynamic_cast<GalleryAlbumPreview*>(
      UIManager::Instance()->GetUIWindow<UIWindow>("GalleryActivity/Western/GalleryWesternPreview"));
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->Cells().size(), static_cast<size_t>(kCards));
  EXPECT_TRUE(Active(preview->Cells().back()->normalState.Get()));
  // The shadow is part of the owned look in the preview, so it must light up past slot 20 as well.
  EXPECT_TRUE(Active(preview->Cells().back()->ShadowImage.Get()));
}

// The card package button, and back when the album was reached from an
// event, lead where the season's row says; back from a list closes the album only.
TEST_F(GalleryAlbumWindowsTest, EachSeasonsCardPackageAndBackFromAnEventLeadWhereItsRowSays) {
  int christmasMains = 0;
  AlbumEventHooks::Instance().openChristmas2020Main = [&] { ++christmasMains; };
  // Says the Christmas 2020 event is live, so that its album has a main window to lead to. The
  // hook above counts how often that is asked for.
  AlbumEventHooks::Instance().christmas2020Live = [] { return true; };
  // A plain window opened before the album. Whether it is still there afterwards tells an album
  // that closes only itself from one that closes everything.
  constexpr const char* kBeneath = "Common/Notice";
  const struct {
    const char* cls;
    // True when the card package button, or back from an event, leaves the window underneath open.
    bool beneathStays;
    bool flipMain;   // the flip-card main window opens
    int albumMains;  // "show main" analytics with the source "album"
    int christmas;
  } cases[] = {
      {"GalleryThanksgivingController", false, true, 1, 0},
      {"GalleryWesternController", false, true, 1, 0},
      {"GalleryPirateController", true, true, 1, 0},             // closes itself only
      {"GalleryValentinesDay2021Controller", false, true, 0, 0},  // opens the main window directly
      {"GalleryOcean2021Controller", false, false, 0, 0},
      {"GallerySpace2021Controller", false, false, 0, 0},
      {"GalleryChristmas2020Controller", true, false, 0, 1},
      {"GalleryChristmas2021Controller", true, false, 0, 0},
  };
  auto albumMains = [] {
    // Counts over all events sent so far, earlier cases included. The checks therefore compare
    // with the count taken before the case rather than use it directly.
    int n = 0;
    for (const auto& e : Ops(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN)) n += e.data2() == "album";
    return n;
  };
  for (const auto& c : cases)
    for (const char* how : {"package", "back from the event", "back from a list"}) {
      SCOPED_TRACE(std::string(c.cls) + ", " + how);
      const std::string name = WithoutController(c.cls);
      const AlbumSeason* season = FindAlbumSeason(c.cls);
      ASSERT_NE(season, nullptr);
      WriteLayout("UI/AlbumTest/" + name, AlbumLayout(name, {1}, season->copies));
      // The key stays that of the running event while the window path changes, so the differences
      // between the cases come from the season's class.
      UseAlbums({{"OPS_EVENT_TYPE_THANKS_GIVING", "AlbumTest/" + name}}, 1);
      christmasMains = 0;
      const int mainsBefore = albumMains();
      ASSERT_NE(UIManager::Instance()->OpenWindow(kBeneath, UIWindowType::PopupTip), nullptr);
      // Sets both the way in and the expected result. "package" and "back from the event" open the
      // album as from an event and expect the same outcome, while back from a list opens nothing
      // and keeps the window beneath.
      const bool list = std::string(how) == "back from a list";
      auto* window = OpenAlbum(*Albums().FindModel("OPS_EVENT_TYPE_THANKS_GIVING"), !list);
      ASSERT_NE(window, nullptr);
      if (std::string(how) == "package") window->OnBtnCardPackage();
      else window->OnBtnClose();
      // Half a second is 30 frames, which gives an album that closes with a tween the time to be
      // gone.
      Seconds(0.5);
      EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>("AlbumTest/" + name), nullptr) << "the album goes";
      EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kBeneath) != nullptr, list || c.beneathStays);
      EXPECT_EQ(ThanksgivingMainUIController::GetWindow() != nullptr, !list && c.flipMain);
      EXPECT_EQ(albumMains() - mainsBefore, list ? 0 : c.albumMains);
      EXPECT_EQ(christmasMains, list ? 0 : c.christmas);
      UIManager::Instance()->CloseAllWindows(true);
      Step();
    }
  AlbumEventHooks::Instance() = AlbumEventHooks{};
}

// The counter takes the button's visibility and shows the balance at the
// opening; the Pirate album hides both in the reward period, the Western
// album does not; "AddButton" opens the token store while it is open.
TEST_F(GalleryAlbumWindowsTest, TheTokenCounterFollowsItsSeasonsRuleAndItsAddButtonOpensTheStore) {
  Json config = flipcardtest::SampleConfig();
  // Switches the token store on in the sample event and names the window that "AddButton" should
  // open. The sample is changed before it is listed, as the event takes its settings from the
  // listed config.
  config["activityconfig"][0]["IsOpenTokenBundle"] = 1;
  config["activityconfig"][0]["TokenBundleOpenTime"] = 0;
  config["activityconfig"][0]["TokenBundleWindow"] = "Common/ActivityTokenStore";
  List(config, "flip-store");
  const struct {
    const char* cls;
    // Selects the time of the case: 1500 lies in the running period of the sample event and 2500
    // in its reward period.
    bool reward;  // the event in its reward period
    bool shown;
    bool add;     // "AddButton" shown
  } cases[] = {{"GalleryWesternController", false, true, true},  {"GalleryPirateController", false, true, true},
               {"GalleryWesternController", true, true, false},  {"GalleryPirateController", true, false, false},
               {"GalleryChildrensDayController", false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + (c.reward ? " in the reward period" : " while running"));
    now = c.reward ? 2500 : 1500;
    // Runs a frame after the clock moves, before the album opens, so the event can follow the new
    // time.
    Step();
    const std::string name = WithoutController(c.cls);
    WriteLayout("UI/AlbumTest/" + name, AlbumLayout(name, {1}, true));
    UseAlbums({{"OPS_EVENT_TYPE_THANKS_GIVING", "AlbumTest/" + name}}, 1);
    auto* window = OpenAlbum(*Albums().FindModel("OPS_EVENT_TYPE_THANKS_GIVING"));
    ASSERT_NE(window, nullptr);
    engine::GameObject* counter = window->view().Mapleleaves.gameObject.Get();
    EXPECT_EQ(Active(window->view().__cardPackageBtn->gameObject()), c.shown);
    EXPECT_EQ(Active(counter), c.shown);
    EXPECT_EQ(Active(window->view().AddButton->gameObject()), c.add);
    if (c.shown) {
      // The leaves are read from the same model the window uses, so the test does not depend on
      // the sample's starting balance.
      EXPECT_EQ(window->view().Mapleleaves.__QuantityText->text(), std::to_string(M().LeavesNumber()));
    }
    // Adds one leaf while the album is open. The counter must not follow: with 10 leaves at the
    // opening the balance is now 11 and the text still says 10, hence the minus one below.
    M().ChangeLeaves(1, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), true);
    Step();
    if (c.shown) {
      EXPECT_EQ(window->view().Mapleleaves.__QuantityText->text(), std::to_string(M().LeavesNumber() - 1))
          << "the balance at the opening";
    }
    // Invokes the handler directly, so it runs even where the button is hidden. In the reward
    // period this checks that the handler itself refuses to open the store, and for Children's Day
    // that the button leads nowhere although the store is open.
    window->view().AddButton->onClick.Invoke();
    Step();
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>("Common/ActivityTokenStore") != nullptr,
              std::string(c.cls) != "GalleryChildrensDayController" && !c.reward)
        << "the store opens only while it is open";
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

// ---- the event-album cell of the gallery list ----------------------------------------------

TEST_F(GalleryAlbumWindowsTest, AListCellGoesFromLockedToDownloadToDownloadingToReadyAndOpensItsAlbum) {
  // In seconds, as the config field wants it, while the device clock below works in milliseconds.
  // The factor of 1000 has to be applied on the way.
  constexpr int64_t kUnlock = 1'900'000'000;
  Json cfg{{"activityconfig",
            {{{"ActivityType", "KEY_LATER"},
              {"PicActType", 1024},
              {"GalleryPrefab", "GalleryActivity/Thanksgiving/GalleryThanksgiving"},
              {"Atlas", "GalleryActivityThanksgivingAtlas/GalleryActivityThanksgivingAtlas"},
              {"CellImageName", "gallery_activity_thanksgiving"},
              {"UnlockTimeSeconds", kUnlock},
              {"DownloadRes", {"albums/later.ab"}}}}},
           {"cardconfig",
            {{{"CardId", 500}, {"ActivityType", "KEY_LATER"}, {"PicActType", 1024}},
             {{"CardId", 501}, {"ActivityType", "KEY_LATER"}, {"PicActType", 1024}}}}};
  // The same two steps as UseAlbums, done by hand because that helper writes no unlock time, cover
  // picture or bundle.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(cfg.dump());
  Albums().Init();
  auto album = Albums().FindModel("KEY_LATER");
  ASSERT_TRUE(album);
  // One second before the unlock, so the cell starts locked.
  int64_t nowMs = (kUnlock - 1) * 1000;
  // The clock reads the local by reference, so changing nowMs later moves the time for the cell.
  // It is static and shared by the cells, so it is reset at the end of the test.
  GalleryActivityCellController::SetDeviceClock([&nowMs] { return nowMs; });
  // One card out of two is owned and new, which gives the "+1" badge and the red point that
  // appears after the unlock.
  Albums().SaveCard(500, false);

  engine::GameObject* go = engine::Resources::InstantiateLayout(GalleryActivityCellController::kLayout);
  ASSERT_NE(go, nullptr);
  // Moved away from zero on purpose, so that the zero position checked after Init can only come
  // from Init.
  go->transform()->SetLocalPosition({40, -12, 0});
  auto* cell = go->GetOrAddComponent<GalleryActivityCellController>();
  cell->Init(album);
  // Bound on its own root, moved to local zero, with every child of the shipped layout.
  const GalleryActivityCellView& view = cell->_view;
  // The cover comes from the albums' shared cover atlas, not the album's card atlas.
  ASSERT_NE(go->Find("__Image"), nullptr);
  EXPECT_EQ(go->Find("__Image")->GetComponent<engine::Image>()->SpriteName(), "gallery_activity_thanksgiving");
  EXPECT_EQ(view.transform.Get(), go->transform());
  EXPECT_EQ(go->transform()->LocalPosition().x, 0.f);
  EXPECT_EQ(go->transform()->LocalPosition().y, 0.f);
  std::vector<std::string> paths;
  // A node bound for several components is listed once for each, one after another. Dropping the
  // repeats leaves one entry per node, and the comparison still checks the order.
  for (const auto& p : view.BoundPaths())
    if (paths.empty() || paths.back() != p) paths.push_back(p);
  const std::string kGroup = "__LoadingStateGroup";
  EXPECT_EQ(paths, (std::vector<std::string>{"", "__Image", "__TextName", "__NewCardState",
                                             "__NewCardState/__PlusNumberText", "__RewardState",
                                             "__RewardState/__Slider", "__RewardState/__RewardBtn",
                                             "__RewardState/__RewardProgressTxt", "__CompletedState",
                                             "__CompletedState/__CompletedStateText", "__RedPoint", kGroup,
                                             kGroup + "/__LockState", kGroup + "/__DownloadState",
                                             kGroup + "/__DownloadState/__Image",
                                             kGroup + "/__DownloadState/__TextProgress",
                                             kGroup + "/__DownloadState/__DownLoadButton"}));
  EXPECT_TRUE(view.MissingPaths().empty());
  // The two children named "__Image" stay apart: the cover and the download fill.
  ASSERT_TRUE(view.__ImageImage && view.__ImageImage_b718c4e5);
  // The names are the same, so the parent proves which is which: the cover hangs on the cell's
  // root and the fill on the download state.
  EXPECT_EQ(view.__ImageTransform->Parent(), go->transform());
  EXPECT_EQ(view.__ImageTransform_b718c4e5->Parent(), view.__DownloadStateTransform.Get());
  EXPECT_EQ(view.__PlusNumberTextTextMesh->GetText(), "+1");
  auto shown = [&](const char* path) { return Active(go->Find(path)); };
  const char* kDisplay = "__LoadingStateGroup/__DownloadState";
  // Locked: the new-card badge but no red point, and no download display.
  EXPECT_TRUE(cell->IsLockVisible());
  EXPECT_TRUE(shown("__NewCardState"));
  EXPECT_FALSE(shown("__RedPoint"));
  EXPECT_FALSE(shown(kDisplay));
  EXPECT_FALSE(shown("__RewardState"));
  // A tap on a locked cell must not open the album. Any other window the tap may have brought up
  // is closed before going on.
  cell->OnClick();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(album->Config().GalleryPrefab()), nullptr);
  UIManager::Instance()->CloseAllWindows(true);

  // Unlocked by time: the lock goes within a second.
  nowMs = kUnlock * 1000;
  // After 30 frames, half a second, the lock is still there; after 65 in all, just over a second,
  // it is gone. The cell looks at the clock from time to time and not on every frame.
  Step(30);
  EXPECT_TRUE(cell->IsLockVisible());
  Step(35);
  EXPECT_FALSE(cell->IsLockVisible());
  EXPECT_TRUE(shown("__RedPoint"));
  EXPECT_TRUE(shown("__RewardState"));
  EXPECT_FALSE(shown("__RewardState/__Slider")) << "filled, never shown";

  // To download, then downloading with its progress.
  cell->RefreshDownloadState();
  EXPECT_TRUE(shown(kDisplay));
  EXPECT_TRUE(shown("__LoadingStateGroup/__DownloadState/__DownLoadButton"));
  // The progress is fed to the model directly, so no real download runs. The text cuts the value
  // rather than rounding it, so 0.457 shows as "45%" and not "46%", while the fill keeps the exact
  // fraction.
  album->OnDownloading(0.457f);
  Step();
  EXPECT_TRUE(shown(kDisplay));
  EXPECT_FALSE(shown("__LoadingStateGroup/__DownloadState/__DownLoadButton"));
  EXPECT_EQ(go->Find("__LoadingStateGroup/__DownloadState/__TextProgress")->GetComponent<engine::Text>()->text(), "45%");
  EXPECT_NEAR(view.__ImageImage_b718c4e5->FillAmount(), 0.457f, 1e-4f);
  EXPECT_FLOAT_EQ(view.__ImageImage->FillAmount(), 1.f) << "the cover keeps its fill";
  view.__DownloadStateButton->onClick.Invoke();  // a tap while downloading does nothing
  EXPECT_EQ(album->State, GalleryActivityModel::Downloading);
  // A finish with a bundle still missing: back to the download look, the fill full.
  album->OnDownloadFinished();
  Step();
  EXPECT_TRUE(shown("__LoadingStateGroup/__DownloadState/__DownLoadButton"));
  EXPECT_EQ(go->Find("__LoadingStateGroup/__DownloadState/__TextProgress")->GetComponent<engine::Text>()->text(), "100%");

  // The bundle arrives: ready, and the tap opens the album from the gallery.
  const auto file = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath("albums/later.ab");
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // One character is enough, so what turns the album ready is that the file exists, not what is in
  // it.
  std::ofstream(file) << "x";
  album->OnDownloadFinished();
  Step();
  cell->RefreshDownloadState();
  EXPECT_EQ(album->State, GalleryActivityModel::Downloaded);
  EXPECT_FALSE(shown(kDisplay));
  view.__ImageButton->onClick.Invoke();
  auto* window = dynamic_cast<GalleryAlbumWindow*>(UIManager::Instance()->GetUIWindow<UIWindow>(album->Config().GalleryPrefab()));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Entry(), GalleryActivityEntry::Gallery);
  // Opening from the list cell clears the new marks too, as it does for an album opened from its
  // row.
  EXPECT_EQ(Albums().NewCardsCount(album.get()), 0);
  GalleryActivityCellController::SetDeviceClock({});
}

// ---- the share picture -------------------------------------------------------------------

// The settings are read once per world, so the server is named before the services start.
class GalleryAlbumShareTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    WorldTest::SetUp();
    // Names the server first, then boots the services that read the setting. The tokens are
    // adopted last, without a login call, so the calls counted in the tests below are the uploads.
    testsupport::UseApiServer(server);
    testsupport::BootLevelServices(0);
    Config::LocaleConfigManager::Instance()->InitConfigs();
    P::SLogin login;
    login.set_token("token");
    login.set_refresh_token("refresh");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    CorvaneKit::AndroidNative::SetHasActivity(true);
    CorvaneKit::AndroidNative::SetAnswer("isFacebookInstalled", false);
  }
  void Answer(const std::string& address) {
    // The address is captured by value because the handler runs later, when the upload arrives and
    // Answer has long returned. Each test calls this before ShareAlbum.
    server.On("CUploadFile", [address](const testsupport::ApiCall&) {
      P::SUploadFile reply;
      reply.set_file_rul(address);
      return testsupport::ApiReply::With(reply);
    });
  }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  testsupport::LoopbackApiServer server{"album-share-secret"};
};

TEST_F(GalleryAlbumShareTest, TheSharedJpegShowsOwnedCardsOnlyAndThePostCarriesTheHttpsLink) {
  // Twelve cards fill two rows of the six-column grid, so the third row has slots without any
  // card. The owned ones are a corner, a middle slot and the end of the second row.
  UseAlbums({{"OPS_EVENT_TYPE_THANKS_GIVING", "GalleryActivity/Thanksgiving/GalleryThanksgiving"}}, 12);
  auto album = Albums().FindModel("OPS_EVENT_TYPE_THANKS_GIVING");
  const auto& cards = album->Cards();
  for (int k : {0, 4, 11}) Albums().SaveCard(cards[static_cast<size_t>(k)]->CardId(), false);
  Answer("https://cdn.test/album/share 1.jpg");
  CorvaneKit::Share::ShareSheet::Clear();

  // The result only says that the share was started. The picture, upload and post follow, so the
  // requests must settle before anything is checked.
  ASSERT_TRUE(ShareAlbum("ShareThanksgiving", album, false));
  ASSERT_TRUE(testsupport::SettleRequests());
  ASSERT_EQ(server.CallCount(), 1u);
  auto* sent = dynamic_cast<const P::CUploadFile*>(server.Calls()[0].message.get());
  ASSERT_NE(sent, nullptr);
  const std::vector<uint8_t> jpeg(sent->file().file_data().begin(), sent->file().file_data().end());
  ASSERT_TRUE(sharetest::IsJpeg(jpeg));
  const engine::PixelImage picture = sharetest::Decode(jpeg);
  // The sample points below assume this exact size, with the centre at (500, 700), so the size is
  // checked first and stops the test if it differs.
  ASSERT_EQ(picture.width, 1000);
  ASSERT_EQ(picture.height, 1400);
  // Slot i of the 6-column grid: its centre; owned cards show their green
  // picture, the rest of the 18 slots leave the dark background.
  for (int i = 0; i < 18; ++i) {
    SCOPED_TRACE(i + 1);
    // The layout measures from the centre with y upwards, the picture from its top left corner
    // with y downwards, hence the subtraction. Slot 0 lands at (75, 250), and slot 11, last of the
    // second row, at (925, 470).
    const int x = 500 - 425 + (i % 6) * 170, y = 700 - (450 - (i / 6) * 220);
    const bool owned = i == 0 || i == 4 || i == 11;
    // Compared with some tolerance, because JPEG is lossy and does not give back exact colours.
    EXPECT_TRUE(sharetest::PixelNear(picture, x, y, owned ? 0x30D040 : 0x402010));
  }
  ASSERT_EQ(CorvaneKit::Share::ShareSheet::Shared().size(), 1u);
  const auto& post = CorvaneKit::Share::ShareSheet::Shared()[0];
  // The link travels inside another link, so it is encoded: ":" and "/" as %3A and %2F, and the
  // space in "share 1.jpg" as "+". The space is in the address to test just that.
  EXPECT_NE(post.request.text.find("imgUrl=https%3A%2F%2Fcdn.test%2Falbum%2Fshare+1.jpg"), std::string::npos)
      << post.request.text;
  // The shared file is byte for byte the uploaded one, so the picture is encoded once and used for
  // both.
  EXPECT_EQ(post.file, jpeg);
}

TEST_F(GalleryAlbumShareTest, AnUnknownShareOrAnUploadWithoutHttpsPostsNothing) {
  UseAlbums({{"OPS_EVENT_TYPE_THANKS_GIVING", "GalleryActivity/Thanksgiving/GalleryThanksgiving"}}, 2);
  auto album = Albums().FindModel("OPS_EVENT_TYPE_THANKS_GIVING");
  CorvaneKit::Share::ShareSheet::Clear();
  // An unknown share name is refused at once. The single call counted at the end shows that it
  // uploaded nothing either.
  EXPECT_FALSE(ShareAlbum("ShareNowhere", album, false));
  Answer("http://cdn.test/album.jpg");
  // Still true, because the address comes back only after the upload. The plain http answer stops
  // the post later, which shows as one call to the server and an empty share list.
  ASSERT_TRUE(ShareAlbum("ShareThanksgiving", album, false));
  ASSERT_TRUE(testsupport::SettleRequests());
  EXPECT_EQ(server.CallCount(), 1u) << "uploaded";
  EXPECT_TRUE(CorvaneKit::Share::ShareSheet::Shared().empty()) << "but not shared";
}

}  // namespace
}  // namespace albumwindowstest
