// The event albums: albums built from the rows (last row first, cards by key
// and puzzle type), bundles on disk and unsafe bundle paths, a card granted
// once and reported by the first router that claims it, counts and new
// marks, and debris grants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "app/EventDispatcher.h"
#include "assets/FilePathTools.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Log.h"
#include "gallery/GalleryEvents.h"

namespace albumtest {
namespace {

using namespace Corvane;
using Owner = GalleryActivityModelManager::AnalyticsOwner;

// Two Xmas albums told apart by puzzle type, a flip-card album and a later
// row that shares the flip-card album's key and puzzle type.
const char* kAlbums = R"({
  "activityconfig": [
    {"ActivityType": "OPS_EVENT_TYPE_XMAS", "PicType": 1024, "CardType": 1024, "CardChipType": 1025,
     "PicActType": 1025, "DownloadRes": []},
    {"ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1026, "DownloadRes": ["albums/bell_a.ab", "albums/bell_b.ab"]},
    {"ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024, "Title": "first", "DownloadRes": ["../outside.ab"]},
    {"ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024, "Title": "later", "DownloadRes": ["/etc/passwd"]}
  ],
  "cardconfig": [
    {"CardId": 1, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1025},
    {"CardId": 2, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1026},
    {"CardId": 3, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1026},
    {"CardId": 10, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024},
    {"CardId": 11, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024},
    {"CardId": 11, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024},
    {"CardId": 20, "ActivityType": "ops_event_type_xmas", "PicActType": 1025}
  ]})";

// Each test starts with the albums rebuilt from kAlbums and with a listener that notes, in
// delivery order, the cards announced as new. The tests work on the one shared album manager, so
// whatever a test hangs on it has to be taken off again in TearDown.
class GalleryActivityModelTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbums);
    Albums().Init();
    // The listener holds a pointer to this fixture, so TearDown has to remove it by the token kept
    // here. A listener left behind would write into a fixture that no longer exists.
    token = EventDispatcher::Instance()->AddEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", [this](BaseEvent& e) {
      using Event = GalleryGetNewCardEvent<GalleryActivityModelManager::CardRow>;
      // The event carries the card's row, which is empty for an id the tables lack. Such a card is
      // noted as -1, so a test can tell an announcement without a row from no announcement at all.
      const auto& card = static_cast<const Event&>(e).CardConfig;
      announced.push_back(card ? card->CardId() : -1);
    });
  }
  void TearDown() override {
    EventDispatcher::Instance()->RemoveEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", token);
    // The routers are kept per owner outside the fixture, and the ones a test adds capture its
    // local variables by reference. Putting an empty one in each owner's place stops a later card
    // grant from calling into a test that has ended.
    for (Owner o : {Owner::FlipCard, Owner::Xmas, Owner::RogueLike}) GalleryActivityModelManager::AddCardAnalytics(o, {});
    ActivityListFixture::TearDown();
  }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  // Events sent during a test reach the listeners only once the world has stepped, so a check of
  // what was announced has to come after this call.
  static void Deliver() { Step(); }
  // Puts a small file where the bundle loader would look for the given relative path. The folders
  // are made first because opening an output stream does not create them. The content is a mere
  // filler, as the tests look at whether a bundle is present.
  static void Touch(const std::string& relative) {
    const std::filesystem::path file = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
  std::vector<int> announced;
  EventListenerToken token;
};

TEST_F(GalleryActivityModelTest, AlbumsAreBuiltLastRowFirstAndALookupFindsTheLaterOfTwoSameRows) {
  const auto& models = Albums().Models();
  // One album per row: models[0] comes from the fourth row, titled later, and models[3] from the
  // first row, the only one with puzzle type 1025.
  ASSERT_EQ(models.size(), 4u);
  EXPECT_EQ(models[0]->Config().Title(), "later");
  EXPECT_EQ(models[3]->Config().GalleryPuzzleType(), 1025);
  // Rows three and four share both key and puzzle type 1024, so nothing but their order decides.
  // With the last row first, the lookup answers with the album titled later.
  EXPECT_EQ(Albums().FindModel("OPS_EVENT_TYPE_THANKS_GIVING")->Config().Title(), "later");
  // Cards by key and puzzle type, in table order; a repeated id stays twice;
  // keys compare case-sensitively.
  std::vector<int> bell, flip, snow;
  for (const auto& c : Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1026)->Cards()) bell.push_back(c->CardId());
  for (const auto& c : models[0]->Cards()) flip.push_back(c->CardId());
  for (const auto& c : Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1025)->Cards()) snow.push_back(c->CardId());
  EXPECT_EQ(bell, (std::vector<int>{2, 3}));
  EXPECT_EQ(flip, (std::vector<int>{10, 11, 11}));
  // Card 20 has puzzle type 1025 too, but its key is written in lower case, so it belongs to no
  // album here and only card 1 is left.
  EXPECT_EQ(snow, (std::vector<int>{1}));
  EXPECT_EQ(Albums().FindModel("ops_event_type_xmas"), nullptr);
}

