// Shipped layouts whose parts drew as flat boxes or ran into each other: the
// rogue-like stage track's state pictures name painted sprites, and the rows
// of every rush's scratch-card legend keep their stars clear of the next
// row's symbol.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "picture_tool/Recipes.h"

namespace shipped_layout_pictures_test {

namespace {

namespace fs = std::filesystem;

// Loads layout JSON files from the resources folder, walks them by child name and compares what
// the nodes say with the recipe list or with each other. The first two tests take a node's sprite
// name and look up the recipe that draws it; the last one adds up rectangle offsets to get
// vertical spans. Parsing runs with exceptions off, so a file that is absent or malformed comes
// back as a discarded value, which each test asserts against before it walks the tree. Node
// pointers point into the parsed document, so the layout has to outlive them.
nlohmann::json ReadLayout(const std::string& rel) {
  std::ifstream in(fs::path(build_paths::ResourcesDir()) / rel, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// Goes down one level per slash-separated segment and gives null as soon as a segment has no
// match, so a caller can tell a renamed node from a wrong sprite. An empty path returns `node`
// itself.
const nlohmann::json* Child(const nlohmann::json& node, const std::string& path) {
  const nlohmann::json* at = &node;
  std::stringstream parts(path);
  std::string name;
  while (std::getline(parts, name, '/')) {
    const nlohmann::json* next = nullptr;
    // The loop does not stop at the first hit, so among siblings with the same name the last one
    // is taken.
    for (const auto& c : (*at)["children"])
      if (c.value("name", "") == name) next = &c;
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

// The first Image component decides. An Image without a sprite and a node without an Image both
// give an empty string, so one emptiness check in the caller covers both.
std::string SpriteOf(const nlohmann::json& node) {
  for (const auto& c : node["components"])
    if (c.value("type", "") == "Image") return c.value("sprite", "");
  return {};
}

// Any recipe that `Find` returns for the sprite is enough here, even one with a wider match; the
// test for fixed event pictures below is stricter.
TEST(ShippedLayoutPictures, TheStageTracksStatePicturesAreSpritesWithRecipes) {
  std::string error;
  const auto recipes = PictureTool::LoadRecipes(std::string(build_paths::ResourcesDir()) + "/art/recipes.json", error);
  // The list is dereferenced for every case, so a failed load has to end the test here, with the
  // loader's own message.
  ASSERT_TRUE(recipes) << error;
  struct Case {
    const char* layout;
    const char* path;
  };
  const Case cases[] = {
      {"RogueLikeStageRewardCell", "GoldPassGroup/__GoldLockGruop/__LockImage"},
      {"RogueLikeStageRewardCell", "GoldPassGroup/StateGroup/__ClaimedState"},
      {"RogueLikeStageRewardCell", "FreePassGroup/StateGroup/__ClaimedState"},
      {"RogueLikeStageRewardCell", "MiddleGroup/__NoClaimImage"},
      {"RogueLikeStageRewardCell", "MiddleGroup/__ReceivedGetImage"},
      {"RogueLikeMainUIFixedRewardMiddleCell", "Root/MiddleGroup/__NoClaimImage"},
      {"RogueLikeMainUIFixedRewardMiddleCell", "Root/MiddleGroup/__ReceivedGetImage"},
      {"RogueLikeMainUIFixedRewardMiddleCell", "Root/GoldPassGroup/StateGroup/__LockedState"},
      {"RogueLikeMainUIFixedRewardMiddleCell", "Root/GoldPassGroup/StateGroup/__AvailableState"},
      {"RogueLikeMainUIFixedRewardMiddleCell", "Root/GoldPassGroup/StateGroup/__ClaimedState"},
      {"RogueLikeMainUIFixedRewardMiddleCell", "Root/GoldPassGroup/PropsGroup1/GoldenPropIconImage"},
      {"RogueLikeMainUIRearCell", "BoxRewardGroup/RewardButton/RewardBox"},
      {"RogueLikeMainUIRearCell", "__GoldLockGruop/__LockImage"},
      // The window carries its own copy of the rear cell.
      {"RogueLikeStageReward", "ROOT/GameObject/RogueLikeMainUIRearCell/BoxRewardGroup/RewardButton/RewardBox"},
      {"RogueLikeStageReward", "ROOT/GameObject/RogueLikeMainUIRearCell/__GoldLockGruop/__LockImage"},
      {"RogueLikeStageRewardDiamondKeyBoard", "IconImage"},
      {"RogueLikeStageRewardDiamondKeyBoard", "__LockMaskGroup/__LockImage"},
  };
  for (const Case& c : cases) {
    // Names the case in each failure message. An ASSERT that fails inside the loop leaves the
    // whole test, so the cases after it are not checked in that run, while a failed EXPECT lets
    // the loop go on.
    SCOPED_TRACE(std::string(c.layout) + " " + c.path);
    // The table holds bare file names: "RogueLikeMainUIRearCell" becomes
    // "UI/RogueLike/RogueLikeMainUIRearCell.json".
    const nlohmann::json layout = ReadLayout(std::string("UI/RogueLike/") + c.layout + ".json");
    ASSERT_FALSE(layout.is_discarded());
    const nlohmann::json* node = Child(layout, c.path);
    ASSERT_NE(node, nullptr);
    const std::string sprite = SpriteOf(*node);
    ASSERT_FALSE(sprite.empty()) << "an image without a sprite draws its colour as a square";
    EXPECT_NE(recipes->Find(sprite), nullptr) << sprite << " has no recipe";
  }
}

// Pictures an event window shows as they are (no code fills them) name their
// own sprite: not the empty reward slot's "?", not a plain button or square.
TEST(ShippedLayoutPictures, FixedEventPicturesNameTheirOwnSprite) {
  std::string error;
  const auto recipes = PictureTool::LoadRecipes(std::string(build_paths::ResourcesDir()) + "/art/recipes.json", error);
  ASSERT_TRUE(recipes) << error;
  struct Case {
    const char* layout;
    const char* path;
    const char* sprite;
  };
  const Case cases[] = {
      // The rogue-like map's start node.
      {"RogueLike/RogueLikeWorld1Part_first", "restaurant5", "RogueLike_map_start"},
      {"RogueLike/RogueLikeMainUI", "StageRewardButtonGroup/StageRewardButton", "RogueLike_stage_reward_button"},
      {"RogueLike/RogueLikeMainUI", "ReturnButtonGroup/ReturnButton", "RogueLike_return_button"},
      // The candy harvest's stage boxes hold rewards, not the candy they cost.
      {"HalloweenCandy/HalloweenCandyCollectMain",
       "HalloweenCandyCollectMain/Background/LeftGroup/Stage1/StageBackgroundUp/Box", "halloween_candy_box"},
      // The Thanksgiving leaf counters and the quit warning's leaves at stake.
      {"Thanksgiving/ThanksgivingMainUI", "Mapleleaves/Icon", "thanksgiving_leaf"},
      {"Thanksgiving/ThanksgivingMainUI_FlipCard", "Mapleleaves/Icon", "thanksgiving_leaf"},
      {"Thanksgiving/ThanksgivingPuzzleBuy", "__Mapleleaves/Icon", "thanksgiving_leaf"},
      {"Thanksgiving/ThanksgivingDiscontinueWarning", "__ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage",
       "thanksgiving_leaf"},
      // The weekly diamonds' page arrows.
      {"WeeklyDiamonds/WeeklyDiamondsUI", "ROOT/ShowGroup/LeftButton", "weeklydiamonds_switch_left"},
      {"WeeklyDiamonds/WeeklyDiamondsUI", "ROOT/ShowGroup/RightButton", "weeklydiamonds_switch_right"},
      // The smiles a collect-challenge level counts, and the express race's head reward.
      {"CollectChallenge/CollectChallengeGameUI", "CollectChallengeGameUI/Icon", "collectchallenge_smile"},
      {"CollectChallenge/CollectChallengeLevelShow", "Icon", "collectchallenge_smile"},
      {"Activities/ExpressCompete/ExpressCompeteTipsCell", "__HeadGroup/__IconImage", "expresscompete_head_reward"},
      // A rival whose head picture is not loaded keeps the default head.
      {"CollectChallenge/CollectChallengeLeaderboardOtherItem", "ItemBg/PlayerInformationGroup/PlayerImage",
       "background_head"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.path);
    // Here the table's layout carries its folder: "Thanksgiving/ThanksgivingMainUI" becomes
    // "UI/Thanksgiving/ThanksgivingMainUI.json".
    const nlohmann::json layout = ReadLayout(std::string("UI/") + c.layout + ".json");
    ASSERT_FALSE(layout.is_discarded());
    const nlohmann::json* node = Child(layout, c.path);
    ASSERT_NE(node, nullptr);
    // A node without an Image gives an empty name and fails here too.
    EXPECT_EQ(SpriteOf(*node), c.sprite);
    // Looks up the expected name, not the one read from the layout, so the recipe is still checked
    // when the layout names another sprite.
    const PictureTool::Recipe* recipe = recipes->Find(c.sprite);
    ASSERT_NE(recipe, nullptr) << c.sprite << " has no recipe";
    // `Find` can answer with a rule that covers more than one name. Equality with the sprite's
    // name proves that the recipe was written for this picture alone.
    EXPECT_EQ(recipe->match, c.sprite) << c.sprite << " is drawn by the wider rule " << recipe->match;
    EXPECT_FALSE(recipe->shared);
  }
}

// Vertical span of a centre-anchored node inside its ancestor `from`.
struct Span {
  // Y grows upwards, so `top` is the larger number.
  float bottom, top;
};
// Adds the vertical offsets of the nodes below `from` and lays the last node's height around the
// sum. Offsets of 100, -20 and 0 with a height of 40 give a centre of 80 and a span from 60 to
// 100. The offset of `from` is left out, so two spans compare only when both start from the same
// node. Pivot and scale are not read.
std::optional<Span> SpanIn(const nlohmann::json& from, const std::string& path) {
  const nlohmann::json* at = &from;
  float y = 0;
  std::stringstream parts(path);
  std::string name;
  while (std::getline(parts, name, '/')) {
    at = Child(*at, name);
    if (!at) return std::nullopt;
    const auto& rect = (*at)["rect"];
    // An offset counts from the parent's centre only when both vertical anchors are 0.5, which is
    // also what absent anchors are taken as. With other anchors the parent's height would be
    // needed, so there is no answer. Horizontal anchors don't matter here.
    if (rect.value("anchorMin", std::vector<float>{0.5f, 0.5f})[1] != 0.5f ||
        rect.value("anchorMax", std::vector<float>{0.5f, 0.5f})[1] != 0.5f)
      return std::nullopt;
    y += rect.value("anchoredPosition", std::vector<float>{0, 0})[1];
  }
  // Only the last node's height counts; the nodes on the way give their offsets alone.
  const float h = (*at)["rect"].value("sizeDelta", std::vector<float>{0, 0})[1];
  return Span{y - h / 2, y + h / 2};
}

// Covers three folders with two windows each. Going down the legend, each row's symbol has to lie
// above its own stars, and the next symbol below those stars.
TEST(ShippedLayoutPictures, EachLegendRowsStarsStayClearOfItsSymbolAndTheNextRow) {
  const char* folders[] = {"Activities/ColorRush", "DessertRush", "HamburgerRush"};
  struct Kind {
    const char* window;
    const char* row;
    int rows;
  };
  // The number is the count of legend rows in that window. Row names count from 1, so the first
  // window is read from "ExplainScratchCardNormalCell1" to "ExplainScratchCardNormalCell5".
  const Kind kinds[] = {{"Normal", "ExplainScratchCardNormalCell", 5}, {"Pay", "ExplainScratchCardPayCell", 4}};
  for (const char* folder : folders)
    for (const Kind& kind : kinds) {
      const std::string file = std::string("UI/") + folder + "/LevelRushScratchCard" + kind.window + "Main.json";
      SCOPED_TRACE(file);
      const nlohmann::json layout = ReadLayout(file);
      ASSERT_FALSE(layout.is_discarded());
      const nlohmann::json* group = Child(layout, "Root/UI/IllustrateGroup/ExplainGroup");
      ASSERT_NE(group, nullptr);
      // Empty at the start of each layout, so the first row is not compared with a row above it or
      // with the last row of another file.
      std::optional<Span> previousStars;
      for (int i = 1; i <= kind.rows; ++i) {
        const std::string row = kind.row + std::to_string(i);
        const auto symbol = SpanIn(*group, row + "/TargetGroup/TargetBG/__TragetIconImage");
        const auto stars = SpanIn(*group, row + "/TargetGroup/StarGroup/__Star1/__StarIconImage");
        ASSERT_TRUE(symbol && stars) << row << ": a part is missing or not centre-anchored";
        EXPECT_LT(stars->top, symbol->bottom) << row << ": the stars cover its own symbol";
        if (previousStars) {
          // Asks for a gap of at least 8 units: with the upper stars ending at -50, a symbol top
          // of -58 passes and -57 fails.
          EXPECT_LE(symbol->top + 8, previousStars->bottom) << row << ": the symbol touches the row above's stars";
        }
        // Stored only after the comparison, otherwise a row would be measured against its own
        // stars.
        previousStars = stars;
      }
    }
}

}  // namespace

}  // namespace shipped_layout_pictures_test
