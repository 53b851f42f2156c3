/*
 * Gathers the sprite names that JSON documents and C++ source text mention, with hints about
 * atlas, size and colour, into one NameSet. CollectNames reads the resource folder first and the
 * source folder second, each in sorted order, and hands the files to AddDocument or AddSource.
 * AddDocument picks a reader by the document's shape, then by its path; AddSource searches with
 * regular expressions. Names from both end up in Note, which keeps the first atlas given, so
 * reading order decides where a name belongs. SizeFromColumns runs last because it fills gaps from
 * the sizes gathered before it.
 */
#include "picture_tool/Names.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace PictureTool {

namespace fs = std::filesystem;

// With 40x40 and 64x64 both seen twice the area test picks 64x64. Sizes of equal count and equal
// area keep the one the map lists first, the narrower.
std::pair<int, int> NameUse::CommonSize() const {
  std::pair<int, int> best{0, 0};
  int count = 0;
  for (const auto& [size, n] : sizes)
    if (n > count || (n == count && size.first * size.second > best.first * best.second)) {
      best = size;
      count = n;
    }
  return best;
}

// The strict comparison over a sorted map settles ties by text order, so the result is repeatable.
// Empty when no layout gave a colour.
std::string NameUse::CommonColour() const {
  std::string best;
  int count = 0;
  for (const auto& [colour, n] : colours)
    if (n > count) {
      best = colour;
      count = n;
    }
  return best;
}

// layoutAtlases is a set, so ten layouts of one folder still count as one atlas; two different
// folders fall through to the common atlas.
std::string NameUse::Atlas() const {
  if (!atlas.empty()) return atlas;
  if (layoutAtlases.size() == 1) return *layoutAtlases.begin();
  return "UICommon/UICommon";
}

