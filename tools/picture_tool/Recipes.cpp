/*
 * Turns the JSON recipe table into checked rules and answers which rule a sprite name falls under.
 * Loading reads the file whole and hands its text to the parser, which stops at the first bad
 * entry with a message, so a caller gets a complete table or none. Lookups then walk the rules in
 * file order with the wildcard matcher. Apart from the constant list of shape names, nothing is
 * shared between calls.
 */
#include "picture_tool/Recipes.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace PictureTool {

// Two hex digits of either case make one channel. With seven characters the loop fills three
// channels and alpha keeps its preset 255, so "#FF8000" gives 255, 128, 0, 255.
std::optional<Rgba> ParseColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  unsigned char v[4] = {0, 0, 0, 255};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    int byte = 0;
    for (std::size_t j = i; j < i + 2; ++j) {
      const char c = text[j];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return std::nullopt;
      byte = byte * 16 + d;
    }
    v[k] = static_cast<unsigned char>(byte);
  }
  return Rgba{v[0], v[1], v[2], v[3]};
}

// ParseRecipes refuses a shape that is not in this list, so a new kind has to be added here before
// a rule can name it. The list is built once, and the returned reference stays valid.
const std::vector<std::string>& ShapeKinds() {
  static const std::vector<std::string> kinds = {"panel", "button", "bar",   "frame",  "seat",  "counter",
                                                 "floor", "wall",   "device", "plate", "circle", "ring",
                                                 "solid", "spot",   "bubble", "glow",  "tag",   "card",
                                                 "snowfield"};
  return kinds;
}

bool GlobMatch(const std::string& pattern, const std::string& name) {
  // Iterative match with one backtrack point per '*'.
  std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    // The star is tested before the literal comparison, so a '*' in the pattern is a wildcard even
    // where the name itself holds a '*'.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string::npos) {
      // On a mismatch the latest star takes one more character and matching resumes just after it.
      // With "a*bc" and "abbc", the star first takes nothing, 'c' fails against the second 'b',
      // then the star takes one 'b' and the rest fits.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Stars left at the end match nothing; any other leftover pattern character means the name was
  // too short.
  return p == pattern.size();
}

// The pointer goes into `rules`, so it holds only while the table lives and that vector is
// unchanged.
const Recipe* RecipeTable::Find(const std::string& name) const {
  for (const Recipe& r : rules)
    if (GlobMatch(r.match, name)) return &r;
  return nullptr;
}

namespace {

// A missing key counts as success and leaves `out` as it was, so the field keeps its default.
bool ReadString(const nlohmann::json& j, const char* key, std::string& out, std::string& error, const std::string& where) {
  if (!j.contains(key)) return true;
  if (!j[key].is_string()) {
    error = where + ": \"" + key + "\" is not a text";
    return false;
  }
  out = j[key].get<std::string>();
  return true;
}

}  // namespace

