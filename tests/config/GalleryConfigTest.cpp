// The gallery configuration store: duplicate keys, the album index, a sheet
// that fails on its own, a reload that forgets dropped rows, the stage lists
// of a reward row and the remote text's bounds.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "config/ConfigText.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "config/gallery/GalleryConfigManager.h"

namespace configtest {
namespace {

using Corvane::GalleryConfigManager;
using Corvane::Config::Json;
using Corvane::Config::RewardConfig;
using GT = Corvane::Config::Gallery::GalleryType;
using CT = Corvane::Config::Gallery::GalleryCardType;

// Builds one card row. The defaults of 0 stand for no earlier id and no event type, so most rows
// can leave them out.
Json Card(int id, int pic, int room, int kind, int cardId2 = 0, int act = 0) {
  return {{"CardId", id}, {"PicType", pic}, {"MapRoom", room}, {"CardType", kind}, {"CardStar", 1}, {"CardId2", cardId2},
          {"PicActType", act}};
}

// Catches the log of each test, since many rules of the store show only as a logged line next to
// the rows it kept.
class GalleryConfigTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    // Takes the capturing handler out again, so later tests do not log into this one's list.
    engine::Debug::SetHandler(nullptr);
    ConfigTest::TearDown();
  }
  static GalleryConfigManager* Store() { return GalleryConfigManager::Instance(); }
  // The common starting file, with repeated keys put in on purpose: card 7, control cardBagNum and
  // shop 1 each appear twice with different values, so a test can see which row won. Tests change
  // a copy of it.
  static Json File() {
    Json file = Json::object();
    file["control"] = Json::array({{{"Id", "cardBagNewPlayer"}, {"Arguments", "101,102"}},
                                   {{"Id", "cardBagNum"}, {"Arguments", "3"}},
                                   {{"Id", "cardBagNum"}, {"Arguments", "9"}}});
    // PicType decides the album: 1 is the restaurant album, grouped by MapRoom; 2 the characters;
    // 4 the puzzles, told apart by the last argument. Cards that belong to no room carry -1.
    file["card"] = Json::array({Card(7, 1, 101, 2), Card(7, 2, -1, 4), Card(8, 1, 101, 1, 501), Card(9, 2, -1, 4),
                                Card(10, 4, -1, 6, 0, 1024), Card(11, 4, -1, 6, 0, 1025), Card(12, 3, 101, 5),
                                Card(13, 1024, -1, 1024)});
    file["bagshop"] = Json::array({{{"Id", 1}, {"IdType", 1}, {"Times", 1}}, {{"Id", 1}, {"IdType", 2}, {"Times", 5}}});
    // The cell holds stages split by semicolons: target 1 pays 10 of reward 2, and target 2 pays 5
    // of reward 1.
    file["reward"] = Json::array({{{"RewardId", 1}, {"PicType", 1}, {"CookingPlace", "101"}, {"CardType", 2},
                                   {"Target", "1;2"}, {"Reward", "2;1"}, {"Rewardnum", "10;5"}}});
    return file;
  }
  void Load(const Json& file) { Store()->InitConfigsFromText(file.dump()); }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(GalleryConfigTest, FirstRowOfAKeyWinsAndDuplicatesAreLoggedWhereTheSheetSaysSo) {
  Load(File());
  ASSERT_TRUE(Store()->GetCardConfig(7));
  EXPECT_EQ(Store()->GetCardConfig(7)->PicType(), 1);
  // The list keeps all eight rows, the second card 7 included; only the lookup by id is limited to
  // the first.
  EXPECT_EQ(Store()->GetAllCardConfigs().size(), 8u);
  EXPECT_TRUE(log->Contains("CardConfigsDict Duplicated Key:7"));
  EXPECT_TRUE(log->Contains("ControlConfigsDict Duplicated Key:cardBagNum"));
  // The first cardBagNum row says 3 and the second 9, so control rows follow the same rule.
  EXPECT_EQ(Store()->LotteryMaxTimes2Reset(), 3);
  // The shop sheet keeps its first row silently.
  EXPECT_EQ(Store()->BagShopConfigs.size(), 2u);
  EXPECT_EQ(Store()->BagShopConfigsDict.at(1)->Times(), 1);
  EXPECT_FALSE(log->Contains("BagShop"));
  // The Arguments cell is text, "101,102", and is parsed into ids while loading.
  EXPECT_EQ(Store()->CardBagConfigGuideIds, (std::vector<int>{101, 102}));
  // The earlier id finds its card; 0 is no earlier id.
  ASSERT_TRUE(Store()->GetCardConfigByCardId2(501));
  EXPECT_EQ(Store()->GetCardConfigByCardId2(501)->CardId(), 8);
  EXPECT_FALSE(Store()->GetCardConfigByCardId2(0));
}

TEST_F(GalleryConfigTest, TheAlbumIndexServesEachAlbumType) {
  Load(File());
  // Flattens an absent list and an empty one to the same result, so the checks where that
  // difference matters test the optional itself.
  auto ids = [](const std::optional<std::vector<std::shared_ptr<Corvane::Config::CardConfig>>>& list) {
    std::vector<int> out;
    if (list)
      for (const auto& c : *list) out.push_back(c->CardId());
    return out;
  };
  // The room has no effect in this album: card 9 is stored with -1 and still found under 5.
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::NPC, 5)), (std::vector<int>{9}));  // 7's second row lost to the first
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::PUZZLE, 0)), (std::vector<int>{10, 11}));
  // An album with nothing to serve gives no list at all, while an unknown room below gives a list
  // that is empty. Callers have to handle both.
  EXPECT_FALSE(Store()->GetCardConfigs(GT::ACTIVITY, 0));
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::RESTAURANT, 101)), (std::vector<int>{7, 8}));
  // Of cards 7 and 8 in room 101, only card 8 has CardType 1.
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::RESTAURANT, 101, CT::COOKER)), (std::vector<int>{8}));
  auto empty = Store()->GetCardConfigs(GT::RESTAURANT, 999);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  auto noFood = Store()->GetCardConfigs(GT::ACHIEVEMENT, 101, CT::FOOD);
  ASSERT_TRUE(noFood);
  EXPECT_TRUE(noFood->empty());
  // Selects by PicActType: card 11 carries 1025 and card 10 carries 1024.
  EXPECT_EQ(Store()->GetPuzzleConfigList(1025).size(), 1u);
}