namespace {

// Creates the entry on first mention. A later, different atlas does not move the name, but its
// path still enters set.atlases. At most three distinct sources are kept, enough to tell where a
// name comes from.
void Note(NameSet& set, const std::string& name, const std::string& atlas, const std::string& source) {
  NameUse& use = set.names[name];
  if (use.atlas.empty() && !atlas.empty()) use.atlas = atlas;
  if (use.sources.size() < 3 && std::find(use.sources.begin(), use.sources.end(), source) == use.sources.end())
    use.sources.push_back(source);
  if (!atlas.empty()) set.atlases.insert(atlas);
}

// Writes to `out` after all checks have passed, so on failure the caller's defaults stand;
// NodeSize relies on that for the anchors.
bool ReadVec2(const nlohmann::json& rect, const char* key, float out[2]) {
  auto it = rect.find(key);
  if (it == rect.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return false;
  out[0] = (*it)[0].get<float>();
  out[1] = (*it)[1].get<float>();
  return true;
}

// The node's own size when its anchors do not stretch it.
std::pair<int, int> NodeSize(const nlohmann::json& node) {
  auto rect = node.find("rect");
  if (rect == node.end() || !rect->is_object()) return {0, 0};
  // Missing anchors count as centred and therefore as not stretched; sizeDelta has no default, and
  // without it the node has no size.
  float size[2], lo[2] = {0.5f, 0.5f}, hi[2] = {0.5f, 0.5f};
  if (!ReadVec2(*rect, "sizeDelta", size)) return {0, 0};
  ReadVec2(*rect, "anchorMin", lo);
  ReadVec2(*rect, "anchorMax", hi);
  // With spread anchors sizeDelta is relative to the parent's size, which is not known here, so
  // such a node reports {0, 0}, the mark for no size.
  if (lo[0] != hi[0] || lo[1] != hi[1] || size[0] < 1 || size[1] < 1) return {0, 0};
  return {static_cast<int>(size[0] + 0.5f), static_cast<int>(size[1] + 0.5f)};
}

// Visits nodes at any depth, whatever key holds the children. A sprite sits in a component, but
// its size comes from the node `j` that owns the component.
void WalkLayout(NameSet& set, const nlohmann::json& j, const std::string& relPath, const std::string& layoutAtlas) {
  if (j.is_array()) {
    for (const auto& x : j) WalkLayout(set, x, relPath, layoutAtlas);
    return;
  }
  if (!j.is_object()) return;
  if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
    for (const auto& c : *comps) {
      if (!c.is_object()) continue;
      auto sprite = c.find("sprite");
      if (sprite == c.end() || !sprite->is_string() || sprite->get_ref<const std::string&>().empty()) continue;
      std::string name = sprite->get<std::string>(), atlas;
      // "UIShop/UIShop:btn_buy" splits into atlas "UIShop/UIShop" and name "btn_buy". The last
      // colon counts, so the name itself cannot hold one.
      if (auto colon = name.rfind(':'); colon != std::string::npos) {
        atlas = name.substr(0, colon);
        name = name.substr(colon + 1);
      }
      if (name.empty()) continue;
      // A bare name is noted without an atlas. The folder's atlas goes to layoutAtlases instead,
      // as a weaker hint that gives way to an atlas named by any source.
      Note(set, name, atlas.empty() ? std::string() : atlas, relPath);
      NameUse& use = set.names[name];
      use.layoutAtlases.insert(layoutAtlas);
      if (auto size = NodeSize(j); size.first > 0) ++use.sizes[size];
      if (auto colour = c.find("color"); colour != c.end() && colour->is_string()) {
        std::string text = colour->get<std::string>();
        // "#RRGGBB" gets an opaque alpha, so that "#FFFFFF" and "#FFFFFFFF" are counted as one
        // colour.
        if (text.size() == 7) text += "FF";
        ++use.colours[text];
      }
    }
  }
  for (const auto& [key, value] : j.items())
    if (key != "components" && (value.is_object() || value.is_array())) WalkLayout(set, value, relPath, layoutAtlas);
}

// Fields of table records that hold picture names.
bool IsPictureField(const std::string& key) {
  // Tested before the pattern, which would otherwise accept keys such as "IconAtlas" or
  // "IconEffect" that hold other things than picture names.
  if (key.find("Atlas") != std::string::npos || key.find("Effect") != std::string::npos) return false;
  // The whole key must match: "Bg" may be followed by digits alone, so "CardBg2" passes and
  // "BgColor" does not, while "Icon" or "Pic" may stand anywhere in the key.
  static const std::regex kField("(.*(Image|Icon|Pic|Picture|Sprite|Img).*)|(.*Bg[0-9]*)");
  return std::regex_match(key, kField);
}

bool IsSpriteName(const std::string& s) {
  static const std::regex kName("[A-Za-z0-9_]+");
  return !s.empty() && std::regex_match(s, kName);
}

// `table` is the key under which the records were found; arrays pass it on unchanged, so all
// records of one list share their columns.
void WalkTable(NameSet& set, const nlohmann::json& j, const std::string& relPath, const std::string& table) {
  if (j.is_array()) {
    for (const auto& x : j) WalkTable(set, x, relPath, table);
    return;
  }
  if (!j.is_object()) return;
  std::string recordAtlas;
  // Read before the fields, because each picture name of the record needs it. "AtlasPath" comes
  // second and so wins when both are filled; both paths are collected.
  for (const char* key : {"Atlas", "AtlasPath"})
    if (auto a = j.find(key); a != j.end() && a->is_string() && !a->get_ref<const std::string&>().empty()) {
      recordAtlas = a->get<std::string>();
      set.atlases.insert(recordAtlas);
    }
  for (const auto& [key, value] : j.items()) {
    // An array is judged by its first element: a list of strings stays a field of this record,
    // other lists are walked. Nested records start with no atlas of their own and do not inherit
    // this one's.
    if (value.is_object() || (value.is_array() && !value.empty() && !value[0].is_string())) {
      WalkTable(set, value, relPath, key);
      continue;
    }
    if (key.find("Atlas") != std::string::npos && value.is_string() && !value.get_ref<const std::string&>().empty())
      set.atlases.insert(value.get<std::string>());
    if (!IsPictureField(key)) continue;
    std::vector<std::string> texts;
    if (value.is_string()) texts.push_back(value.get<std::string>());
    else if (value.is_array())
      for (const auto& v : value)
        if (v.is_string()) texts.push_back(v.get<std::string>());
    // The new-world window's entrance pictures live in the world atlas.
    const std::string atlas = key == "NewWorldEntranceBg" ? "WorldCommon/WorldCommon" : recordAtlas;
    for (const std::string& text : texts) {
      // Lists of pictures are written "a,b;c".
      std::string part;
      std::string all;
      // Turning ';' into ',' lets one split serve both separators: "a,b;c" gives a, b and c.
      // Pieces that are not plain names, such as empty ones, are dropped below.
      for (char c : text) all += (c == ';' ? ',' : c);
      std::istringstream parts(all);
      while (std::getline(parts, part, ','))
        if (IsSpriteName(part)) {
          Note(set, part, atlas, relPath + " " + key);
          // The column key includes the table, so "rewards.Image" and "shop.Image" of one file do
          // not lend each other sizes in SizeFromColumns.
          set.columns[relPath + " " + table + "." + key].insert(part);
        }
    }
  }
}

// A file that cannot be opened gives empty text, which AddDocument drops as unparsable and in
// which AddSource finds nothing.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ExpandMap(std::string pattern, int map) {
  const std::string id = std::to_string(map);
  // The search resumes behind the inserted id. For map 3, "Map{0}GameAtlas/Map{0}GameAtlas"
  // becomes "Map3GameAtlas/Map3GameAtlas".
  for (auto at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + id.size()))
    pattern.replace(at, 3, id);
  return pattern;
}

}  // namespace

