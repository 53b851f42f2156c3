#include "picture_tool/AtlasWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace PictureTool {

namespace fs = std::filesystem;

namespace {

// A window loads every page one of its sprites is on: small pages, each
// holding the sprites of few windows, keep what a run holds near what it shows.
constexpr int kPageSize = 1024;
constexpr int kPadding = 2;
constexpr int kShapeCap = 256;  // longest side of a shape's picture
constexpr int kEmojiCap = 128;  // the emoji font's bitmaps are 109 px
constexpr int kSceneCap = 960;  // a scene behind a whole window, large enough not to show its pixels
constexpr int kUnknownSize = 128;

struct Planned {
  std::string name;
  const Recipe* recipe = nullptr;
  int layoutW = kUnknownSize, layoutH = kUnknownSize;  // the size the layouts draw it at
  int nativeW = kUnknownSize, nativeH = kUnknownSize;  // the size it declares (a window sizing a node to it)
  int w = 0, h = 0;                                    // its picture's pixels
  std::optional<Rgba> bake;                            // the colour a shape is drawn in, if not tinted
  bool ownColours = false;
  float border = 0;  // in layout units
  Picture picture;
  std::string group;  // the first place that names it: sprites of one window share pages
  int page = 0, x = 0, y = 0;
};

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool Paint(Planned& p, EmojiPainter& emoji, std::string& error) {
  const Recipe& r = *p.recipe;
  if (!r.shape.empty()) {
    p.picture = PaintShape(r.shape, r.detail, p.w, p.h, p.bake);
    if (!r.emoji.empty()) {
      auto e = emoji.Paint(r.emoji, p.w, p.h, r.emojiScale);
      if (!e) {
        error = "the emoji font draws nothing for \"" + r.emoji + "\" (sprite " + p.name + ")";
        return false;
      }
      p.picture.Over(*e, 0, 0);
    }
    return true;
  }
  auto e = emoji.Paint(r.emoji, p.w, p.h, r.emojiScale);
  if (!e) {
    error = "the emoji font draws nothing for \"" + r.emoji + "\" (sprite " + p.name + ")";
    return false;
  }
  p.picture = std::move(*e);
  return true;
}

}  // namespace

std::vector<Missing> MissingRecipes(const NameSet& names, const RecipeTable& recipes) {
  std::vector<Missing> out;
  for (const auto& [name, use] : names.names)
    if (!recipes.Find(name)) out.push_back({name, use.sources});
  return out;
}

std::vector<Missing> SharedStandIns(const NameSet& names, const RecipeTable& recipes) {
  std::vector<Missing> out;
  for (const auto& [name, use] : names.names)
    if (const Recipe* r = recipes.Find(name); r && r->shared) out.push_back({name, use.sources});
  return out;
}

std::string AtlasOf(const std::string&, const NameUse& use, const Recipe& recipe) {
  return recipe.atlas.empty() ? use.Atlas() : recipe.atlas;
}

bool SavePng(const Picture& picture, const fs::path& path, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                      picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) error = "cannot write " + path.string() + ": " + IMG_GetError();
  return ok;
}