TEST_F(GalleryActivityModelTest, AnAlbumRowReadsItsKindColumnsAsTheGalleryEnumerations) {
  namespace G = Config::Gallery;
  const Config::GalleryActivityConfig& row = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1025)->Config();
  // These are checked at compile time, so an accessor that went back to a plain integer would
  // break the build. The puzzle type is not among them: the router in another test compares it
  // directly with the number 1025, which a scoped enumeration would not accept.
  static_assert(std::is_same_v<decltype(row.GalleryType()), G::GalleryType>);
  static_assert(std::is_same_v<decltype(row.GalleryCardType()), G::GalleryCardType>);
  static_assert(std::is_same_v<decltype(row.GalleryDebrisType()), G::GalleryDebrisType>);
  EXPECT_EQ(row.GalleryType(), G::GalleryType::ACTIVITY);
  EXPECT_EQ(row.GalleryCardType(), G::GalleryCardType::ACTIVITY);
  EXPECT_EQ(row.GalleryDebrisType(), G::GalleryDebrisType::XmasSnow);
  EXPECT_EQ(row.GalleryPuzzleType(), G::GalleryPuzzleType::XmasSnow);
  // A row without the columns reads the config layer's default of 0, carried as it is.
  const Config::GalleryActivityConfig& bare = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1026)->Config();
  EXPECT_EQ(static_cast<int>(bare.GalleryDebrisType()), bare.CardChipType());
}

TEST_F(GalleryActivityModelTest, BundlesCountWhenAllAreOnDiskAndUnsafePathsNeverCountOrDownload) {
  auto snow = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1025);
  auto bell = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1026);
  // An empty bundle list has nothing missing, so the album counts as downloaded from the start,
  // with no call to CheckRes.
  EXPECT_EQ(snow->State, GalleryActivityModel::Downloaded) << "no bundles";
  EXPECT_EQ(bell->State, GalleryActivityModel::NotDownloaded);
  Touch("albums/bell_a.ab");
  // State is a stored value: a file that appears on disk changes nothing until the album is told
  // to look again. Here one bundle of two is present, which is not enough.
  bell->CheckRes();
  EXPECT_EQ(bell->State, GalleryActivityModel::NotDownloaded) << "the second bundle is missing";
  // A progress report sets the state by itself, whatever is on disk.
  bell->OnDownloading(0.5f);
  EXPECT_EQ(bell->State, GalleryActivityModel::Downloading);
  // The end of a download is not taken as proof. The disk is looked at again, and as the second
  // bundle is still missing the state falls back, although the fill stays at 1.
  bell->OnDownloadFinished();
  EXPECT_EQ(bell->State, GalleryActivityModel::NotDownloaded);
  EXPECT_FLOAT_EQ(bell->FillAmount, 1.0f);
  Touch("albums/bell_b.ab");
  // A failure report looks at the disk as well: both bundles are there by now, so the album ends
  // up downloaded even though the report was a failure. The fill goes back to 0.
  bell->OnDownloadResFailed();
  EXPECT_EQ(bell->State, GalleryActivityModel::Downloaded);
  EXPECT_FLOAT_EQ(bell->FillAmount, 0.0f);

  // "../outside.ab" and "/etc/passwd" exist nowhere for the album and are never asked for.
  Touch("outside.ab");
  for (const auto& m : Albums().Models()) {
    // The loop goes over the models because a lookup by key would reach only the later of the two
    // albums, and both refused paths need checking.
    if (m->Config().ActivityType() != "OPS_EVENT_TYPE_THANKS_GIVING") continue;
    // An album whose listed paths are all refused differs from one that lists none: both have
    // nothing to fetch, but only the one with an empty list counts as downloaded.
    EXPECT_FALSE(IsAlbumResDownloaded(m->Config()));
    EXPECT_TRUE(SafeAlbumBundles(m->Config()).empty());
    EXPECT_TRUE(m->FilesToFetch().empty());
  }
}

