#pragma once
// The recipe table: which picture each sprite name gets. A rule matches a name
// exactly or by a pattern with "*" (any run of characters); the first rule of
// the table that matches wins, so exact names go before the patterns that
// would also take them. A picture is an emoji, a drawn shape, or both (the
// emoji over the shape). A rule marked "shared" is a stand-in many layouts
// fell back to (the plain gift): a name it takes fails the coverage check, so
// every named sprite gets a picture of what it stands for.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PictureTool {

struct Rgba {
  unsigned char r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
};

// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Rgba> ParseColour(const std::string& text);

struct Recipe {
  std::string match;       // the name, or a pattern with '*'
  std::string emoji;       // UTF-8, may be a ZWJ sequence
  std::string shape;       // one of ShapeKinds(), or empty
  std::string detail;      // a shape's extra drawing (e.g. "grate" on a device)
  std::optional<Rgba> colour;  // a shape's own colour (else it is tinted by the node)
  std::string atlas;       // puts the sprite in this atlas (else the name's own)
  float emojiScale = 0.9f;  // share of the picture the emoji fills
  // The size a node sized to the picture takes (code that sets a picture at
  // its native size into a small slot); else the layouts' smallest size.
  std::optional<std::pair<int, int>> native;
  bool shared = false;     // a stand-in: names it takes need their own rule
};

const std::vector<std::string>& ShapeKinds();

struct RecipeTable {
  std::vector<Recipe> rules;
  std::vector<std::string> atlases;  // written even when no sprite lands in them
  std::vector<int> maps;             // map ids whose atlases the code names by pattern

  // The first rule that matches `name`, or null.
  const Recipe* Find(const std::string& name) const;
};

// '*' matches any run of characters (also none).
bool GlobMatch(const std::string& pattern, const std::string& name);

// Reads and checks the table; on failure returns nothing and says why.
std::optional<RecipeTable> ParseRecipes(const std::string& jsonText, std::string& error);
std::optional<RecipeTable> LoadRecipes(const std::string& path, std::string& error);

}  // namespace PictureTool
