// The Christmas 2020 event's shipped world and bundles, its missing event
// row, the local dates of its streak day, what a purchase does offline, and
// the funnel of its albums.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "Christmas2020Fixture.h"
#include "../../support/engine/WorldTest.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/christmas2020/Christmas2020Util.h"
#include "activity/level/ActivityUtils.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace christmas2020test {
namespace {

// Checks the event's data and purchase paths against the model that the shared fixture installs
// and lists. SetUp swaps the global log handler for a capturing one, so a test can assert what was
// logged as well as what was not. Tests reach the model through M(), let frames pass with Step(),
// and read the outcome from the model, the window manager, the log or the analytics queue. The log
// handler, the network reachability and the text localizer are global state, so TearDown puts them
// back before the base fixture goes down.
class Christmas2020ConfigAndStoreTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    // Created after the base SetUp, so nothing that the installation or the first listing logged
    // is in it.
    log = std::make_shared<testsupport::CapturingLogHandler>();
    saved = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(saved);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    UIRoot::SetTextLocalizer(nullptr);
    UIManager::Instance()->ClearAllWindows();
    Christmas2020Fixture::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::shared_ptr<engine::LogHandler> saved;
};

TEST_F(Christmas2020ConfigAndStoreTest, AnEventLevelPlaysTheSharedMusicAndTheMapItsOwn) {
  const auto level = ActivityUtils::AllResInGameScene(96);
  ASSERT_TRUE(level);
  // Comparing vectors checks the order of the bundles too. The level and its map share layout and
  // atlas and differ in the music alone.
  EXPECT_EQ(*level, (std::vector<std::string>{"ui/map96.ab", "audios/bgm/bgm_easter.ab",
                                                "spriteatlas/map96gameatlas.ab"}));
  const auto map = ActivityUtils::AllResInMap(96);
  ASSERT_TRUE(map);
  EXPECT_EQ(*map, (std::vector<std::string>{"ui/map96.ab", "audios/bgm/bgm_map96.ab",
                                              "spriteatlas/map96gameatlas.ab"}));
}

TEST_F(Christmas2020ConfigAndStoreTest, EveryMapOfWorld99HasItsSetAndItsRowInTheWorld) {
  auto& levels = M().MapLevels();
  auto world = levels.WorldConfigOf(99);
  ASSERT_TRUE(world);
  for (int mapId : {96, 97, 98, 99}) {
    SCOPED_TRACE(mapId);
    EXPECT_TRUE(levels.MapConfigSetOf(mapId));
    ASSERT_TRUE(world->MapConfigMap.count(mapId));
    // The row is reached by key in the world's map and again through the lookup by world and map
    // id; MapId() then shows that the lookup returned the row asked for and not another one.
    auto row = levels.WorldMapConfigOf(99, mapId);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->MapId(), mapId);
  }
  EXPECT_EQ(levels.MapConfigSetOf(96), levels.MapConfigs()) << "the event's own map keeps the set of its levels";
  // For an id that is not there the lookups give an empty result, not a default row.
  EXPECT_FALSE(levels.MapConfigSetOf(5));
  EXPECT_FALSE(levels.WorldConfigOf(1));
}

TEST_F(Christmas2020ConfigAndStoreTest, AConfigurationWithoutAnEventRowSaysTheActivityListIsEmpty) {
  ASSERT_TRUE(M().EventConfig());
  EXPECT_FALSE(log->Contains("Activity list is empty."));
  Json config = SampleConfig();
  config["activityconfig"] = Json::array();
  // The sheets are fed directly, without listing the event again, so the missing row is the one
  // thing that changes between the two halves of the test.
  M().Sheets().InitConfigs(config.dump());
  EXPECT_FALSE(M().EventConfig());
  EXPECT_TRUE(log->Contains("Christmas2020ActivityModel: Activity list is empty."));
}

