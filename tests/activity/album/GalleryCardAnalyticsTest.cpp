// Who reports a new event card: the event of the card's key decides, and
// among albums that share a key only the event's own album reports (a card of
// another album of the key is saved and announced without analytics); the
// rogue-like event reports the cards of the album it unlocks. The album cell
// of the gallery list finds the Xmas phase whose album it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../christmas2020/Christmas2020Fixture.h"
#include "../easter2020/Easter2020Fixture.h"
#include "../halloween2020/Halloween2020Fixture.h"
#include "../roguelike/RogueLikeFixture.h"
#include "../xmas/XmasFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumListCells.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "app/EventDispatcher.h"
#include "config/ConfigLoader.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "gallery/GalleryEvents.h"

namespace albumtest {
namespace gallery_card_analytics_test {

using namespace Corvane;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Json = Config::Json;

// Adds card rows (and album rows) to an album text.
std::string With(const char* albums, const Json& cards, const Json& rows = Json::array()) {
  // Works on a parsed copy, so the fixture's album text stays unchanged and each test can add its
  // own rows. The added rows go after the existing ones, and the default empty rows array leaves
  // the album list as it was.
  Json cfg = Json::parse(albums);
  for (const auto& c : cards) cfg["cardconfig"].push_back(c);
  for (const auto& r : rows) cfg["activityconfig"].push_back(r);
  return cfg.dump();
}

// Has the same three fields as the card rows in kRogueAlbum. The key and the puzzle type together
// tell which album the card belongs to; the key alone does not, since several albums may share it.
Json Card(int id, const char* key, int puzzleType) {
  return {{"CardId", id}, {"ActivityType", key}, {"PicActType", puzzleType}};
}

// Counts the "GALLERY_GET_NEW_ACTIVITY_CARD" announcements while alive.
struct Announced {
  // The listener captures this, so an Announced must stay where it was built. A copy would hold
  // the same token and remove the listener a second time, while the callback went on filling the
  // first object.
  Announced() {
    token = EventDispatcher::Instance()->AddEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", [this](BaseEvent& e) {
      using Event = GalleryGetNewCardEvent<GalleryActivityModelManager::CardRow>;
      // The cast is unchecked: it relies on this event name being dispatched with a
      // GalleryGetNewCardEvent of exactly this row type. A null card is recorded as -1, so such an
      // announcement still shows up in the comparison instead of vanishing.
      const auto& card = static_cast<const Event&>(e).CardConfig;
      ids.push_back(card ? card->CardId() : -1);
    });
  }
  ~Announced() { EventDispatcher::Instance()->RemoveEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", token); }
  // Kept in order of arrival with repeats, so comparing with a one-element vector also proves the
  // card was announced only once.
  std::vector<int> ids;
  EventListenerToken token;
};

class XmasCardsTest : public xmastest::XmasFixture {};

// Card 40001 has the Xmas key but puzzle type 1027, while the phases' albums are 1025 and 1026. It
// must be saved and announced, yet add no item report.
TEST_F(XmasCardsTest, AnXmasCardReportsThroughThePhaseOfItsAlbumAndACardOfNeitherReportsNothing) {
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(
      With(xmastest::kAlbums, Json::array({Card(40001, "OPS_EVENT_TYPE_XMAS", 1027)})));
  Announced announced;
  // Counts are compared with this baseline rather than with zero, so reports queued earlier do not
  // matter.
  const size_t before = Items(BiEventRM9::ITEM_CARD).size();
  ASSERT_TRUE(Albums().SaveCard(40001, false));
  Step();
  EXPECT_TRUE(Albums().IsMyCard(40001));
  EXPECT_EQ(announced.ids, std::vector<int>{40001});
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before) << "neither phase's album";
  // The phases' own cards still report, one each.
  ASSERT_TRUE(Albums().SaveCard(20001, false));
  ASSERT_TRUE(Albums().SaveCard(30001, false));
  Step();
  const auto cards = Items(BiEventRM9::ITEM_CARD);
  // Must be an ASSERT: the two lookups below index the new entries at before and before + 1, which
  // would run past the end if a report were missing.
  ASSERT_EQ(cards.size(), before + 2);
  EXPECT_EQ(cards[before].card_id(), 20001u);
  EXPECT_EQ(cards[before + 1].card_id(), 30001u);
}