TEST_F(GalleryActivityModelTest, ACardIsGrantedOnceAndReportedByTheFirstRouterThatClaimsIt) {
  std::vector<std::string> calls;
  // Added out of order: the fixed order decides, and a router that declines passes the card on.
  GalleryActivityModelManager::AddCardAnalytics(Owner::RogueLike, [&](const auto&, int id, bool reward) {
    calls.push_back("rogue " + std::to_string(id) + (reward ? " reward" : ""));
    return true;
  });
  GalleryActivityModelManager::AddCardAnalytics(Owner::Xmas, [&](const auto& row, int id, bool) {
    // The Xmas router claims puzzle type 1025 alone. Card 1 stops here, while card 2, of the same
    // key but type 1026, is declined and goes on to the next router.
    if (row.ActivityType() != "OPS_EVENT_TYPE_XMAS" || row.GalleryPuzzleType() != 1025) return false;
    calls.push_back("xmas " + std::to_string(id));
    return true;
  });
  GalleryActivityModelManager::AddCardAnalytics(Owner::FlipCard, [&](const auto& row, int id, bool reward) {
    if (row.ActivityType() != "OPS_EVENT_TYPE_THANKS_GIVING") return false;
    calls.push_back("flip " + std::to_string(id) + (reward ? " reward" : ""));
    return true;
  });
  // Saving answers true only when the card was not owned before. The second call for card 10
  // returns false and leaves no trace in the calls or in the announcements.
  EXPECT_TRUE(Albums().SaveCard(10, true));
  EXPECT_FALSE(Albums().SaveCard(10, false)) << "owned: nothing again";
  EXPECT_TRUE(Albums().SaveCard(1, false));
  EXPECT_TRUE(Albums().SaveCard(2, false));
  EXPECT_TRUE(Albums().SaveCard(999, false)) << "no row: saved, announced empty, not reported";
  // The RogueLike router claims whatever it is offered, so if it were asked first it would appear
  // three times. It gets only card 2, which the other two declined. Card 999 has no row to hand to
  // a router.
  EXPECT_EQ(calls, (std::vector<std::string>{"flip 10 reward", "xmas 1", "rogue 2"}));
  EXPECT_TRUE(announced.empty()) << "the bus delivers later";
  Deliver();
  // Five saves give four announcements, in the order of the saves: the repeated card 10 is left
  // out and card 999 arrives without a row, as -1.
  EXPECT_EQ(announced, (std::vector<int>{10, 1, 2, -1}));
  EXPECT_TRUE(Albums().IsMyCard(999));
}

TEST_F(GalleryActivityModelTest, CountsGoBySavedCardsAndASeenMarkOnlyLowersTheNewCount) {
  auto bell = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1026);
  // Four cards are owned but only 2 and 3 are the album's. Card 20 has the key in lower case and
  // card 1 has another puzzle type, so the counts below stay at 2.
  for (int id : {2, 3, 20, 1}) Albums().SaveCard(id, false);
  EXPECT_EQ(Albums().MyCardsCount(bell.get()), 2);
  EXPECT_EQ(Albums().NewCardsCount(bell.get()), 2);
  EXPECT_EQ(Albums().MyCardsCount(nullptr), 0);
  int visited = 0;
  auto visits = EventDispatcher::Instance()->AddEventListener(GalleryEventNames::kCardVisited,
                                                             [&](BaseEvent&) { ++visited; });
  // Marking the same card twice announces two visits but lowers the new count once, from 2 to 1.
  // Card 77 is not owned and announces nothing, which leaves two visits in all.
  Albums().SaveHasShownNewFlag(2);
  Albums().SaveHasShownNewFlag(2);
  Albums().SaveHasShownNewFlag(77);  // not owned: nothing
  Deliver();
  // The listener writes to a local counter by reference, so it is removed before the test returns.
  EventDispatcher::Instance()->RemoveEventListener(GalleryEventNames::kCardVisited, visits);
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(Albums().MyCardsCount(bell.get()), 2);
  EXPECT_EQ(Albums().NewCardsCount(bell.get()), 1);
  EXPECT_FALSE(Albums().IsNew(2));
  EXPECT_TRUE(Albums().IsNew(3));
  EXPECT_TRUE(Albums().HasAnyNewCard());
  // Owned cards survive a rebuild of the albums.
  Albums().Init();
  // The album is looked up afresh because the rebuild made new models, and the pointer taken at
  // the start belongs to the earlier set.
  EXPECT_EQ(Albums().MyCardsCount(Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1026).get()), 2);
}

TEST_F(GalleryActivityModelTest, DebrisGrantsUpToItsCountOfUnownedCardsOfTheNamedKey) {
  // For each case, owned lists the cards saved beforehand, debris is the number asked for and
  // granted is how many more cards are owned afterwards.
  struct Case {
    const char* name;
    std::string key;
    std::vector<int> owned;
    int debris;
    int granted;
  };
  const Case cases[] = {
      {"no key set", "", {}, 3, 0},
      {"three asked, three of the key (all puzzle types)", "OPS_EVENT_TYPE_XMAS", {}, 3, 3},
      {"three asked, two left", "OPS_EVENT_TYPE_XMAS", {1}, 3, 2},
      {"all owned", "OPS_EVENT_TYPE_XMAS", {1, 2, 3}, 3, 0},
      {"a repeated id is one card", "OPS_EVENT_TYPE_THANKS_GIVING", {}, 5, 2},
      {"zero", "OPS_EVENT_TYPE_XMAS", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one card store, so it is emptied first. Otherwise the cards granted in one
    // case would count as owned in the next.
    Cook().Gallery.Get().ActivityCardsDict.Clear();
    for (int id : c.owned) Albums().SaveCard(id, false);
    const int before = Cook().Gallery.Get().ActivityCardsDict.Count();
    // The key is set before the grant because AddCardByDebris takes only a number. With card 1
    // owned and 3 asked, cards 2 and 3 are left, so 2 are granted. For the other key, rows 10, 11
    // and 11 hold two different cards, so 5 asked gives 2.
    Albums().GalleryCardTypeByDebris = c.key;
    Albums().AddCardByDebris(c.debris);
    EXPECT_EQ(Cook().Gallery.Get().ActivityCardsDict.Count() - before, c.granted);
  }
}

}  // namespace
}  // namespace albumtest
