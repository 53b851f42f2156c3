// The Halloween 2021 album's funnel events: the album windows send the
// event's own analytics ("own" only when every card is owned), and an
// event's registration is dropped with the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "config/gallery/GalleryConfigManager.h"
#include "protocol/Protocol.h"
#include "support/game/QueuedAnalytics.h"

namespace halloween2021test {
namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Two cards belong to the event, so the album can be seen both incomplete and complete. Both tests
// find the album by this ActivityType.
constexpr const char* kAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2021", "PicType": 1047, "CardType": 1047,
                      "CardChipType": 1047, "PicActType": 1047, "DownloadRes": []}],
  "cardconfig": [{"CardId": 91001, "ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2021", "PicActType": 1047},
                 {"CardId": 91002, "ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2021", "PicActType": 1047}]})";

// Loads a small album into the shared gallery managers and reads back the game events its windows
// queue. The configuration text goes in before the model manager's Init, and teardown repeats the
// pair with empty tables so that no album is left for other tests. GameEvents copies the queued
// events of one type, in queue order.
class Halloween2021AlbumAnalyticsTest : public Halloween2021Fixture {
 protected:
  void SetUp() override {
    Halloween2021Fixture::SetUp();
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
    GalleryActivityModelManager::Instance()->Init();
  }
  void TearDown() override {
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(R"({"activityconfig": [], "cardconfig": []})");
    GalleryActivityModelManager::Instance()->Init();
    Halloween2021Fixture::TearDown();
  }
  static std::vector<BiEventRM9::GameEvent> GameEvents(int type) {
    std::vector<BiEventRM9::GameEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type) out.push_back(m.game_event());
    return out;
  }
};

// The card state is read at the moment of sending. The view goes out before any card is saved and
// reports "miss"; the share follows once 91001 and 91002 are both owned and reports "own".
// Swapping these steps would change the expected values.
TEST_F(Halloween2021AlbumAnalyticsTest, TheAlbumWindowsSendTheEventsOwnAlbumEvents) {
  auto album = GalleryActivityModelManager::Instance()->FindModel(Halloween2021ActivityBI::kTypeName);
  ASSERT_NE(album, nullptr);
  AlbumBI::OpenGallery(album.get());
  AlbumBI::ViewCards(album.get());
  GalleryActivityModelManager::Instance()->SaveCard(91001, false);
  GalleryActivityModelManager::Instance()->SaveCard(91002, false);
  AlbumBI::ShareGallery(album.get());
  const auto open = GameEvents(208);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].data1(), "OPS_EVENT_TYPE_HALLOWEEN2021");
  EXPECT_EQ(open[0].data2(), "");
  EXPECT_FALSE(open[0].is_auto());
  const auto view = GameEvents(209);
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view[0].data2(), "miss");
  const auto share = GameEvents(188);
  ASSERT_EQ(share.size(), 1u);
  EXPECT_EQ(share[0].data2(), "own");
}

TEST_F(Halloween2021AlbumAnalyticsTest, AnEventsAlbumSendsAreItsOwnWhileItIsInstalled) {
  auto album = GalleryActivityModelManager::Instance()->FindModel(Halloween2021ActivityBI::kTypeName);
  ASSERT_NE(album, nullptr);
  int views = 0;
  // Only the middle of the three callbacks is filled. It takes over the view event, while the
  // empty ones fall back to the album's own send.
  AlbumBI::SetEventAnalytics(Halloween2021ActivityBI::kTypeName, {{}, [&views] { ++views; }, {}});
  AlbumBI::ViewCards(album.get());
  EXPECT_EQ(views, 1);
  EXPECT_TRUE(GameEvents(209).empty()) << "the event's send replaces the album's";
  AlbumBI::OpenGallery(album.get());
  EXPECT_EQ(GameEvents(208).size(), 1u) << "a send the event leaves empty stays the album's";

  // Uninstalling drops the callbacks registered for the event. The next view leaves the counter at
  // 1 and queues event 209, the first one, because the earlier view went to the callback only.
  UninstallHalloween2021();
  AlbumBI::ViewCards(album.get());
  EXPECT_EQ(views, 1);
  EXPECT_EQ(GameEvents(209).size(), 1u);
  // Installed again so that the fixture's teardown runs with the event in place, as it does after
  // the other test.
  InstallHalloween2021();
}

}  // namespace
}  // namespace halloween2021test