bool WriteAtlases(const NameSet& names, const RecipeTable& recipes, EmojiPainter& emoji, const fs::path& out,
                  WriteStats& stats, std::string& error) {
  // Every atlas named anywhere is written, those without sprites as empty lists.
  std::map<std::string, std::vector<Planned>> atlases;
  for (const std::string& a : names.atlases) atlases[a];
  for (const std::string& a : recipes.atlases) atlases[a];
  nlohmann::json index = nlohmann::json::object();
  for (const auto& [name, use] : names.names) {
    const Recipe* recipe = recipes.Find(name);
    if (!recipe) {
      error = "sprite " + name + " has no recipe";
      return false;
    }
    Planned p;
    p.name = name;
    p.recipe = recipe;
    if (!use.sources.empty()) p.group = use.sources.front();
    if (auto size = use.CommonSize(); size.first > 0) {
      p.layoutW = size.first;
      p.layoutH = size.second;
    }
    p.nativeW = p.layoutW;
    p.nativeH = p.layoutH;
    // A picture drawn at many sizes (an icon in a reward window and in a
    // store row) declares the smallest: a window that sizes its node to the
    // picture then never covers the texts beside a small slot.
    if (!recipe->emoji.empty() && !use.sizes.empty()) {
      const auto smallest = std::min_element(use.sizes.begin(), use.sizes.end(), [](const auto& a, const auto& b) {
        return static_cast<long>(a.first.first) * a.first.second < static_cast<long>(b.first.first) * b.first.second;
      })->first;
      const float k = std::min(1.f, std::min(static_cast<float>(smallest.first) / p.layoutW,
                                             static_cast<float>(smallest.second) / p.layoutH));
      p.nativeW = std::max(1, static_cast<int>(std::lround(p.layoutW * k)));
      p.nativeH = std::max(1, static_cast<int>(std::lround(p.layoutH * k)));
    }
    if (recipe->native) {
      p.nativeW = recipe->native->first;
      p.nativeH = recipe->native->second;
    }
    const int cap = recipe->shape.empty() ? kEmojiCap : recipe->shape == "snowfield" ? kSceneCap : kShapeCap;
    const float scale = std::min(1.f, static_cast<float>(cap) / std::max(p.layoutW, p.layoutH));
    p.w = std::max(4, static_cast<int>(std::lround(p.layoutW * scale)));
    p.h = std::max(4, static_cast<int>(std::lround(p.layoutH * scale)));
    if (!recipe->shape.empty()) {
      // A shape alone keeps to greys and takes the node's colour; one with an
      // emoji on it is drawn in the layouts' colour and keeps its own.
      if (recipe->colour) p.bake = recipe->colour;
      else if (!recipe->emoji.empty()) p.bake = ParseColour(use.CommonColour());
      if (p.bake) p.bake->a = 255;
      p.ownColours = p.bake.has_value();
      if (recipe->emoji.empty()) p.border = ShapeInset(recipe->shape, p.w, p.h) * (static_cast<float>(p.layoutW) / p.w);
    } else {
      p.ownColours = true;
    }
    if (!Paint(p, emoji, error)) return false;
    const std::string atlas = AtlasOf(name, use, *recipe);
    index[name] = atlas;
    atlases[atlas].push_back(std::move(p));
  }

  for (auto& [atlas, sprites] : atlases) {
    // Shelves on pages, the sprites of one place together, tallest first.
    std::sort(sprites.begin(), sprites.end(), [](const Planned& a, const Planned& b) {
      if (a.group != b.group) return a.group < b.group;
      return a.h != b.h ? a.h > b.h : a.name < b.name;
    });
    long area = 0;
    int widest = 1;
    for (const Planned& p : sprites) {
      area += static_cast<long>(p.w + kPadding) * (p.h + kPadding);
      widest = std::max(widest, p.w + kPadding * 2);
    }
    int pageW = 64;
    while (pageW < kPageSize && (pageW < widest || static_cast<long>(pageW) * pageW < area * 13 / 10)) pageW *= 2;
    // Each page is as wide and as tall as what it holds.
    std::vector<std::pair<int, int>> pageSizes;
    int page = 0, x = kPadding, y = kPadding, shelf = 0, right = 0, bottom = 0;
    for (Planned& p : sprites) {
      if (x + p.w + kPadding > pageW) {
        x = kPadding;
        y += shelf + kPadding;
        shelf = 0;
      }
      if (y + p.h + kPadding > kPageSize) {
        pageSizes.emplace_back(right, bottom);
        ++page;
        x = y = kPadding;
        shelf = right = bottom = 0;
      }
      p.page = page;
      p.x = x;
      p.y = y;
      x += p.w + kPadding;
      right = std::max(right, x);
      bottom = std::max(bottom, y + p.h + kPadding);
      shelf = std::max(shelf, p.h);
    }
    if (!sprites.empty()) pageSizes.emplace_back(right, bottom);

    nlohmann::json doc;
    doc["images"] = nlohmann::json::array();
    doc["sprites"] = nlohmann::json::array();
    for (std::size_t i = 0; i < pageSizes.size(); ++i) {
      Picture sheet(pageSizes[i].first, pageSizes[i].second);
      for (const Planned& p : sprites)
        if (p.page == static_cast<int>(i)) sheet.Over(p.picture, p.x, p.y);
      const std::string rel = "SpriteAtlas/" + atlas + "_" + std::to_string(i) + ".png";
      if (!SavePng(sheet, out / rel, error)) return false;
      doc["images"].push_back(rel);
      ++stats.pages;
    }
    std::sort(sprites.begin(), sprites.end(), [](const Planned& a, const Planned& b) { return a.name < b.name; });
    for (const Planned& p : sprites) {
      nlohmann::json s;
      s["name"] = p.name;
      s["size"] = {p.nativeW, p.nativeH};
      s["rect"] = {p.x, p.y, p.w, p.h};
      if (p.page != 0) s["page"] = p.page;
      if (p.border > 0) s["border"] = {p.border, p.border, p.border, p.border};
      if (p.ownColours) s["ownColours"] = true;
      doc["sprites"].push_back(std::move(s));
      ++stats.sprites;
    }
    const std::string text = doc.dump(1);
    if (!WriteText(out / ("SpriteAtlas/" + atlas + ".json"), text, error)) return false;
    if (!WriteText(out / (atlas + ".json"), text, error)) return false;
    if (auto list = names.atlasLists.find(atlas); list != names.atlasLists.end() && list->second != atlas &&
                                                  list->second != "SpriteAtlas/" + atlas)
      if (!WriteText(out / (list->second + ".json"), text, error)) return false;
    ++stats.atlases;
  }
  nlohmann::json indexDoc;
  indexDoc["sprites"] = std::move(index);
  return WriteText(out / "SpriteAtlas/SpriteIndex.json", indexDoc.dump(1), error);
}

}  // namespace PictureTool