TEST_F(GalleryConfigTest, ABrokenSheetIsLoggedAndTheOthersLoad) {
  Json file = File();
  // A text where an array of rows is expected, so the sheet fails as a whole rather than row by
  // row.
  file["cardbag"] = "not rows";
  Load(file);
  EXPECT_TRUE(log->Contains("gallery sheet cardbag"));
  EXPECT_TRUE(Store()->GetCardConfig(8));
  EXPECT_TRUE(Store()->GetRewardConfig(1));
  // In the shipped text that is a broken installation, as a row of the wrong type is.
  const auto faults = Corvane::Config::BuiltInFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].Describe().find("cardbag"), std::string::npos) << faults[0].Describe();
}

TEST_F(GalleryConfigTest, AReloadForgetsRowsThatLeftTheFile) {
  Load(File());
  Json file = File();
  // Leaves one card of another album, so the lookup by id, the lookup by earlier id and the room
  // index all have to be rebuilt for the checks below to hold.
  file["card"] = Json::array({Card(9, 2, -1, 4)});
  Load(file);
  EXPECT_FALSE(Store()->GetCardConfig(8));
  EXPECT_FALSE(Store()->GetCardConfigByCardId2(501));
  auto room = Store()->GetCardConfigs(GT::RESTAURANT, 101);
  ASSERT_TRUE(room);
  // The room is answered with an empty list, not with the cards of the first load.
  EXPECT_TRUE(room->empty());
}

