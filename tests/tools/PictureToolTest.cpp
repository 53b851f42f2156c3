// The picture tool: its recipe table refuses what would make pictures wrong
// or the coverage check pointless, it finds the sprite names of layouts,
// atlas lists, tables and code, it names every name without a recipe, and
// it paints atlases the engine reads (greys for tinted shapes, the emoji in
// colour, every name in the index).
#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PictureDecode.h"
#include "engine/render/Sprite.h"
#include "picture_tool/AtlasWriter.h"
#include "picture_tool/Names.h"
#include "picture_tool/Recipes.h"

namespace picture_tool_test {

namespace {

namespace fs = std::filesystem;
using namespace PictureTool;

// The painting tests need this font installed and stop at `emoji.Ok()` without it; the parsing and
// name tests do not.
constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A missing file reads as an empty string. Where the text goes on to the JSON parser, that ends
// the test with a parse exception.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test a fresh temporary folder. SetUp makes it, Write fills it by relative path, and
// TearDown removes it with everything the tool painted there.
class PictureToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/picture_tool_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  // Creates the parent folders first, because an ofstream does not, and replaces a file that
  // already exists.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::binary | std::ios::trunc) << text;
  }
  fs::path dir;
};

// Each table pairs with a piece of the message it must produce, so a table refused for some other
// reason still fails the test.
TEST(PictureRecipes, MalformedTablesAreRefusedWithTheirReason) {
  struct Case {
    const char* table;
    const char* reason;
  };
  // `a*b*` is too wide although `*burger*` and `*_spot_lv*` load in the next test, so two stars
  // alone are not the objection. The native size must be a pair, and a zero in it is refused as
  // well.
  for (const Case& c : {
           Case{R"([1, 2])", "not a JSON object"},
           Case{R"({"atlases": []})", "no \"rules\""},
           Case{R"({"rules": [{"match": "*", "emoji": "x"}]})", "too wide"},
           Case{R"({"rules": [{"match": "a*b*", "shape": "panel"}]})", "too wide"},
           Case{R"({"rules": [{"match": "btn_ok"}]})", "neither an emoji nor a shape"},
           Case{R"({"rules": [{"match": "btn_ok", "shape": "blob"}]})", "unknown shape \"blob\""},
           Case{R"({"rules": [{"match": "btn_ok", "shape": "panel", "colour": "red"}]})", "malformed colour"},
           Case{R"({"rules": [{"match": "btn_ok", "emoji": "x", "emojiScale": 2}]})", "outside (0, 1]"},
           Case{R"({"rules": [{"match": 5, "emoji": "x"}]})", "not a text"},
           Case{R"({"rules": [{"match": "btn_ok", "emoji": "x", "native": [0, 10]}]})", "native size"},
           Case{R"({"rules": [{"match": "btn_ok", "emoji": "x", "native": 64}]})", "native size"},
           Case{R"({"maps": [0], "rules": []})", "map id"},
           Case{R"({"rules": [{"match": "icon", "emoji": "x", "shared": 1}]})", "\"shared\" is not true or false"},
       }) {
    // Declared inside the loop so that no case can pass on the message left by the one before.
    std::string error;
    EXPECT_FALSE(ParseRecipes(c.table, error)) << c.table;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.table << " -> " << error;
  }
}

// Order decides between overlapping rules: `burger_spot_lv2` fits both `*_spot_lv*` and `*burger*`
// and takes the spot, which is listed first. `btn_close` likewise has to stand before `btn_*`.
TEST(PictureRecipes, TheFirstMatchingRuleWinsAndPatternsMatchWholeNames) {
  std::string error;
  auto table = ParseRecipes(R"({"rules": [
      {"match": "btn_close", "shape": "circle", "emoji": "x", "colour": "#E53935"},
      {"match": "btn_*", "shape": "button"},
      {"match": "*_spot_lv*", "shape": "spot"},
      {"match": "*burger*", "emoji": "b"}]})", error);
  ASSERT_TRUE(table) << error;
  struct Case {
    const char* name;
    const char* shape;  // empty: the emoji rule, null: no rule
  };
  // A star may match nothing, so plain `burger` fits `*burger*`. `xbtn_ok` fails because `btn_*`
  // is tied to the start of the name, and `lettuce_spot` fails because it lacks the `_lv` part.
  for (const Case& c : {Case{"btn_close", "circle"}, Case{"btn_ok", "button"}, Case{"burger_spot_lv2", "spot"},
                        Case{"order_burger_lv0", ""}, Case{"burger", ""}, Case{"xbtn_ok", nullptr},
                        Case{"lettuce_spot", nullptr}}) {
    const Recipe* r = table->Find(c.name);
    // Null and empty differ here: null expects Find to return no recipe, while an empty text
    // expects a recipe that has an emoji and no shape.
    if (!c.shape) {
      EXPECT_EQ(r, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->shape, c.shape) << c.name;
  }
  // The table gives six hex digits; the missing alpha is filled in as 0xFF, fully opaque.
  EXPECT_EQ(table->Find("btn_close")->colour, (Rgba{0xE5, 0x39, 0x35, 0xFF}));
}

