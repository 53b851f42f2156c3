#pragma once
// Every sprite name the shipped data and the code name, with what they say
// about it: the atlas it belongs to, the sizes and colours layouts draw it at.
//  - layouts (any JSON under the resource folder whose components carry a
//    "sprite": a bare name or "atlas:name");
//  - atlas lists (a JSON with a "sprites" list: the atlas's names);
//  - tables (Configs/: fields that hold picture names, such as "Image",
//    "Icon", "CardPicture" or "Bg1", with the record's "Atlas"/"AtlasPath");
//  - the code (src/: atlas paths written as "Name/Name", and snake_case
//    literals handed to the sprite setters or returned by a sprite-name
//    helper).
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace PictureTool {

struct NameUse {
  std::string atlas;                          // the first atlas a source names for it
  std::set<std::string> layoutAtlases;        // the atlases of the layout folders that draw it
  std::map<std::pair<int, int>, int> sizes;   // layout sizes, counted
  std::map<std::string, int> colours;         // layout colours ("#RRGGBBAA"), counted
  std::vector<std::string> sources;           // the first few places that name it

  // The size seen most often (ties: the larger), or {0, 0}.
  std::pair<int, int> CommonSize() const;
  std::string CommonColour() const;
  // Where it is drawn from: the atlas a source names, else its layouts'
  // folder's atlas when only one folder draws it, else the common atlas.
  std::string Atlas() const;
};

struct NameSet {
  std::map<std::string, NameUse> names;
  std::set<std::string> atlases;                   // atlas paths named anywhere ("UICommon/UICommon")
  std::map<std::string, std::string> atlasLists;   // atlas path -> the list's own resource path
  // Table columns ("Configs/X/game.json rewards.Image") -> the names they hold:
  // a name no layout sizes is drawn where its column's other names are.
  std::map<std::string, std::set<std::string>> columns;
};

struct CollectOptions {
  std::filesystem::path resources;
  std::filesystem::path source;     // src/ (empty: no code scan)
  std::vector<int> maps;            // map ids for "{0}" in atlas paths
  std::filesystem::path skip;       // a folder of the resources not to read (the recipes)
};

// The atlas a bare name of the layout at `layoutPath` (relative, '/') goes to
// when nothing else places it.
std::string AtlasForLayout(const std::string& layoutPath);

// Adds what one JSON document says (a layout, an atlas list or a table),
// `relPath` being its path below the resource folder.
void AddDocument(NameSet& set, const std::string& relPath, const std::string& text);
// Adds what one source file says.
void AddSource(NameSet& set, const std::string& relPath, const std::string& text, const std::vector<int>& maps);

NameSet CollectNames(const CollectOptions& options, std::string& error);

// Gives each name that no layout or atlas list sizes the smallest size among
// the sized names of its table columns (a reward icon set from a table takes
// the size of the gem icon beside it, not a guess).
void SizeFromColumns(NameSet& set);

}  // namespace PictureTool