TEST_F(XmasCardsTest, TheAlbumCellOfAnXmasAlbumFindsThePhaseWhoseAlbumItShows) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  // An album row, not a card row, because the cell is given an album. It shares the key with the
  // phases but matches neither, which gives the nullptr case below.
  const Json neither = {{"ActivityType", "OPS_EVENT_TYPE_XMAS"}, {"PicActType", 1027}, {"DownloadRes", Json::array()}};
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(
      With(xmastest::kAlbums, Json::array(), Json::array({neither})));
  // Comes after the new text is loaded, so that the models looked up below include the added 1027
  // album.
  Albums().Init();
  struct Case {
    int puzzleType;
    ActivityModelInterface* expected;
  };
  // Both phases use one key, so a lookup by key alone could not pass all three cases: 1025 must
  // give Snow, 1026 Bell and 1027 no model. The comparison is by pointer, so an equal but separate
  // model would fail.
  for (const Case& c : {Case{1025, &Snow()}, Case{1026, &Bell()}, Case{1027, nullptr}}) {
    SCOPED_TRACE(c.puzzleType);
    auto album = Albums().FindModel("OPS_EVENT_TYPE_XMAS", c.puzzleType);
    ASSERT_TRUE(album);
    engine::GameObject* go = engine::Resources::InstantiateLayout(GalleryActivityCellController::kLayout);
    ASSERT_NE(go, nullptr);
    auto* cell = go->GetOrAddComponent<GalleryActivityCellController>();
    cell->Init(album);
    EXPECT_EQ(cell->EventModel(), c.expected);
    // Each case disposes of its cell and steps once before the next one is instantiated, so no two
    // cases share a cell.
    engine::Destroy(go);
    Step();
  }
}

class Easter2020CardsTest : public easter2020test::Easter2020Fixture {};

TEST_F(Easter2020CardsTest, OnlyTheEventsOwnAlbumOfTheKeyReports) {
  // Type 1099 sets card 20010 apart from the event's album although the key is the same.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(
      With(easter2020test::kAlbum, Json::array({Card(20010, "OPS_EVENT_TYPE_EASTER", 1099)})));
  Announced announced;
  const size_t before = Items(BiEventRM9::ITEM_CARD).size();
  ASSERT_TRUE(Albums().SaveCard(20010, false));
  Step();
  EXPECT_EQ(announced.ids, std::vector<int>{20010});
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before) << "another album of the key";
  // The counterpart to the check above: a card already in the fixture's album does report, so the
  // unchanged count was not due to reporting being off altogether.
  ASSERT_TRUE(Albums().SaveCard(20001, false));
  Step();
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before + 1);
}

class Halloween2020CardsTest : public halloween2020test::Halloween2020Fixture {};

TEST_F(Halloween2020CardsTest, OnlyTheEventsOwnAlbumOfTheKeyReports) {
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(
      With(halloween2020test::kAlbum, Json::array({Card(30010, "OPS_EVENT_TYPE_HALLOWEEN2020", 1099)})));
  auto* albums = GalleryActivityModelManager::Instance();
  Announced announced;
  const size_t before = Items(BiEventRM9::ITEM_CARD).size();
  ASSERT_TRUE(albums->SaveCard(30010, false));
  Step();
  EXPECT_EQ(announced.ids, std::vector<int>{30010});
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before) << "another album of the key";
  // Card 30001 comes from this fixture's album text. The Xmas test uses the same number for a
  // phase's card, so ids have meaning only within the text a test loads.
  ASSERT_TRUE(albums->SaveCard(30001, false));
  Step();
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before + 1);
}

class Christmas2020CardsTest : public christmas2020test::Christmas2020Fixture {};