// Writes a small resource and source tree, collects it once, and then checks three results: which
// names were found, which atlas each belongs to, and what size and colour its uses agree on.
TEST_F(PictureToolTest, NamesComeFromLayoutsAtlasListsTablesAndCode) {
  Write("res/UI/Map2/map2.json", R"({"name": "map2", "children": [
      {"name": "Seat", "rect": {"sizeDelta": [200, 280]},
       "components": [{"type": "Image", "color": "#D7B48A", "sprite": "seat1"}]},
      {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Image", "sprite": "map2_wall"}]},
      {"name": "Icon", "components": [{"type": "Image", "sprite": "StoreAtlas/StoreAtlas:shop_gems"}]},
      {"name": "Coin", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "sprite": "icon_coin"}]}]})");
  // A table column's names that no layout sizes take the size of its sized ones.
  Write("res/Configs/CommonConfig/game.json", R"({"rewards": [{"Image": "icon_coin"}, {"Image": "icon_infinity"},
      {"Image": "seat1"}], "shop": [{"Image": "shop_unsized"}]})");
  // A name two layout folders draw goes to the common atlas; one folder's, to that folder's.
  Write("res/UI/Event/EventMain.json", R"({"components": [{"type": "Image", "sprite": "panel_shared"}],
      "children": [{"components": [{"type": "Image", "sprite": "panel_event"}]}]})");
  // This is the second folder to draw `panel_shared`, after UI/Event. `panel_event` stays with one
  // folder and so with that folder's atlas.
  Write("res/UI/Map2/panel.json", R"({"components": [{"type": "Image", "sprite": "panel_shared"}]})");
  // An atlas list names its own sprites, so `shop_energy` is collected although no layout, table
  // or code mentions it.
  Write("res/StoreAtlas/StoreAtlas.json", R"({"sprites": [{"name": "shop_energy", "size": [420, 100]}]})");
  // In tables the column decides whether a text is a sprite name and where it belongs: the
  // entrance background goes to WorldCommon, the coin and the boxes to UICommon, and WorldName is
  // ignored. One cell may hold several names, split at the semicolon. A row with its own Atlas
  // column sends its Image there.
  Write("res/Configs/WorldConfig/world.json", R"({"worlds": [
      {"WorldId": 2, "NewWorldEntranceBg": "new_world_2", "LevelTopCoinImage": "icon_coin_world2",
       "RewardBoxImage": "box_small;box_big,box_big", "WorldName": "not_a_picture"}],
      "rows": [{"Atlas": "UIEvent/UIEvent", "Image": "event_icon"}]})");
  // The call decides the atlas: SetCommonAtlas means UICommon, while SetSprite names its atlas
  // first, and its third argument is a node path. The pattern with `{0}` is filled in for each id
  // in `options.maps`. The remaining texts look similar and must be left out.
  Write("src/level/Thing.cpp", R"(
      AtlasUtils::SetCommonAtlas(image, "icon_goal_coin");
      image->SetSprite("UIReward/UIReward", "reward_chest", "__NodePath");
      Load("Map{0}GameAtlas/Map{0}GameAtlas"); Load("Not/Same");
      Node("icon/icon"); SetText("1/1"); // "Map{id}Atlas/Map{id}Atlas")");
  // Here the names are returned from a switch and never passed to a sprite call in this file, so
  // the collector has to pick up returned literals too.
  Write("src/level/GoalSprites.h", R"(inline const char* Goal(int t) {
      switch (t) { case 1: return "goal_dish"; default: return "goal_coin"; } })");
  // An event's sprite-name function returns its own names, capitals and all;
  // a text key it returns elsewhere is none.
  Write("src/activity/Box.cpp", R"(std::string BoxModel::BoostIconName(int boostType) {
  switch (boostType) {
    case 1: return "Box_game_icon_buff_1";
    default: return {};
  }
}
std::string BoxModel::BoostNameKey(int t) { return "UI_boost_name"; })");
  CollectOptions options;
  options.resources = dir / "res";
  options.source = dir / "src";
  // Map 3 has no layout in this tree, so Map3GameAtlas can only come from the map ids given here.
  options.maps = {2, 3};
  std::string error;
  const NameSet set = CollectNames(options, error);
  // CollectNames returns a set in any case and reports failure through the text, so the text is
  // what has to be checked.
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(set.names.count("Box_game_icon_buff_1"), 1u);
  // Both functions are in the same file and return a plain literal; only the one named for an icon
  // contributes a sprite name.
  EXPECT_EQ(set.names.count("UI_boost_name"), 0u);

  struct Case {
    const char* name;
    const char* atlas;
  };
  // The folder of the layout, UI/Map2, gives `seat1` and `map2_wall` their atlas, and the mention
  // of `seat1` in a table does not move it. `shop_gems` carries its atlas before the colon in the
  // layout itself.
  for (const Case& c : {Case{"seat1", "Map2GameAtlas/Map2GameAtlas"}, Case{"map2_wall", "Map2GameAtlas/Map2GameAtlas"},
                        Case{"shop_gems", "StoreAtlas/StoreAtlas"}, Case{"shop_energy", "StoreAtlas/StoreAtlas"},
                        Case{"new_world_2", "WorldCommon/WorldCommon"}, Case{"icon_coin_world2", "UICommon/UICommon"},
                        Case{"box_small", "UICommon/UICommon"}, Case{"event_icon", "UIEvent/UIEvent"},
                        Case{"icon_goal_coin", "UICommon/UICommon"}, Case{"reward_chest", "UIReward/UIReward"},
                        Case{"goal_dish", "UICommon/UICommon"}, Case{"panel_shared", "UICommon/UICommon"},
                        Case{"panel_event", "UIEvent/UIEvent"}}) {
    auto it = set.names.find(c.name);
    ASSERT_NE(it, set.names.end()) << c.name;
    EXPECT_EQ(it->second.Atlas(), c.atlas) << c.name;
  }
  for (const char* notAName : {"not_a_picture", "__NodePath", "Not/Same"})
    EXPECT_EQ(set.names.count(notAName), 0u) << notAName;
  // The seat's layout size and colour; the stretched wall has no size of its own.
  EXPECT_EQ(set.names.at("seat1").CommonSize(), (std::pair<int, int>{200, 280}));
  // Colours are kept with alpha, so the six digits of the layout gain a final FF.
  EXPECT_EQ(set.names.at("seat1").CommonColour(), "#D7B48AFF");
  EXPECT_EQ(set.names.at("map2_wall").CommonSize(), (std::pair<int, int>{0, 0}));
  // Its column also holds `icon_coin` at 40 by 40 and `seat1` at 200 by 280. The expected size is
  // that of `icon_coin`, which is both the first and the smaller of the two.
  EXPECT_EQ(set.names.at("icon_infinity").CommonSize(), (std::pair<int, int>{40, 40}));
  // The key is Image here too, but in the separate list `shop`, where no name has a size. Sizes
  // are not borrowed across lists, and 0 by 0 stands for unknown.
  EXPECT_EQ(set.names.at("shop_unsized").CommonSize(), (std::pair<int, int>{0, 0}));
  // An atlas counts once it is named by any route: a layout's folder, a list, a table row or a
  // pattern in code.
  for (const char* atlas : {"Map2GameAtlas/Map2GameAtlas", "Map3GameAtlas/Map3GameAtlas", "StoreAtlas/StoreAtlas",
                            "UIEvent/UIEvent", "UICommon/UICommon"})
    EXPECT_EQ(set.atlases.count(atlas), 1u) << atlas;
  // Node paths, texts and placeholders are no atlases.
  for (const char* notAnAtlas : {"Not/Same", "icon/icon", "1/1", "Map{id}Atlas/Map{id}Atlas"})
    EXPECT_EQ(set.atlases.count(notAnAtlas), 0u) << notAnAtlas;
  // Only StoreAtlas has a list file in this tree. Key and value coincide because the file lies in
  // the folder of the same name.
  EXPECT_EQ(set.atlasLists.at("StoreAtlas/StoreAtlas"), "StoreAtlas/StoreAtlas");
}