// `error` is written only on failure and is not cleared on success; main passes the same string on
// to CollectNames and then tests whether it is empty.
std::optional<RecipeTable> ParseRecipes(const std::string& jsonText, std::string& error) {
  // The false argument turns off parse exceptions; bad JSON comes back as a discarded value,
  // tested next.
  auto doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the recipe table is not a JSON object";
    return std::nullopt;
  }
  RecipeTable table;
  if (doc.contains("atlases")) {
    if (!doc["atlases"].is_array()) {
      error = "\"atlases\" is not a list";
      return std::nullopt;
    }
    for (const auto& a : doc["atlases"]) {
      // The type test must come first, since get would throw on a value that is not a string.
      if (!a.is_string() || a.get<std::string>().empty()) {
        error = "\"atlases\" holds something other than an atlas path";
        return std::nullopt;
      }
      table.atlases.push_back(a.get<std::string>());
    }
  }
  if (doc.contains("maps")) {
    if (!doc["maps"].is_array()) {
      error = "\"maps\" is not a list";
      return std::nullopt;
    }
    for (const auto& m : doc["maps"]) {
      if (!m.is_number_integer() || m.get<int>() <= 0) {
        error = "\"maps\" holds something other than a map id";
        return std::nullopt;
      }
      table.maps.push_back(m.get<int>());
    }
  }
  if (!doc.contains("rules") || !doc["rules"].is_array()) {
    error = "the recipe table has no \"rules\" list";
    return std::nullopt;
  }
  const auto& kinds = ShapeKinds();
  for (std::size_t i = 0; i < doc["rules"].size(); ++i) {
    const auto& j = doc["rules"][i];
    // Rules are counted from 1 in messages.
    const std::string where = "rule " + std::to_string(i + 1);
    if (!j.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    Recipe r;
    std::string colour;
    if (!ReadString(j, "match", r.match, error, where) || !ReadString(j, "emoji", r.emoji, error, where) ||
        !ReadString(j, "shape", r.shape, error, where) || !ReadString(j, "detail", r.detail, error, where) ||
        !ReadString(j, "colour", colour, error, where) || !ReadString(j, "atlas", r.atlas, error, where))
      return std::nullopt;
    if (r.match.empty()) {
      error = where + " matches no name";
      return std::nullopt;
    }
    // A pattern must say something about the name: a bare "*" (or "a*") would
    // give every name a picture and make the coverage check pointless.
    if (std::count_if(r.match.begin(), r.match.end(), [](char c) { return c != '*'; }) < 3) {
      error = where + " (\"" + r.match + "\") is too wide a pattern";
      return std::nullopt;
    }
    if (r.emoji.empty() && r.shape.empty()) {
      error = where + " (\"" + r.match + "\") gives neither an emoji nor a shape";
      return std::nullopt;
    }
    if (!r.shape.empty() && std::find(kinds.begin(), kinds.end(), r.shape) == kinds.end()) {
      error = where + " (\"" + r.match + "\") names an unknown shape \"" + r.shape + "\"";
      return std::nullopt;
    }
    // An empty colour text is treated like an absent one, leaving the shape to be tinted.
    if (!colour.empty()) {
      r.colour = ParseColour(colour);
      if (!r.colour) {
        error = where + " (\"" + r.match + "\") has a malformed colour \"" + colour + "\"";
        return std::nullopt;
      }
    }
    if (j.contains("emojiScale")) {
      if (!j["emojiScale"].is_number() || j["emojiScale"].get<float>() <= 0 || j["emojiScale"].get<float>() > 1) {
        error = where + " (\"" + r.match + "\") has an emoji scale outside (0, 1]";
        return std::nullopt;
      }
      r.emojiScale = j["emojiScale"].get<float>();
    }
    if (j.contains("native")) {
      const auto& n = j["native"];
      // The array and size tests guard the indexing after them, and the integer tests guard the
      // get calls.
      if (!n.is_array() || n.size() != 2 || !n[0].is_number_integer() || !n[1].is_number_integer() ||
          n[0].get<int>() < 1 || n[1].get<int>() < 1 || n[0].get<int>() > 4096 || n[1].get<int>() > 4096) {
        error = where + " (\"" + r.match + "\") has a native size that is not two whole numbers in 1..4096";
        return std::nullopt;
      }
      r.native = std::pair{n[0].get<int>(), n[1].get<int>()};
    }
    if (j.contains("shared")) {
      if (!j["shared"].is_boolean()) {
        error = where + " (\"" + r.match + "\"): \"shared\" is not true or false";
        return std::nullopt;
      }
      r.shared = j["shared"].get<bool>();
    }
    // Appending keeps the file's order, on which Find's first-match rule depends.
    table.rules.push_back(std::move(r));
  }
  return table;
}

std::optional<RecipeTable> LoadRecipes(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the recipe table " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto table = ParseRecipes(text.str(), error);
  // The path goes in front of the parser's message, which knows only the rule number.
  if (!table) error = path + ": " + error;
  return table;
}

}  // namespace PictureTool