std::string AtlasForLayout(const std::string& layoutPath) {
  static const std::regex kMap("UI/Map([0-9]+)/.*");
  static const std::regex kUi("UI/([A-Za-z0-9]+)/.*");
  std::smatch m;
  // The map pattern must be tried first, since the general one matches "UI/Map3/Main.json" too and
  // would answer "UIMap3/UIMap3". "UI/Shop/Main.json" gives "UIShop/UIShop".
  if (std::regex_match(layoutPath, m, kMap)) return "Map" + m[1].str() + "GameAtlas/Map" + m[1].str() + "GameAtlas";
  if (std::regex_match(layoutPath, m, kUi)) return "UI" + m[1].str() + "/UI" + m[1].str();
  return "UICommon/UICommon";
}

void AddDocument(NameSet& set, const std::string& relPath, const std::string& text) {
  // Parsing without exceptions: a broken document comes back discarded and adds nothing, and the
  // run goes on.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return;
  std::string stem = relPath.ends_with(".json") ? relPath.substr(0, relPath.size() - 5) : relPath;
  // The shape tests come before the path test, so an atlas list or a skeleton below Configs/ is
  // not read as a table.
  if (doc.is_object() && doc.contains("sprites") && doc["sprites"].is_array()) {
    // An atlas list; the code names it without the atlas folder's prefix.
    std::string atlas = stem.starts_with("SpriteAtlas/") ? stem.substr(12) : stem;
    // For "SpriteAtlas/UIShop/UIShop.json" the atlas is "UIShop/UIShop", while atlasLists keeps
    // the full stem to remember where the list lies.
    set.atlases.insert(atlas);
    set.atlasLists[atlas] = stem;
    for (const auto& s : doc["sprites"]) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
      const std::string name = s["name"].get<std::string>();
      if (!IsSpriteName(name)) continue;
      Note(set, name, atlas, relPath);
      if (auto size = s.find("size"); size != s.end() && size->is_array() && size->size() == 2 &&
                                       (*size)[0].is_number() && (*size)[1].is_number()) {
        const int w = static_cast<int>((*size)[0].get<float>()), h = static_cast<int>((*size)[1].get<float>());
        if (w > 0 && h > 0) ++set.names[name].sizes[{w, h}];
      }
    }
    return;
  }
  if (doc.is_object() && doc.contains("animations") && doc.contains("attachments") && doc["attachments"].is_object()) {
    // Skeleton data: its attachment pictures, drawn at their bones at their own sizes.
    for (const auto& [name, region] : doc["attachments"].items()) {
      if (!IsSpriteName(name)) continue;
      // A skeleton says nothing about the atlas, so the name goes in without one; a region lacking
      // width or height counts as 0 and adds no size.
      Note(set, name, "", relPath);
      if (region.is_object() && region.value("width", 0.0) >= 1 && region.value("height", 0.0) >= 1)
        ++set.names[name].sizes[{static_cast<int>(region.value("width", 0.0) + 0.5),
                                 static_cast<int>(region.value("height", 0.0) + 0.5)}];
    }
    return;
  }
  if (relPath.starts_with("Configs/") || relPath.starts_with("Export/Configs/")) {
    WalkTable(set, doc, relPath, "");
    return;
  }
  // Whatever is left is walked as a layout; JSON without "components" lists adds nothing.
  WalkLayout(set, doc, relPath, AtlasForLayout(relPath));
}