TEST_F(PictureToolTest, TheCoverageCheckNamesEveryNameWithoutARecipeAndWhereItIsNamed) {
  NameSet set;
  // AddDocument takes the text directly, so nothing is written to disk. The path given with it is
  // what later appears among the sources.
  AddDocument(set, "UI/Common/Window.json", R"({"components": [{"type": "Image", "sprite": "panel_main"}],
      "children": [{"components": [{"type": "Image", "sprite": "icon_mystery"}]}]})");
  AddDocument(set, "UI/Common/Other.json", R"({"components": [{"type": "Image", "sprite": "icon_mystery"}]})");
  std::string error;
  auto recipes = ParseRecipes(R"({"rules": [{"match": "panel_*", "shape": "panel"}]})", error);
  ASSERT_TRUE(recipes) << error;
  // The name is used in two documents but reported once, with both places attached.
  const auto missing = MissingRecipes(set, *recipes);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "icon_mystery");
  // The sources keep the order in which the documents were added; sorted by name, Other would come
  // before Window.
  EXPECT_EQ(missing[0].sources, (std::vector<std::string>{"UI/Common/Window.json", "UI/Common/Other.json"}));
}

TEST_F(PictureToolTest, ANameOnlyASharedStandInTakesFailsTheCheckWithWhereItIsNamed) {
  NameSet set;
  AddDocument(set, "UI/Event/Cell.json", R"({"components": [{"type": "Image", "sprite": "icon"}],
      "children": [{"components": [{"type": "Image", "sprite": "event_gift_box"}]},
                   {"components": [{"type": "Image", "sprite": "event_gem"}]}]})");
  std::string error;
  // `event_gem` has a recipe of its own, while the other two names are reached only through rules
  // marked as shared.
  auto recipes = ParseRecipes(R"({"rules": [
      {"match": "event_gem", "emoji": "g"},
      {"match": "icon", "emoji": "p", "shared": true},
      {"match": "*gift*", "emoji": "p", "shared": true}]})", error);
  ASSERT_TRUE(recipes) << error;
  // A shared rule still counts as a recipe, so this check stays quiet and only SharedStandIns
  // reports such names.
  EXPECT_TRUE(MissingRecipes(set, *recipes).empty());
  const auto standIns = SharedStandIns(set, *recipes);
  ASSERT_EQ(standIns.size(), 2u);
  // Here the results are ordered by name: the document names `icon` first, yet it comes second.
  EXPECT_EQ(standIns[0].name, "event_gift_box");
  EXPECT_EQ(standIns[1].name, "icon");
  EXPECT_EQ(standIns[1].sources, (std::vector<std::string>{"UI/Event/Cell.json"}));
}