TEST_F(Christmas2020ConfigAndStoreTest, LocalDatesAddTheZonesOffsetToTheServerTime) {
  using namespace std::chrono;
  struct Case {
    int64_t offset;
    uint64_t serverMs;
    sys_seconds local;
  } cases[] = {
      {0, 0, sys_days(1970y / 1 / 1)},
      {3600, 0, sys_days(1970y / 1 / 1) + hours(1)},
      {-5 * 3600, kStart, sys_days(2026y / 12 / 1) + hours(5)},
      {9 * 3600 + 1800, kStart + 999, sys_days(2026y / 12 / 1) + hours(19) + minutes(30)},
  };
  for (const Case& c : cases) {
    Christmas2020Util::SetUtcOffset([&] { return c.offset; });
    // The result holds whole seconds: at an offset of 34,200 s, 10:00 UTC plus 999 ms gives
    // 19:30:00 exactly.
    EXPECT_EQ(Christmas2020Util::GetLocalTimeStampDate(c.serverMs), c.local) << c.offset << " " << c.serverMs;
  }
  // A zone west of UTC moves the streak day's boundary with it: the start at
  // 05:00 local time, and 04:00 local the next day is an hour before it.
  Christmas2020Util::SetUtcOffset([] { return int64_t{-5 * 3600}; });
  // The streak day runs 24 h from the start, so 23 h in there are 3,600 s left and the start still
  // counts as the same day.
  now = kStart + 23ull * 3'600'000;
  EXPECT_EQ(M().GetRefreshTime(), 3600);
  EXPECT_TRUE(M().IsSameDay(static_cast<int64_t>(kStart)));
  Christmas2020Util::SetUtcOffset([] { return int64_t{0}; });
}

TEST_F(Christmas2020ConfigAndStoreTest, OfflinePurchasesOpenTheOfflineNoticeWithoutAClose) {
  // Other keys come back unchanged, so the text checked below proves that the notice asked for
  // this very key.
  UIRoot::SetTextLocalizer([](const std::string& key) {
    return key == "&key.UI_store_common_offlineerr_text" ? std::string("No connection") : key;
  });
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // Held for the whole loop, because BuyLevelBundle takes a raw pointer to the row.
  const auto bundle = M().config().tokenBundle.front();
  for (int buy = 0; buy < 2; ++buy) {
    SCOPED_TRACE(buy == 0 ? "golden ticket" : "level bundle");
    if (buy == 0) M().BuyGoldenTicket();
    else M().BuyLevelBundle(bundle.get());
    Step();
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen(NoticeController::kPath));
    auto* notice = dynamic_cast<NoticeController*>(UIManager::Instance()->Cached(NoticeController::kPath));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Data.DescString, "No connection");
    EXPECT_FALSE(notice->Data.HasCloseButton);
    // A first notice left open would let the second purchase pass without opening its own.
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
  EXPECT_FALSE(log->Contains("Christmas2020Windows::openConfirm")) << "the offline hook is filled";
}

// The Christmas 2020 and 2021 album windows and previews send their funnel
// through the event: the event's album key, and for the card views and
// shares whether every card of the event's album is owned.
TEST_F(Christmas2020ConfigAndStoreTest, TheChristmasAlbumFunnelNamesTheEventAlbumAndWhetherItIsComplete) {
  auto last = [](BiEventRM9::GameEventType type) {
    std::optional<BiEventRM9::GameEvent> event;
    // Each match overwrites the one before, so the latest event of the type wins; with no match
    // the result stays empty.
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type) event = m.game_event();
    return event;
  };
  struct Send {
    void (*call)(const std::string&);
    BiEventRM9::GameEventType type;
    // True where the send also reports in data2 whether the album is complete; otherwise data2
    // must be empty.
    bool cards;
  } sends[] = {{&AlbumBI::OpenGalleryFor, BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, false},
               {&AlbumBI::ViewCardsFor, BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD, true},
               {&AlbumBI::ShareGalleryFor, BiEventRM9::GAME_EVENT_SHARE_CARD, true}};
  auto& albums = *GalleryActivityModelManager::Instance();
  for (bool complete : {false, true}) {
    // The incomplete pass has to come first, since the saved cards stay owned. These three ids are
    // all the cards of kAlbum.
    if (complete)
      for (int card : {40001, 40002, 40003}) albums.SaveCard(card, false);
    for (const Send& s : sends) {
      SCOPED_TRACE(testing::Message() << s.type << (complete ? " complete" : " missing"));
      s.call(AlbumBI::kChristmas2020Type);
      const auto event = last(s.type);
      ASSERT_TRUE(event);
      EXPECT_EQ(event->data1(), "OPS_EVENT_TYPE_CHRISTMAS2020");
      EXPECT_EQ(event->data2(), s.cards ? (complete ? "own" : "miss") : "");
    }
  }
}

}  // namespace
}  // namespace christmas2020test