void AddSource(NameSet& set, const std::string& relPath, const std::string& text, const std::vector<int>& maps) {
  // Atlas paths: "Name/Name", the map's "Map{0}GameAtlas/Map{0}GameAtlas" for
  // every map. Atlas names start with a capital; lower-case pairs ("icon/icon",
  // "1/1") are node paths and texts, and "{id}" is a comment's placeholder.
  static const std::regex kAtlas("\"([A-Z][A-Za-z0-9_]*(?:\\{0\\}[A-Za-z0-9_]*)?)/([A-Z][A-Za-z0-9_]*(?:\\{0\\}[A-Za-z0-9_]*)?)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kAtlas); it != std::sregex_iterator(); ++it) {
    // Both halves must agree: "UIShop/UIShop" is an atlas path, "UIShop/Icon" is not.
    if ((*it)[1].str() != (*it)[2].str()) continue;
    const std::string atlas = (*it)[1].str() + "/" + (*it)[2].str();
    if (atlas.find("{0}") == std::string::npos) set.atlases.insert(atlas);
    else
      for (int m : maps) set.atlases.insert(ExpandMap(atlas, m));
  }
  // Sprite names handed to the setters: snake_case literals of the call (a
  // node path or a name prefix is not one).
  static const std::regex kCall("(SetSprite|SetAtlas|SetCommonAtlas|SetStoreAtlas|GetSprite|GetSpriteVariant)\\(([^;]*)");
  // The last character must be a letter or digit, which rules out prefixes such as "icon_"; a
  // slash or capital rules out paths and other texts. The arguments searched run to the next
  // semicolon, across line breaks.
  static const std::regex kLiteral("\"([a-z][a-z0-9_]*[a-z0-9])\"");
  static const std::regex kAtlasLiteral("\"([A-Za-z0-9_]+/[A-Za-z0-9_]+)\"");
  auto scanLiterals = [&](const std::string& args, std::string atlas) {
    std::smatch a;
    // An atlas path among the arguments replaces the setter's default for all names of that call.
    // `atlas` is a copy, so the next call starts from its own default.
    if (std::regex_search(args, a, kAtlasLiteral)) atlas = a[1].str();
    for (auto it = std::sregex_iterator(args.begin(), args.end(), kLiteral); it != std::sregex_iterator(); ++it)
      Note(set, (*it)[1].str(), atlas, relPath);
  };
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator(); ++it) {
    const std::string fn = (*it)[1].str();
    scanLiterals((*it)[2].str(), fn == "SetCommonAtlas" ? "UICommon/UICommon"
                                 : fn == "SetStoreAtlas" ? "StoreAtlas/StoreAtlas"
                                                         : "");
  }
  // A function named for the sprite names it gives (`BoostIconName`) returns
  // them, in whatever case the event's pictures are named.
  static const std::regex kIconNameFn("std::string [A-Za-z0-9_:]*IconName\\([^)]*\\)[^{;]*\\{");
  static const std::regex kNameReturn("return \"([A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9])\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kIconNameFn); it != std::sregex_iterator(); ++it) {
    const auto bodyStart = static_cast<std::size_t>(it->position(0) + it->length(0));
    // The body ends at the first brace that starts a line, so indented inner braces do not cut it
    // short. Without one, the rest of the text is searched.
    const std::size_t bodyEnd = text.find("\n}", bodyStart);
    const std::string body = text.substr(bodyStart, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - bodyStart);
    // The iterator points into `body`, which therefore has to be a named string that outlives the
    // loop.
    for (auto r = std::sregex_iterator(body.begin(), body.end(), kNameReturn); r != std::sregex_iterator(); ++r)
      Note(set, (*r)[1].str(), "", relPath);
  }
  // A helper that gives sprite names (a file named for them) returns them.
  const std::string file = fs::path(relPath).filename().string();
  if (file.find("Sprite") != std::string::npos) {
    static const std::regex kReturn("return \"([a-z][a-z0-9_]*[a-z0-9])\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kReturn); it != std::sregex_iterator(); ++it)
      Note(set, (*it)[1].str(), "", relPath);
  }
}