TEST_F(PictureToolTest, AtlasesArePaintedForTheEngineWithEveryNameInTheIndex) {
  NameSet set;
  // `icon_burger` is drawn at 64, 64 and 40 px, which sets its common size apart from its smallest
  // one. Only `btn_close` has a colour in the layout, and its recipe has none, so the paint has to
  // come from there.
  AddDocument(set, "UI/Map1/map1.json", R"({"children": [
      {"rect": {"sizeDelta": [300, 100]}, "components": [{"type": "Image", "sprite": "btn_green"}]},
      {"rect": {"sizeDelta": [64, 64]}, "components": [{"type": "Image", "sprite": "icon_burger"}]},
      {"rect": {"sizeDelta": [64, 64]}, "components": [{"type": "Image", "sprite": "icon_burger"}]},
      {"rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "sprite": "icon_burger"}]},
      {"rect": {"sizeDelta": [80, 80]}, "components": [{"type": "Image", "color": "#E53935", "sprite": "btn_close"}]},
      {"rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image", "sprite": "icon_chef"}]}]})");
  set.atlases.insert("Map1Atlas/Map1Atlas");  // named, with no sprite of its own
  std::string error;
  // `btn_close` precedes `btn_*` because the first match wins; otherwise it would become a plain
  // button. The chef is several code points joined into one picture, so the painter cannot work
  // character by character.
  auto recipes = ParseRecipes(R"({"rules": [
      {"match": "btn_close", "shape": "circle", "emoji": "✖️"},
      {"match": "btn_*", "shape": "button"},
      {"match": "icon_chef", "emoji": "👨‍🍳", "native": [24, 24]},
      {"match": "*burger*", "emoji": "🍔"}]})", error);
  ASSERT_TRUE(recipes) << error;
  // With no flags SDL starts none of its subsystems, so this needs no display.
  ASSERT_EQ(SDL_Init(0), 0);
  EmojiPainter emoji(kFont);
  ASSERT_TRUE(emoji.Ok()) << emoji.Error() << " (scripts/setup.sh installs the font)";
  WriteStats stats;
  ASSERT_TRUE(WriteAtlases(set, *recipes, emoji, dir / "out", stats, error)) << error;
  // Six nodes use four different names, and each name is painted once.
  EXPECT_EQ(stats.sprites, 4);

  // The index leads from a sprite name to its atlas, which for these names follows from the folder
  // UI/Map1.
  const auto index = nlohmann::json::parse(ReadAll(dir / "out/SpriteAtlas/SpriteIndex.json"));
  for (const char* name : {"btn_green", "icon_burger", "btn_close"})
    EXPECT_EQ(index["sprites"][name], "Map1GameAtlas/Map1GameAtlas") << name;
  EXPECT_TRUE(fs::exists(dir / "out/Map1Atlas/Map1Atlas.json")) << "a named atlas is written even when empty";
  // The list is written in two places, and the two copies have to stay identical byte for byte.
  EXPECT_EQ(ReadAll(dir / "out/Map1GameAtlas/Map1GameAtlas.json"),
            ReadAll(dir / "out/SpriteAtlas/Map1GameAtlas/Map1GameAtlas.json"));

  // Read back as the engine reads it.
  const auto doc = nlohmann::json::parse(ReadAll(dir / "out/SpriteAtlas/Map1GameAtlas/Map1GameAtlas.json"));
  // The page paths inside the list are relative to the output folder, not to the list's own
  // folder.
  const std::string page = ReadAll(dir / "out" / doc["images"][0].get<std::string>());
  auto texture = engine::Texture::FromBytes({reinterpret_cast<const std::uint8_t*>(page.data()), page.size()}, "page");
  ASSERT_FALSE(texture->IsPlaceholder());
  std::map<std::string, nlohmann::json> sprites;
  for (const auto& s : doc["sprites"]) sprites[s["name"]] = s;
  // A rect is x, y, width, height. One of [2, 2, 64, 64] would give the pixel (34, 34). The right
  // and bottom edges are checked against the page on the way, and the result points to the pixel's
  // red, green, blue and alpha bytes.
  auto centre = [&](const std::string& name) {
    const auto& r = sprites.at(name)["rect"];
    const int x = r[0].get<int>() + r[2].get<int>() / 2, y = r[1].get<int>() + r[3].get<int>() / 2;
    EXPECT_LE(r[0].get<int>() + r[2].get<int>(), texture->Width()) << name;
    EXPECT_LE(r[1].get<int>() + r[3].get<int>(), texture->Height()) << name;
    return texture->Pixels().At(x, y);
  };
  // The button: greys to be tinted, its layout size kept, a slicing border.
  const std::uint8_t* button = centre("btn_green");
  // Equal channels mean grey, so the tint of the node alone decides the colour; a value above 150
  // keeps that grey light.
  EXPECT_EQ(button[0], button[1]);
  EXPECT_EQ(button[1], button[2]);
  EXPECT_GT(button[0], 150);
  EXPECT_EQ(sprites["btn_green"]["size"], nlohmann::json::parse("[300, 100]"));
  // The key is left out for a tinted sprite and not written as false, so the test asks whether it
  // is present.
  EXPECT_FALSE(sprites["btn_green"].contains("ownColours"));
  EXPECT_TRUE(sprites["btn_green"].contains("border"));
  // The emoji: in colour, kept as drawn.
  const std::uint8_t* burger = centre("icon_burger");
  EXPECT_EQ(burger[3], 255);
  // One differing pair of channels is enough, since grey needs all three to be equal.
  EXPECT_TRUE(burger[0] != burger[1] || burger[1] != burger[2]) << "a burger is not grey";
  EXPECT_EQ(sprites["icon_burger"]["ownColours"], true);
  // Drawn at 64 and at 40: painted for the common size, declaring the
  // smallest, so a node sized to it fits the smallest slot.
  EXPECT_EQ(sprites["icon_burger"]["size"], nlohmann::json::parse("[40, 40]"));
  // Two of the three nodes use 64 px, so that is the painted width, while the size declared above
  // is 40.
  EXPECT_EQ(sprites["icon_burger"]["rect"][2], 64);
  // A recipe's native size is what a node sized to the picture takes, whatever
  // size the layouts draw it at.
  EXPECT_EQ(sprites["icon_chef"]["size"], nlohmann::json::parse("[24, 24]"));
  // The close button: its circle in the layout's red under the cross.
  const auto& r = sprites["btn_close"]["rect"];
  // Takes a point in the middle of the width and 6 px below the top, on the circle and above the
  // cross. The layout's #E53935 is 229, 57, 53, so the limits of 150 and 120 leave room for
  // shading.
  const std::uint8_t* edge = texture->Pixels().At(r[0].get<int>() + r[2].get<int>() / 2, r[1].get<int>() + 6);
  EXPECT_GT(edge[0], 150);
  EXPECT_LT(edge[1], 120);
  // The red is already painted into the picture, so the sprite is marked like an emoji and not
  // left as grey to tint.
  EXPECT_EQ(sprites["btn_close"]["ownColours"], true);
}

