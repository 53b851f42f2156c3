#pragma once
// Turns the named sprites and their recipes into atlases below an output
// folder (the pictures root the game searches):
//   SpriteAtlas/<atlas>.json    each atlas, as the atlas folder holds it
//   <atlas>.json                the same atlas at the path the code names it by
//   SpriteAtlas/<atlas>_<n>.png its pages
//   <list path>.json            an atlas list of the resources, now with pictures
//   SpriteAtlas/SpriteIndex.json  every sprite name -> the atlas that draws it
#include <filesystem>
#include <string>
#include <vector>

#include "picture_tool/Names.h"
#include "picture_tool/Painter.h"
#include "picture_tool/Recipes.h"

namespace PictureTool {

struct Missing {
  std::string name;
  std::vector<std::string> sources;
};

// The names without a recipe, in name order.
std::vector<Missing> MissingRecipes(const NameSet& names, const RecipeTable& recipes);
// The names whose recipe is a shared stand-in (Recipe::shared), in name order.
std::vector<Missing> SharedStandIns(const NameSet& names, const RecipeTable& recipes);

// The atlas each name is drawn in: its recipe's, else NameUse::Atlas.
std::string AtlasOf(const std::string& name, const NameUse& use, const Recipe& recipe);

struct WriteStats {
  int atlases = 0;
  int sprites = 0;
  int pages = 0;
};

// Paints and writes everything; false (and why) on the first failure. A
// recipe's emoji the font does not draw is a failure too.
bool WriteAtlases(const NameSet& names, const RecipeTable& recipes, EmojiPainter& emoji,
                  const std::filesystem::path& out, WriteStats& stats, std::string& error);

// Writes a picture as PNG.
bool SavePng(const Picture& picture, const std::filesystem::path& path, std::string& error);

}  // namespace PictureTool
