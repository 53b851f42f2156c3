// Where a card's picture comes from: its album's atlas when owned and on the
// device, the shadow when missing, the no-resources picture otherwise; the
// card widget shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/FilePathTools.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Log.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryDownloads.h"
#include "gallery/GalleryFixture.h"

namespace gallerytest {
namespace gallery_card_sprites_test {

// Checks which atlas and sprite name a gallery card resolves to, and when the bundle behind an
// album counts as present. The tests take cards from the fixture's config or build records by
// hand, then set ownership through the model and presence by writing or deleting a small file at
// the bundle's load path. The name lookups are then compared with the expected pair. Those files
// outlive a test body, so the tests that write one delete it again at the end.
class GalleryCardSpritesTest : public GalleryFixture {
 protected:
  // Owned cases take the first card of the album, missing ones the last.
  static std::shared_ptr<Config::CardConfig> Pick(GT type, int room, CT kind, bool owned) {
    // With fewer than two cards the first and the last would be the same one, and a case could not
    // be owned and missing side by side. The null result stops the calling test at its
    // ASSERT_TRUE.
    const auto ids = Cards(type, room, kind);
    if (ids.size() < 2) return nullptr;
    return Configs()->GetCardConfig(owned ? ids.front() : ids.back());
  }
  // Makes an album's bundle look present or absent. The content is one letter, so the availability
  // checks here rest on the file being there and not on a readable atlas. Removing a file that
  // does not exist only returns false, so the absent state can be set repeatedly.
  static void PuzzleBundle(int album, bool present) {
    const auto file = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath(GalleryPuzzleModel::AtlasBundle(album));
    if (present) {
      // An ofstream does not create folders, so without this the write would fail silently and the
      // bundle would stay absent.
      std::filesystem::create_directories(std::filesystem::path(file).parent_path());
      std::ofstream(file) << "x";
    } else {
      std::filesystem::remove(file);
    }
  }
};

TEST_F(GalleryCardSpritesTest, EachAlbumTakesItsOwnAtlasAndTheShadowWhenMissing) {
  struct Case {
    const char* what;
    GT type;
    int room;
    CT kind;
    bool owned;
    bool bundle;  // puzzle pictures on the device
    const char* atlas;
    const char* sprite;  // empty: the card's own picture (owned) or shadow
  };
  // Ownership and resources are varied separately. A missing restaurant card uses a common picture
  // from the shared atlas, while a missing puzzle card with its bundle present uses its own shadow
  // name in the album's atlas.
  const Case cases[] = {
      {"restaurant, room open", GT::RESTAURANT, 101, CT::FOOD, true, false, "Map1Atlas/Map1Atlas", ""},
      {"restaurant, missing", GT::RESTAURANT, 101, CT::FOOD, false, false, "GalleryAtlas/GalleryAtlas",
       "Gallery_Card_CommonFood_1"},
      {"restaurant, room locked", GT::RESTAURANT, 102, CT::FOOD, true, false, "GalleryAtlas/GalleryAtlas",
       "Gallery_Icon_NoResources_1"},
      {"achievement of a room", GT::ACHIEVEMENT, 101, CT::ACHIEVEMENT, true, false,
       "Map1AchievementAtlas/Map1AchievementAtlas", ""},
      {"achievement of no room", GT::ACHIEVEMENT, -1, CT::ACHIEVEMENT, true, false, "UIAchievements/UIAchievements",
       ""},
      {"achievement, missing", GT::ACHIEVEMENT, -1, CT::ACHIEVEMENT, false, false, "GalleryAtlas/GalleryAtlas",
       "Gallery_Card_CommonAchievement_1"},
      {"npc", GT::NPC, -1, CT::NPC, true, false, "GalleryAtlas/GalleryAtlas", "Gallery_Icon_NoResources_1"},
      {"puzzle without its bundle", GT::PUZZLE, -1, CT::PUZZLE, true, false,
       "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas", "Gallery_puzzle_NoResources_1"},
      {"puzzle without its bundle, missing", GT::PUZZLE, -1, CT::PUZZLE, false, false,
       "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas", "Gallery_puzzle_NoResources_2"},
      {"puzzle with its bundle", GT::PUZZLE, -1, CT::PUZZLE, true, true, "GalleryPuzzle1024Atlas/GalleryPuzzle1024Atlas",
       ""},
      {"puzzle with its bundle, missing", GT::PUZZLE, -1, CT::PUZZLE, false, true,
       "GalleryPuzzle1024Atlas/GalleryPuzzle1024Atlas", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto card = Pick(c.type, c.room, c.kind, c.owned);
    ASSERT_TRUE(card);
    // The expected atlas names contain 1024, so the picked card must belong to that album. The
    // bundle state is set for every puzzle row, which keeps one row from inheriting the file of
    // the row before.
    if (c.type == GT::PUZZLE) {
      ASSERT_EQ(card->GalleryPuzzleType(), 1024);
      PuzzleBundle(1024, c.bundle);
    }
    // Ownership carries over between rows. The first puzzle card is saved in the row without a
    // bundle and is already owned in the row with one, so the save is skipped there.
    if (c.owned && !Model()->IsMyCard(card->CardId()))
      Model()->SaveCard(card->CardId(), GalleryCardObtainPosition::Achievement, nullptr, false);
    // Owned rows use the first card and missing rows the last, so saving for one must not make the
    // other owned; this stops the test if it did.
    ASSERT_EQ(Model()->IsMyCard(card->CardId()), c.owned);
    const CardSpriteName name = CardSprites::SpriteName(*card);
    EXPECT_EQ(name.atlas, c.atlas);
    const std::string own = c.owned ? card->CardPicture() : card->CardPictureShadow();
    // The test on the first character tells an empty expectation from a given one: for an empty
    // string it reads the terminating zero and the card's own name or shadow is expected.
    EXPECT_EQ(name.sprite, *c.sprite ? std::string(c.sprite) : own);
  }
  PuzzleBundle(1024, false);
}

// The card is built by hand so that the room is the one thing that changes between passes. Room -1
// counts as available and 999, which matches no restaurant, does not; 101 and 102 are the open and
// the locked room of the table above.
TEST_F(GalleryCardSpritesTest, ARoomNoRestaurantHasIsNeverAvailableAndNoRoomAlwaysIs) {
  Config::CardConfig card;
  card.CardId = 77001;
  card.PicType = static_cast<int>(GT::RESTAURANT);
  card.CardPicture = "own";
  // Naming std::pair on the first element fixes the list's type, and the plain braces after it
  // convert to that type.
  for (const auto& [room, available] : {std::pair{-1, true}, {999, false}, {101, true}, {102, false}}) {
    SCOPED_TRACE(room);
    card.MapRoom = room;
    EXPECT_EQ(CardSprites::IsCardResAvailable(card), available);
    EXPECT_EQ(CardSprites::NormalSpriteName(card).sprite, available ? "own" : "Gallery_Icon_NoResources_1");
  }
}

TEST_F(GalleryCardSpritesTest, APuzzleAlbumsFinishedPictureFollowsItsBundle) {
  std::shared_ptr<Config::RewardConfig> puzzle, restaurant;
  // Keeps the first row of each kind; later rows of the same type are passed over because the
  // pointer is already set.
  for (const auto& row : Configs()->RewardConfigs) {
    if (row->GalleryType() == GT::PUZZLE && !puzzle) puzzle = row;
    if (row->GalleryType() == GT::RESTAURANT && !restaurant) restaurant = row;
  }
  ASSERT_TRUE(puzzle && restaurant);
  // An album that is not a puzzle has no finished picture, so both the name and the sprite lookup
  // must come back empty.
  EXPECT_FALSE(CardSprites::PuzzleCompletedSpriteName(*restaurant));
  EXPECT_FALSE(CardSprites::GetPuzzleCompletedSprite(*restaurant));
  const int album = puzzle->GalleryPuzzleType();
  PuzzleBundle(album, false);
  EXPECT_FALSE(GalleryHelper::IsPuzzleResAvailable(album));
  // The finished picture has its own placeholder, ending in 3, where owned and missing puzzle
  // cards use 1 and 2.
  EXPECT_EQ(CardSprites::PuzzleCompletedSpriteName(*puzzle),
            (CardSpriteName{"GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas", "Gallery_puzzle_NoResources_3"}));
  PuzzleBundle(album, true);
  EXPECT_TRUE(GalleryHelper::IsPuzzleResAvailable(album));
  // The name is used for both folder and atlas: album 1024 gives
  // GalleryPuzzle1024Atlas/GalleryPuzzle1024Atlas.
  const std::string atlas = "GalleryPuzzle" + std::to_string(album) + "Atlas";
  EXPECT_EQ(CardSprites::PuzzleCompletedSpriteName(*puzzle),
            (CardSpriteName{atlas + "/" + atlas, puzzle->CompletedPic()}));
  PuzzleBundle(album, false);
}

TEST_F(GalleryCardSpritesTest, AnEventAlbumIsDownloadedWhenEveryBundleIsThere) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  const std::string file = "albums/h97d_album.ab";
  const auto path = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath(file);
  // A file left from an earlier run would make the second case, which expects an absent bundle,
  // report it as downloaded.
  std::filesystem::remove(path);
  Config::GalleryActivityConfig album;
  album.ActivityType = "Snow";
  struct Case {
    std::vector<std::string> files;
    bool present, downloaded;
  };
  // The order matters. The present flag writes the file but its absence never deletes it, so the
  // absent cases come first. An empty list counts as downloaded, and one refused path fails the
  // album although its other bundle is there.
  const Case cases[] = {{{}, false, true},
                        {{file}, false, false},
                        {{file}, true, true},
                        {{file, "../outside.ab"}, true, false}};
  for (const Case& c : cases) {
    album.DownloadRes = c.files;
    if (c.present) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      std::ofstream(path) << "x";
    }
    EXPECT_EQ(GalleryActivityRes::IsResDownloaded(album), c.downloaded) << c.files.size() << c.present;
  }
  EXPECT_TRUE(log->Contains("event album Snow: refused bundle path \"../outside.ab\""));
  std::filesystem::remove(path);
  // The log handler is shared by the whole process, so the capturing one is taken out before the
  // next test.
  engine::Debug::SetHandler(nullptr);
}

}  // namespace gallery_card_sprites_test
}  // namespace gallerytest