// A window loads each page one of its sprites is on: two windows' sprites,
// whose names interleave, each fill the fewest pages, and every page is no
// larger than 1024 px and exactly as large as what it holds.
TEST_F(PictureToolTest, TheSpritesOfOneWindowShareFewPagesSizedToWhatTheyHold) {
  NameSet set;
  // `second` is a copy of the opening text only, taken before any entry is added; both lists are
  // closed later, when they are handed to AddDocument.
  std::string first = R"({"children": [)", second = first;
  for (int i = 1; i <= 24; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "btn_%02d", i);
    // Odd numbers go to the first window and even ones to the second, twelve each, so packing in
    // plain name order would spread both windows over every page.
    std::string& doc = i % 2 ? first : second;
    // The text ends in a brace only when an entry has been added, so the first entry gets no comma
    // before it.
    if (doc.back() == '}') doc += ",";
    doc += R"({"rect": {"sizeDelta": [256, 256]}, "components": [{"type": "Image", "sprite": ")" + std::string(name) +
           R"("}]})";
  }
  AddDocument(set, "UI/Common/First.json", first + "]}");
  AddDocument(set, "UI/Common/Second.json", second + "]}");
  std::string error;
  auto recipes = ParseRecipes(R"({"rules": [{"match": "btn_*", "shape": "button"}]})", error);
  ASSERT_TRUE(recipes) << error;
  ASSERT_EQ(SDL_Init(0), 0);
  EmojiPainter emoji(kFont);
  ASSERT_TRUE(emoji.Ok()) << emoji.Error();
  WriteStats stats;
  ASSERT_TRUE(WriteAtlases(set, *recipes, emoji, dir / "out", stats, error)) << error;
  const auto index = nlohmann::json::parse(ReadAll(dir / "out/SpriteAtlas/SpriteIndex.json"));
  const std::string atlas = index["sprites"]["btn_01"];
  // The index value already has the form folder/name, so adding the extension gives the path of
  // the list.
  const auto doc = nlohmann::json::parse(ReadAll(dir / "out/SpriteAtlas" / (atlas + ".json")));
  // 256 px sprites with their padding: nine to a page of 1024.
  ASSERT_EQ(doc["images"].size(), 3u);
  // Collects the rightmost and lowest edge used on each page. The assertion above fixes the number
  // of pages at three, which these three slots depend on.
  std::vector<std::pair<int, int>> extent(3, {0, 0});
  std::set<int> pagesOf[2];
  for (const auto& s : doc["sprites"]) {
    // A sprite without a page entry is on page 0.
    const int page = s.value("page", 0);
    const auto& r = s["rect"];
    // The 2 px added are the padding right of and below the sprite, which belong to the page as
    // well.
    extent[page].first = std::max(extent[page].first, r[0].get<int>() + r[2].get<int>() + 2);
    extent[page].second = std::max(extent[page].second, r[1].get<int>() + r[3].get<int>() + 2);
    // `btn_07` gives "07", then 7, then 1, so slot 1 collects the first window's pages and slot 0
    // the second's. stoi reads decimal by default, so "08" and "09" work too.
    pagesOf[std::stoi(s["name"].get<std::string>().substr(4)) % 2].insert(page);
  }
  // Nine sprites fit a page, so twelve need at least two. Two windows with two pages each on three
  // pages in all means that they share one.
  EXPECT_EQ(pagesOf[0].size(), 2u) << "twelve sprites of one window on two pages";
  EXPECT_EQ(pagesOf[1].size(), 2u);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string png = ReadAll(dir / "out" / doc["images"][i].get<std::string>());
    // Takes the size from the written PNG, so the comparison is between the real file and the
    // rects in the list.
    const auto size = engine::PngSize({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    ASSERT_TRUE(size) << i;
    EXPECT_LE(size->first, 1024);
    EXPECT_LE(size->second, 1024);
    EXPECT_EQ(*size, extent[i]) << "page " << i << " is as large as what it holds";
  }
}