TEST_F(GalleryConfigTest, StageListsOfARewardRow) {
  struct Case {
    std::string target, reward;
    std::vector<int> targets;
    std::vector<std::vector<int>> rewards;
    int targetLines, rewardLines;  // one line per dropped piece, quoting the whole column
  };
  // Semicolons split stages and commas split the pieces of a stage. In "5;10;" and "101,;102" the
  // empty piece is dropped and logged once. Spaces around a number are accepted. "+-1" is no
  // number, but "-2" and "+3" are. A lone ";" keeps its two stages as empty lists, with one logged
  // line for each, so later stages do not shift.
  const std::vector<Case> cases{
      {"5;10;20", "101,102;103", {5, 10, 20}, {{101, 102}, {103}}, 0, 0},
      {"5;10;", "101,;102", {5, 10}, {{101}, {102}}, 1, 1},
      {" 5 ; 10", "1", {5, 10}, {{1}}, 0, 0},
      {"x;5;y", "+-1,-2;+3", {5}, {{-2}, {3}}, 2, 1},
      {"4", ";", {4}, {{}, {}}, 0, 2},
  };
  auto lines = [&](const std::string& text) {
    int n = 0;
    // Compares the whole message, so a line that quotes another column or differs in one character
    // is not counted.
    for (const auto& [type, message] : log->entries) n += message == text;
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Without this, lines of an earlier case could be added to this one's count.
    log->entries.clear();
    RewardConfig row;
    row.RewardId = 4;
    row.Target = c.target;
    row.Reward = c.reward;
    EXPECT_EQ(row.TargetList(), c.targets);
    // Counted after a single read of the list and before TotalTarget, so no further read of the
    // column can add to the number.
    EXPECT_EQ(lines("RewardConfig Id : 4 Target " + c.target + " has error !"), c.targetLines);
    EXPECT_EQ(row.RewardList(), c.rewards);
    EXPECT_EQ(lines("RewardConfig Id : 4 Reward " + c.reward + " has error !"), c.rewardLines);
    // The total is the last stage's target and not a sum: "5;10;20" gives 20.
    EXPECT_EQ(row.TotalTarget(), c.targets.back());
  }
  RewardConfig boxes;
  boxes.RewardBoxImage = "a,,b;";
  // Unlike the number lists, image names keep their empty pieces, so positions still match: "a,,b"
  // has three entries, and the trailing semicolon adds a stage with one empty name.
  EXPECT_EQ(boxes.RewardBoxImageList(), (std::vector<std::vector<std::string>>{{"a", "", "b"}, {""}}));
}