TEST_F(Christmas2020CardsTest, OnlyTheEventsOwnAlbumOfTheKeyReports) {
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(
      With(christmas2020test::kAlbum, Json::array({Card(40010, "OPS_EVENT_TYPE_CHRISTMAS2020", 1099)})));
  auto* albums = GalleryActivityModelManager::Instance();
  Announced announced;
  const size_t before = Items(BiEventRM9::ITEM_CARD).size();
  ASSERT_TRUE(albums->SaveCard(40010, false));
  Step();
  EXPECT_EQ(announced.ids, std::vector<int>{40010});
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before) << "another album of the key";
  // The baseline is not retaken, so before + 1 covers both saves: nothing for 40010 and one report
  // for 40001.
  ASSERT_TRUE(albums->SaveCard(40001, false));
  Step();
  EXPECT_EQ(Items(BiEventRM9::ITEM_CARD).size(), before + 1);
}

// One album with three cards, each used once by the test: 501 before the event names the album,
// 502 after, and 503 left over for the debris grant.
constexpr const char* kRogueAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036, "DownloadRes": []}],
  "cardconfig": [{"CardId": 501, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                 {"CardId": 502, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                 {"CardId": 503, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036}]})";

class RogueLikeCardsTest : public rogueliketest::RogueLikeFixture {
 protected:
  void SetUp() override {
    RogueLikeFixture::SetUp();
    ConfigLoader::Load(1);
    InstallRogueLike();
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kRogueAlbum);
    // Runs last, once the rogue-like event is installed and the album text is loaded.
    GalleryActivityModelManager::Instance()->Init();
  }
  void TearDown() override {
    // Undoes the install before the base fixture takes down what it set up, the reverse of the
    // order in SetUp.
    UninstallRogueLike();
    ActivityUtils::ResetForTests();
    RogueLikeFixture::TearDown();
  }
  static std::vector<BiEventRM9::ItemChange> Cards() {
    std::vector<BiEventRM9::ItemChange> out;
    // The queue can hold other events, so has_item_change() is tested before the item is read.
    // Matches are copied out in queue order, which is why back() is the latest report.
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().item() == BiEventRM9::ITEM_CARD) out.push_back(m.item_change());
    return out;
  }
};

TEST_F(RogueLikeCardsTest, TheCardsOfTheAlbumTheEventUnlocksAreReportedByTheEvent) {
  auto* albums = GalleryActivityModelManager::Instance();
  size_t before = Cards().size();
  ASSERT_TRUE(albums->SaveCard(501, false));
  Step();
  EXPECT_EQ(Cards().size(), before) << "the event names no album yet";

  Json config = rogueliketest::SampleConfig();
  // The event learns its album key from this field, so it has to be set before the config is
  // listed.
  config["activitytype"][0]["ActivityGalleryType"] = "OPS_EVENT_TYPE_EASTER2022";
  List(config, "rogue-album");
  ASSERT_TRUE(M().IsGalleryActivityUnlock("OPS_EVENT_TYPE_EASTER2022"));
  // Taken again after listing, so the next count covers only what follows the unlock.
  before = Cards().size();
  ASSERT_TRUE(albums->SaveCard(502, true));
  Step();
  auto cards = Cards();
  ASSERT_EQ(cards.size(), before + 1);
  EXPECT_EQ(cards.back().card_id(), 502u);
  // Debris grants go through the same report, one per card.
  albums->GalleryCardTypeByDebris = "OPS_EVENT_TYPE_EASTER2022";
  // Asks for two cards of the key set just above, but 501 and 502 are already owned, so only 503
  // can be granted. With before still dating from ahead of 502, the total is before + 2: one
  // report for 502 and one for 503.
  albums->AddCardByDebris(2);
  Step();
  EXPECT_EQ(Cards().size(), before + 2) << "only one card was left to grant";
  EXPECT_TRUE(albums->IsMyCard(503));
}

}  // namespace gallery_card_analytics_test
}  // namespace albumtest