// The winter scene behind a building map covers its whole node (a hole would
// show the node's flat colour again): opaque everywhere, a coloured sky at the
// top, snow at the bottom, never plain grey.
TEST(PictureShapes, TheSnowFieldCoversItsNodeWithSkyAboveSnow) {
  std::string error;
  auto recipes = ParseRecipes(R"({"rules": [{"match": "x_scene_bg", "shape": "snowfield", "colour": "#3F74B8"}]})", error);
  ASSERT_TRUE(recipes) << error;
  // All three are 9 by 16 in proportion. The smallest leaves very few pixels for each part, where
  // a gap from rounding would show first.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{540, 960}, {144, 256}, {9, 16}}) {
    const Picture pic = PaintShape("snowfield", "", w, h, recipes->rules[0].colour);
    // Counts every pixel that is not fully opaque, so a single hole or soft edge fails.
    int transparent = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) transparent += pic.At(x, y)[3] != 255;
    EXPECT_EQ(transparent, 0) << w << "x" << h;
    // The top row on average (a flake may sit on any one pixel of it).
    double red = 0, blue = 0;
    for (int x = 0; x < w; ++x) {
      red += pic.At(x, 0)[0];
      blue += pic.At(x, 0)[2];
    }
    // The given colour has red 63 and blue 184, a difference of 121. In a row of that colour 9 px
    // wide, one white flake lowers the average difference to about 108, still well over 60.
    EXPECT_GT(blue / w, red / w + 60) << "the sky is blue at " << w << "x" << h;
    // The middle of the last row; all three channels must be high, so a bright but tinted colour
    // does not pass as snow.
    const std::uint8_t* bottom = pic.At(w / 2, h - 1);
    for (int c = 0; c < 3; ++c) EXPECT_GT(bottom[c], 200) << "the snow is white at " << w << "x" << h;
  }
}

TEST_F(PictureToolTest, AnEmojiTheFontCannotDrawFailsThePainting) {
  NameSet set;
  AddDocument(set, "UI/Common/W.json", R"({"components": [{"type": "Image", "sprite": "icon_odd"}]})");
  std::string error;
  // The table itself loads, because parsing does not ask the font; the failure comes only when the
  // emoji is painted.
  auto recipes = ParseRecipes(R"({"rules": [{"match": "icon_odd", "emoji": "q"}]})", error);
  ASSERT_TRUE(recipes) << error;
  ASSERT_EQ(SDL_Init(0), 0);
  EmojiPainter emoji(kFont);
  ASSERT_TRUE(emoji.Ok()) << emoji.Error();
  WriteStats stats;
  EXPECT_FALSE(WriteAtlases(set, *recipes, emoji, dir / "out", stats, error));
  // The message has to name the sprite, so that its rule can be found in the table.
  EXPECT_NE(error.find("icon_odd"), std::string::npos) << error;
}

}  // namespace

}  // namespace picture_tool_test