void SizeFromColumns(NameSet& set) {
  // Widened before multiplying, so the product is computed as long.
  auto area = [](std::pair<int, int> s) { return static_cast<long>(s.first) * s.second; };
  std::map<std::string, std::pair<int, int>> given;
  for (const auto& [column, names] : set.columns) {
    // The smallest size of the column: a guess too large covers the texts
    // beside the picture, one too small only leaves room.
    std::pair<int, int> smallest{0, 0};
    // If a column holds a 64x64 gem, an 80x80 coin and an unsized ticket, the ticket gets 64x64.
    // Names without a size are passed over here, and a column with none at all is skipped.
    for (const std::string& n : names)
      if (auto size = set.names[n].CommonSize(); size.first > 0 && (smallest.first == 0 || area(size) < area(smallest)))
        smallest = size;
    if (smallest.first == 0) continue;
    for (const std::string& n : names) {
      if (!set.names[n].sizes.empty()) continue;
      // A name found in several columns ends with the smallest of their sizes, whatever order the
      // columns come in.
      auto [it, fresh] = given.try_emplace(n, smallest);
      if (!fresh && area(smallest) < area(it->second)) it->second = smallest;
    }
  }
  // Given after the pass, so that one column's guess does not size another's.
  for (const auto& [n, size] : given) ++set.names[n].sizes[size];
}

// On failure `error` is filled and the set may be empty or partial, so callers have to look at
// `error` before using the result.
NameSet CollectNames(const CollectOptions& options, std::string& error) {
  NameSet set;
  std::error_code ec;
  if (!fs::is_directory(options.resources, ec)) {
    error = "no resource folder " + options.resources.string();
    return set;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(options.resources, ec); !ec && it != fs::end(it); it.increment(ec)) {
    // Compares the folders themselves rather than their spelling, so a relative and an absolute
    // path to the same place match. Switching off the pending recursion keeps the walk out of it.
    if (!options.skip.empty() && it->is_directory() && fs::equivalent(it->path(), options.skip, ec)) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());  // repeatable: the first source of a name is always the same
  // generic_string gives '/' on each platform, which the prefix tests and layout patterns depend
  // on.
  for (const fs::path& p : files)
    AddDocument(set, fs::relative(p, options.resources).generic_string(), ReadAll(p));
  // Read after the resources, so an atlas given by the data takes precedence over one found in
  // code.
  if (!options.source.empty()) {
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(options.source, ec); !ec && it != fs::end(it); it.increment(ec))
      if (it->is_regular_file() && (it->path().extension() == ".cpp" || it->path().extension() == ".h"))
        sources.push_back(it->path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& p : sources)
      AddSource(set, fs::relative(p, options.source).generic_string(), ReadAll(p), options.maps);
  }
  SizeFromColumns(set);
  if (ec) error = "cannot list the inputs: " + ec.message();
  return set;
}

}  // namespace PictureTool
