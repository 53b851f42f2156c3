// Behaviour of the feature records below the main game record: the gallery's
// one-time card-id repair, the excavation's packed rewards, the store sale's
// spin reward and the leaderboard participation.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "storage/StorageGalleryRecords.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"
#include "storage/StorageShopRecords.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;

namespace {

class StorageFeatureRecordsTest : public testsupport::WorldTest {
 protected:
  StorageManager* M() { return StorageManager::Instance(); }
  uint64_t V() { return M()->LocalVersion(); }
};

// Current card ids 1001..1003; old ids 11 -> 1001, 12 -> 1002, 13 -> 1003.
GalleryCardIdLookup CardTable() {
  // Static storage lets the lambda below use the map without capturing it, and keeps the map alive
  // after this function has returned.
  static const std::map<int, int> kOld = {{11, 1001}, {12, 1002}, {13, 1003}};
  // The first function tells whether an id is current; the second translates an old id, giving 0
  // when it has no successor. So 12 becomes 1002 and 77 becomes 0.
  return {[](int id) { return id >= 1001 && id <= 1003; },
          [](int old) {
            auto it = kOld.find(old);
            return it == kOld.end() ? 0 : it->second;
          }};
}

TEST_F(StorageFeatureRecordsTest, CardIdRepair) {
  struct Case {
    const char* name;
    const char* gallery;
    GalleryCardIdLookup table;
    std::vector<int> keysAfter;
    // What RepairCardIds returns: the current ids of old cards whose successor is already in the
    // gallery. With 1001 owned, old id 11 is dropped and 1001 is reported.
    std::vector<int> alreadyOwned;
    int fixVersionAfter;
  };
  // The expected keys are ordered. In the first case 1002 keeps its place and the moved card is
  // appended, hence 1002 before 1001.
  const Case cases[] = {
      {"old id moves to its current id",
       R"({"cardsDict": {"11": {"cardId": 11, "hasShownNewFlag": true}, "1002": {"cardId": 1002}}})", CardTable(),
       {1002, 1001}, {}, 1},
      {"old id of an owned card becomes its fragment reward",
       R"({"cardsDict": {"1001": {"cardId": 1001}, "11": {"cardId": 11}, "13": {"cardId": 13}}})", CardTable(),
       {1001, 1003}, {1001}, 1},
      {"unknown ids stay; marked done also when nothing moved", R"({"cardsDict": {"77": {"cardId": 77}}})",
       CardTable(), {77}, {}, 1},
      {"a repaired gallery is never repaired again",
       R"({"cardsDict": {"11": {"cardId": 11}}, "cardDictFixVersion": 1})", CardTable(), {11}, {}, 1},
      {"without the card table the repair waits", R"({"cardsDict": {"11": {"cardId": 11}}})", GalleryCardIdLookup{},
       {11}, {}, 0},
  };
  for (const auto& c : cases) {
    StorageGallery gallery;
    gallery.FromJson(Json::parse(c.gallery));
    // Has to run before the other checks, which look at the gallery as the repair left it.
    EXPECT_EQ(gallery.RepairCardIds(c.table), c.alreadyOwned) << c.name;
    EXPECT_EQ(gallery.CardsDict.Keys(), c.keysAfter) << c.name;
    EXPECT_EQ(gallery.CardDictFixVersion(), c.fixVersionAfter) << c.name;
    for (const auto& [id, card] : gallery.CardsDict) {
      // Moving a card must rewrite the id inside the record as well as its key. Ids left alone,
      // such as 77, fall outside this range and are skipped.
      if (id >= 1001 && id <= 1003) {
        EXPECT_EQ(card->CardId(), id) << c.name;
      }
    }
  }
  // A moved card is new to the player.
  StorageGallery gallery;
  // The flag starts as true, so finding it false under 1002 proves that the move cleared it.
  gallery.FromJson(Json::parse(R"({"cardsDict": {"12": {"cardId": 12, "hasShownNewFlag": true}}})"));
  gallery.RepairCardIds(CardTable());
  EXPECT_FALSE(gallery.CardsDict[1002]->HasShownNewFlag());
}

TEST_F(StorageFeatureRecordsTest, PictureRewardPacking) {
  struct Case {
    int packed, index, amount;
  };
  // The index sits above the low 16 bits and the amount within them: 5 * 65536 + 10 = 327690. The
  // pair 65535 and 65536 tests the boundary, where the amount is full and then carries into the
  // index.
  for (const Case c : {Case{327690, 5, 10}, Case{65535, 0, 65535}, Case{65536, 1, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(StorageExcavate::PictureRewardIndex(c.packed), c.index) << c.packed;
    EXPECT_EQ(StorageExcavate::PictureRewardAmount(c.packed), c.amount) << c.packed;
    EXPECT_EQ(StorageExcavate::PackPictureReward(c.index, c.amount), c.packed) << c.packed;
  }
}

TEST_F(StorageFeatureRecordsTest, SpinRewardIsDrawnOnce) {
  StorageStoreSaleItem item;
  int draws = 0;
  // Later draws would give 9, so a repeated draw would show in the returned value as well as in
  // the counter.
  auto draw = [&] { return ++draws == 1 ? 6 : 9; };
  EXPECT_EQ(item.GetOrDrawSpinReward(draw), 6);
  EXPECT_EQ(item.GetOrDrawSpinReward(draw), 6);
  EXPECT_EQ(draws, 1);
  StorageStoreSaleItem stored;
  // An id loaded from a save counts as already drawn: 4 comes back and the counter stays at 1.
  stored.FromJson(Json::parse(R"({"spinRewardId": 4})"));
  EXPECT_EQ(stored.GetOrDrawSpinReward(draw), 4);
  EXPECT_EQ(draws, 1);
}

TEST_F(StorageFeatureRecordsTest, LeaderboardParticipation) {
  StorageLeaderBoard board;
  // Set to a nonzero value first, so that the zero expected after joining shows that Join resets
  // it.
  board.LastShowNoticeTime = 55;
  ASSERT_TRUE(board.CanJoin());
  EXPECT_TRUE(board.Join(1700000000000ull, 101));
  EXPECT_EQ(board.InvolvedInActivityID(), "leaderBoard");
  EXPECT_EQ(board.InvolvedTime(), 1700000000000ull);
  EXPECT_EQ(board.CurrentPhaseID(), 101);
  EXPECT_EQ(board.LastShowNoticeTime(), 0u);
  EXPECT_EQ(board.Version(), 3);
  EXPECT_FALSE(board.Join(1, 1));  // taking part already

  // A finished participation is never joined again.
  StorageLeaderBoard finished;
  // The participation state is held in the activity id itself, and this value marks it as
  // finished. Join is then called with phase 1, so a phase still at 7 shows that a refused join
  // writes nothing there.
  finished.FromJson(Json::parse(R"({"involvedInActivityID": "leaderBoardFinished", "currentPhaseID": 7})"));
  EXPECT_FALSE(finished.CanJoin());
  EXPECT_FALSE(finished.Join(1, 1));
  EXPECT_EQ(finished.CurrentPhaseID(), 7);

  // A new score is reported once and then shown.
  board.Score = 40;
  // Read after the score is set, so that change isn't counted. The two calls below raise the
  // version by one in total: the first copies the score to LastScore, the second finds nothing new
  // and writes nothing.
  uint64_t before = V();
  EXPECT_TRUE(board.ConsumeNewScore());
  EXPECT_EQ(board.LastScore(), 40);
  EXPECT_FALSE(board.ConsumeNewScore());
  EXPECT_EQ(V(), before + 1);
  EXPECT_FALSE(M()->SyncForceRemote());
}

}  // namespace
