// picture_tool --resources DIR --recipes FILE [--source DIR] --check
// picture_tool --resources DIR --recipes FILE [--source DIR] --out DIR [--font FILE]
// The first form is the coverage check: every sprite name the resources and
// the code name must have a recipe of its own; it prints each one that has
// none, or only a shared stand-in's (the plain gift), and fails. The second
// form runs the same check and then paints every atlas into DIR (see
// AtlasWriter.h), which it replaces.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "picture_tool/AtlasWriter.h"
#include "picture_tool/Names.h"
#include "picture_tool/Recipes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: picture_tool --resources DIR --recipes FILE [--source DIR] --check\n"
    "       picture_tool --resources DIR --recipes FILE [--source DIR] --out DIR [--font FILE]\n";
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace

int main(int argc, char** argv) {
  std::string resources, recipesPath, source, out, font = kDefaultFont;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "picture_tool: " << arg << " needs a value\n" << kUsage;
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--resources") resources = value;
    else if (arg == "--recipes") recipesPath = value;
    else if (arg == "--source") source = value;
    else if (arg == "--out") out = value;
    else if (arg == "--font") font = value;
    else {
      std::cerr << "picture_tool: unknown argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (resources.empty() || recipesPath.empty() || check == !out.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  auto recipes = PictureTool::LoadRecipes(recipesPath, error);
  if (!recipes) {
    std::cerr << "picture_tool: " << error << "\n";
    return 1;
  }
  PictureTool::CollectOptions options;
  options.resources = resources;
  options.source = source;
  options.maps = recipes->maps;
  options.skip = fs::path(recipesPath).parent_path();
  const PictureTool::NameSet names = PictureTool::CollectNames(options, error);
  if (!error.empty()) {
    std::cerr << "picture_tool: " << error << "\n";
    return 1;
  }
  const auto missing = PictureTool::MissingRecipes(names, *recipes);
  for (const auto& m : missing) {
    std::cerr << "picture_tool: no recipe for sprite \"" << m.name << "\" (named by";
    for (const auto& s : m.sources) std::cerr << " " << s;
    std::cerr << ")\n";
  }
  const auto standIns = PictureTool::SharedStandIns(names, *recipes);
  for (const auto& m : standIns) {
    std::cerr << "picture_tool: sprite \"" << m.name << "\" falls back to the shared \"" << recipes->Find(m.name)->match
              << "\" picture (named by";
    for (const auto& s : m.sources) std::cerr << " " << s;
    std::cerr << "); give it a picture of what it stands for\n";
  }
  if (!missing.empty() || !standIns.empty()) {
    if (!missing.empty())
      std::cerr << "picture_tool: " << missing.size() << " sprite names without a recipe in " << recipesPath << "\n";
    if (!standIns.empty())
      std::cerr << "picture_tool: " << standIns.size() << " sprite names with only a shared picture in " << recipesPath
                << "\n";
    return 1;
  }
  if (check) {
    std::cout << "picture_tool: all " << names.names.size() << " sprite names have a recipe\n";
    return 0;
  }

  // The output folder is ours alone: refuse one that holds files and not our
  // index (empty folders, such as the build makes for its outputs, are fine).
  std::error_code ec;
  bool holdsFiles = false;
  if (fs::is_directory(out, ec))
    for (auto it = fs::recursive_directory_iterator(out, ec); !ec && it != fs::end(it); it.increment(ec))
      holdsFiles |= it->is_regular_file();
  if (holdsFiles && !fs::exists(fs::path(out) / "SpriteAtlas/SpriteIndex.json", ec)) {
    std::cerr << "picture_tool: " << out << " is not empty and holds no pictures of this tool; not replacing it\n";
    return 1;
  }
  fs::remove_all(out, ec);
  if (SDL_Init(0) != 0) {
    std::cerr << "picture_tool: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  int rc = 0;
  {
    PictureTool::EmojiPainter emoji(font);
    if (!emoji.Ok()) {
      std::cerr << "picture_tool: " << emoji.Error() << " (install fonts-noto-color-emoji)\n";
      rc = 1;
    } else {
      PictureTool::WriteStats stats;
      if (!PictureTool::WriteAtlases(names, *recipes, emoji, out, stats, error)) {
        std::cerr << "picture_tool: " << error << "\n";
        fs::remove_all(out, ec);  // no half-written pictures
        rc = 1;
      } else {
        std::cout << "picture_tool: " << stats.sprites << " sprites in " << stats.atlases << " atlases (" << stats.pages
                  << " pages), " << out << "\n";
      }
    }
  }
  SDL_Quit();
  return rc;
}