TEST_F(GalleryConfigTest, ARemoteTextOutOfBoundsFallsBackToTheShippedOne) {
  Json shipped = File();
  struct Case {
    const char* what;
    Json remote;
    bool used;
  };
  Json good = File();
  // Card 20 exists only in the remote texts, so finding it after the load tells which text was
  // used.
  good["card"].push_back(Card(20, 2, -1, 4));
  // The three bad texts each copy the good one and add a single faulty sheet, so nothing but that
  // fault can cause the fallback.
  Json uneven = good;
  // Two prize types but one reward id: the lists of a wheel are read side by side and have to be
  // equally long.
  uneven["rotarytable"] = Json::array({{{"RotaryTableId", 1}, {"RotaryTablePrice", "10"}, {"RotaryTableType", {1, 2}},
                                        {"RotaryTableRewardId", {1}}, {"RotaryTableRewardNum", {1, 1}},
                                        {"RotaryTableProbability", {1, 1}}, {"RotaryTablePicture", {"a", "b"}}}});
  Json wide = good;
  // 70000 is more than 65535, the largest value 16 bits can hold.
  wide["linkgamecontrol"] = Json::array({{{"Id", 1}, {"ChestReawrd", {70000}}, {"ChestReawrdNumber", {1}},
                                          {"ChestReawrdProbability", {1}}}});
  Json price = good;
  price["cardbag"] = Json::array({{{"CardBagId", 1}, {"BagPrice", "lots"}}});
  const std::vector<Case> cases{{"in bounds", good, true},
                                {"uneven wheel", uneven, false},
                                {"prize beyond 16 bits", wide, false},
                                {"price not a number", price, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The values have to be fetched and active before the store loads, because the choice between
    // remote and shipped text is made inside InitConfigsFromText.
    UseRemoteValues({{"gallery", c.remote.dump()}});
    Store()->InitConfigsFromText(shipped.dump());
    EXPECT_EQ(Store()->GetCardConfig(20) != nullptr, c.used);
    // Card 8 is in both texts, so this holds whichever was used and shows that a refused remote
    // text does not leave the store empty.
    EXPECT_TRUE(Store()->GetCardConfig(8));
  }
}

TEST_F(GalleryConfigTest, ABrokenTextOrRowIsLoggedAndTheStoreKeepsWhatItCanRead) {
  // Fills the tables first, so that the checks can tell contents that were kept from contents that
  // were never there.
  Load(File());
  const std::size_t cards = Store()->CardConfigs.size();
  // A text that gives no object of sheets changes nothing.
  struct Whole {
    const char* what;
    std::string text;
    const char* logged;
  };
  const std::vector<Whole> wholes{{"empty", "", "Load gallery config error!"},
                                  {"not JSON", "{\"card\": [", "the tables keep their previous contents"},
                                  {"an array", "[1, 2]", "the tables keep their previous contents"}};
  for (const Whole& w : wholes) {
    SCOPED_TRACE(w.what);
    // Two of the cases expect the same message, so each starts with an empty log.
    log->entries.clear();
    Store()->InitConfigsFromText(w.text);
    EXPECT_TRUE(log->Contains(w.logged));
    EXPECT_EQ(Store()->CardConfigs.size(), cards);
    EXPECT_TRUE(Store()->GetCardConfig(8));
  }

  // Broken rows and cells: each is reported, the sheet's other rows load.
  log->entries.clear();
  Json file = File();
  // Four entries: a bare number that is dropped, a good row, a row whose id is text and so becomes
  // 0, and a row without MapRoom.
  file["card"] = Json::array({7, Card(30, 2, -1, 4), {{"CardId", "thirty-one"}, {"PicType", 2}},
                              {{"CardId", 32}, {"PicType", 1}, {"CardType", 2}}});  // no MapRoom: room 0
  // Two different faults: the list has a piece that is not a number, and the second row lacks its
  // Arguments cell altogether.
  file["control"] = Json::array({{{"Id", "cardBagNewPlayer"}, {"Arguments", "101,x"}}, {{"Id", "cardBagNum"}}});
  file.erase("reward");
  file["cardbag"] = Json::array({{{"CardBagId", 3}, {"BagPrice", "lots"}}});
  Load(file);
  // A price that is no number never sells.
  ASSERT_TRUE(Store()->GetCardBagConfig(3));
  // The largest int as a price keeps the pack out of reach, where a fallback of 0 would have made
  // it free.
  EXPECT_EQ(Store()->GetCardBagConfig(3)->ItemPrice(), INT_MAX);
  EXPECT_TRUE(log->Contains("CardBagConfig 3 BagPrice is no number"));
  EXPECT_TRUE(log->Contains("row is not an object"));
  EXPECT_TRUE(log->Contains("CardId"));
  EXPECT_TRUE(Store()->GetCardConfig(30));
  EXPECT_TRUE(Store()->GetCardConfig(0));  // the row whose id was no number keeps the default
  ASSERT_TRUE(Store()->GetCardConfig(32));
  EXPECT_EQ(Store()->GetCardConfigs(GT::RESTAURANT, 0, CT::FOOD)->size(), 1u);
  // The card sheet was readable, if only in part, so it replaced the old rows; the missing reward
  // sheet below keeps its own.
  EXPECT_FALSE(Store()->GetCardConfig(8));
  // A guide list that is no list of ids keeps the earlier one; a value without
  // its cell reads as no number and falls back.
  EXPECT_TRUE(log->Contains("gallery sheet control: cardBagNewPlayer is not a list of ids"));
  EXPECT_EQ(Store()->CardBagConfigGuideIds, (std::vector<int>{101, 102}));
  // The earlier load had given 3. Unlike the guide list, this value is not carried over from it.
  EXPECT_EQ(Store()->LotteryMaxTimes2Reset(), INT_MAX);
  EXPECT_TRUE(log->Contains("gallery control cardBagNum is no number"));
  // A sheet missing from the reload keeps its rows and its index.
  EXPECT_TRUE(log->Contains("gallery sheet reward is missing"));
  EXPECT_TRUE(Store()->GetRewardConfig(1));
  EXPECT_EQ(Store()->GetRewardConfigs(GT::RESTAURANT, 101, CT::FOOD)->size(), 1u);
}

TEST_F(GalleryConfigTest, DuplicateAlbumTypesAchievementsAndUngroupedIds) {
  Json file = File();
  // Two duplicated types, to show how the log names them: 1 appears as RESTAURANT and 77 as the
  // bare number.
  file["picturetype"] = Json::array({{{"PicType", 1}}, {{"PicType", 1}}, {{"PicType", 77}}, {{"PicType", 77}}});
  file["achievement"] = Json::array({{{"Id", 5}, {"Title", "first"}}, {{"Id", 5}, {"Title", "second"}},
                                     {{"Id", 6}, {"Title", "other"}}});
  // A card of an album type the index does not group still holds its id there.
  file["card"] = Json::array({Card(13, 1024, -1, 1024), Card(40, 1, 101, 2)});
  Load(file);
  EXPECT_TRUE(log->Contains("PictureTypeConfigsDict Duplicated Key:RESTAURANT"));
  EXPECT_TRUE(log->Contains("PictureTypeConfigsDict Duplicated Key:77"));
  EXPECT_EQ(Store()->AchievementConfigs.size(), 3u);
  ASSERT_EQ(Store()->AchievementConfigsDic.count("5"), 1u);
  // Achievements go the other way from cards: the last row of an id wins, while the list still
  // holds all three rows.
  EXPECT_EQ(Store()->AchievementConfigsDic.at("5")->Title(), "second");
  // A reload updates the achievements by id row by row: one it drops stays findable.
  {
    Json less = file;
    less["achievement"] = Json::array({{{"Id", 5}, {"Title", "third"}}});
    Load(less);
    EXPECT_EQ(Store()->AchievementConfigs.size(), 1u);
    EXPECT_EQ(Store()->AchievementConfigsDic.at("5")->Title(), "third");
    // The list was replaced but the lookup was only updated, so the two can differ after a reload:
    // one row in the list, ids 5 and 6 in the lookup.
    ASSERT_EQ(Store()->AchievementConfigsDic.count("6"), 1u);
    EXPECT_EQ(Store()->AchievementConfigsDic.at("6")->Title(), "other");
  }

  // A separate index filled with the store's cards 13 and 40, so rows can be added by hand without
  // touching the store.
  Corvane::Config::GalleryMapping<Corvane::Config::CardConfig> index;
  for (const auto& card : Store()->CardConfigs) index.Add(card);
  // Has the id of card 13 but the album and room of card 40. If it were accepted, room 101 would
  // hold two cards.
  auto again = std::make_shared<Corvane::Config::CardConfig>();
  again->CardId = 13;
  again->PicType = 1;
  again->MapRoom = 101;
  again->CardType = 2;
  index.Add(again);
  // A null row is skipped without an error.
  index.Add(nullptr);
  // The one entry is card 40: id 13 was already held, although its first card is in no group.
  EXPECT_EQ(index.GetConfigList(GT::RESTAURANT, 101)->size(), 1u);
  EXPECT_TRUE(index.Holds(13));
  // Through the records' common interface.
  const Corvane::Config::IFullTypeCfg& row = *Store()->GetCardConfig(40);
  EXPECT_EQ(row.ID(), 40);
  EXPECT_EQ(row.GalleryMapRoom(), 101);
  EXPECT_EQ(row.GalleryCardType(), CT::FOOD);
}

TEST_F(GalleryConfigTest, EventAlbumsGroupByTypeAndKeepTheFirstCardOfAnId) {
  auto& texts = Corvane::ReplaceLocalConfigManager::Instance();
  Json file = Json::object();
  // Snow comes twice with Bell between, so the grouping has to collect rows that are not
  // neighbours and keep their file order.
  file["activityconfig"] = Json::array({{{"ActivityType", "Snow"}, {"Title", "one"}},
                                        {{"ActivityType", "Bell"}, {"Title", "bell"}},
                                        {{"ActivityType", "Snow"}, {"Title", "two"}}});
  file["cardconfig"] = Json::array({{{"CardId", 5}, {"ImageName", "a"}}, {{"CardId", 5}, {"ImageName", "b"}}});
  file["i18n"] = Json::array({{{"Key", "album_k"}, {"En", "Album"}, {"Fr", "Album fr"}}});
  Store()->InitActivityConfigsFromText(file.dump());
  ASSERT_EQ(Store()->ActivityConfigs.size(), 3u);
  EXPECT_EQ(Store()->ActivityConfigs.front()->Title(), "one");
  ASSERT_EQ(Store()->ActivityConfigsDict.at("Snow").size(), 2u);
  EXPECT_EQ(Store()->ActivityConfigsDict.at("Snow")[1]->Title(), "two");
  EXPECT_EQ(Store()->ActivityCardConfigs.size(), 2u);
  EXPECT_EQ(Store()->ActivityCardConfigsDict.at(5)->ImageName(), "a");
  EXPECT_TRUE(log->Contains("activityCardConfigsDict Duplicated CardId:5"));
  // The sheet's texts end up in the shared replacement manager, keyed by lower-case language code:
  // column "Fr" is read back under "fr".
  EXPECT_EQ(texts.GetLocaleConfigs().at("fr").at("album_k"), "Album fr");

  // An empty French cell leaves the earlier text; a file without texts adds none;
  // a broken sheet is logged and the other one still loads.
  file["i18n"] = Json::array({{{"Key", "album_k"}, {"En", "Album 2"}, {"Fr", ""}}});
  Store()->InitActivityConfigsFromText(file.dump());
  EXPECT_EQ(texts.GetLocaleConfigs().at("fr").at("album_k"), "Album fr");
  EXPECT_EQ(texts.GetLocaleConfigs().at("en").at("album_k"), "Album 2");
  Json broken = file;
  broken.erase("i18n");
  broken["activityconfig"] = "no rows";
  broken["cardconfig"] = Json::array({{{"CardId", 9}}});
  Store()->InitActivityConfigsFromText(broken.dump());
  EXPECT_TRUE(log->Contains("gallery sheet activityconfig"));
  // The three activities are from the load before, while the readable card sheet did replace its
  // two rows with one.
  EXPECT_EQ(Store()->ActivityConfigs.size(), 3u);
  EXPECT_EQ(Store()->ActivityCardConfigs.size(), 1u);
  EXPECT_EQ(texts.GetLocaleConfigs().at("en").at("album_k"), "Album 2");

  log->entries.clear();
  // Neither an empty text nor one that is not JSON touches the tables; the card list keeps its
  // single row.
  for (const char* text : {"", "not json"}) Store()->InitActivityConfigsFromText(text);
  EXPECT_TRUE(log->Contains("Load gallery activity config error!"));
  EXPECT_EQ(Store()->ActivityCardConfigs.size(), 1u);
}

TEST_F(GalleryConfigTest, ShippedFilesLoadWithTheirSheets) {
  // Reads the real shipped files instead of a text built here, so what follows also checks the
  // sample data itself.
  Store()->InitConfigs();
  Store()->InitActivityConfigs();
  EXPECT_FALSE(Store()->CardConfigs.empty());
  EXPECT_FALSE(Store()->RewardConfigs.empty());
  EXPECT_FALSE(Store()->BagShopConfigs.empty());
  EXPECT_FALSE(Store()->StarControlConfigs.empty());
  EXPECT_FALSE(Store()->ActivityConfigs.empty());
  EXPECT_EQ(Store()->ActivityConfigsDict.count("Thanksgiving"), 1u);
  EXPECT_FALSE(Store()->AchievementConfigs.empty());
  // Checked before the lookups below: a faulty row would already have been reported here by its
  // sheet.
  EXPECT_TRUE(Corvane::Config::BuiltInFaults().empty());
  EXPECT_TRUE(Corvane::Config::ConfigIssues::Take().empty());

  // The sample rows refer only to rows that exist, and their stage lists parse.
  for (const auto& bag : Store()->CardBagConfigs) {
    // The two lists are read side by side, each type with the probability at the same position, so
    // they have to be equally long.
    EXPECT_EQ(bag->PicType().size(), bag->PicProbability().size()) << bag->CardBagId();
    EXPECT_EQ(bag->PicActType().size(), bag->PicActProbability().size()) << bag->CardBagId();
    EXPECT_GE(bag->ItemPrice(), 0) << bag->CardBagId();
    for (int id : bag->CardId())
      EXPECT_TRUE(Store()->GetCardConfig(id)) << "pack " << bag->CardBagId() << " card " << id;
  }
  // Without a guide list there is nothing to check, and the empty vector skips the loop.
  for (int id : Store()->CardBagConfigGuideIds.value_or(std::vector<int>{}))
    EXPECT_TRUE(Store()->GetCardBagConfig(id)) << "guide pack " << id;
  for (const auto& a : Store()->AchievementConfigs)
    for (int id : {a->CardId1(), a->CardId2(), a->CardId3()})
      if (id > 0) {
        EXPECT_TRUE(Store()->GetCardConfig(id)) << "achievement " << a->Id() << " card " << id;
      }
  for (const auto& card : Store()->CardConfigs)
    if (card->AchievementId() > 0) {
      // The lookup is keyed by text, so the card's numeric id has to be converted first.
      EXPECT_EQ(Store()->AchievementConfigsDic.count(std::to_string(card->AchievementId())), 1u) << card->CardId();
    }
  for (const auto& shop : Store()->BagShopConfigs) {
    // IdNum refers to a different table for each shop type, so the type has to be tested before
    // the id is looked up.
    if (shop->GalleryShopType() == Corvane::Config::Gallery::GalleryShopType::CardBag) {
      EXPECT_TRUE(Store()->GetCardBagConfig(shop->IdNum())) << "shop " << shop->Id();
    }
    if (shop->GalleryShopType() == Corvane::Config::Gallery::GalleryShopType::RotaryTable) {
      EXPECT_TRUE(Store()->GetRotaryTableConfig(shop->IdNum())) << "shop " << shop->Id();
    }
  }
  for (const auto& wheel : Store()->RotaryTableConfigs) {
    const auto& kinds = wheel->RotaryTableType();
    for (std::size_t i = 0; i < kinds.size(); ++i)
      if (kinds[i] == static_cast<int>(Corvane::Config::Gallery::GalleryRotaryTableType::CardBag)) {
        // The reward id sits at the same position as its type. at() throws if the id list is
        // shorter, so a mismatch fails the test instead of reading past the end.
        EXPECT_TRUE(Store()->GetCardBagConfig(wheel->RotaryTableRewardId().at(i)))
            << "wheel " << wheel->RotaryTableId();
      }
  }
  // The stage lists are parsed when they are called and log their errors then, so the log is
  // emptied first and searched after the loop.
  log->entries.clear();
  for (const auto& row : Store()->RewardConfigs) {
    EXPECT_FALSE(row->TargetList().empty()) << row->RewardId();
    // Each stage needs its target, its rewards, their amounts and its box images at the same
    // position, so all four lists have the length of the target list.
    EXPECT_EQ(row->RewardList().size(), row->TargetList().size()) << row->RewardId();
    EXPECT_EQ(row->RewardNumList().size(), row->TargetList().size()) << row->RewardId();
    EXPECT_EQ(row->RewardBoxImageList().size(), row->TargetList().size()) << row->RewardId();
  }
  EXPECT_FALSE(log->Contains("has error"));
  for (const auto& card : Store()->ActivityCardConfigs)
    EXPECT_EQ(Store()->ActivityConfigsDict.count(card->ActivityType()), 1u) << card->CardId();

  // Every card kind of the sample cards has its name text ("CardType" and the kind's number).
  Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
  std::set<int> kinds;
  for (const auto& card : Store()->CardConfigs) kinds.insert(card->CardType());
  for (int kind : kinds) {
    const std::string name = Store()->GetCardTypeLocalizedName(static_cast<CT>(kind));
    EXPECT_EQ(name, Corvane::LocalizationManager::Instance().GetLocalizedString("CardType" + std::to_string(kind)));
    // Agreement with the localization manager alone would also accept a name that is merely the
    // key, so this requires a real text.
    EXPECT_NE(name, "CardType" + std::to_string(kind));
  }
}

}  // namespace
}  // namespace configtest
