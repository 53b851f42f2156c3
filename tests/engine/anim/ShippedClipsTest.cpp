// Every animator controller the shipped layouts carry: it parses, its curves
// name nodes that exist below the animated object, and a clip whose name says
// it moves (a window opening or closing, a pop, a badge, a flight) carries a
// curve that moves something.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/anim/Animator.h"
#include "support/engine/WorldTest.h"

namespace {

using nlohmann::json;

// Both pointers refer into the parsed documents, so a Found is usable only while the vector
// holding them neither grows nor goes away.
struct Found {
  std::string file, node;
  const json* layoutNode;
  const json* controller;
};

// Walks the tree depth first and adds one entry per Animator with an inline controller object, so
// a node with two such components appears twice. The path leaves out the root's own name: a child
// "A" of the root is reported as "/A".
void Collect(const json& node, const std::string& file, const std::string& path, std::vector<Found>& out) {
  if (!node.is_object()) return;
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const auto& c : *comps)
      if (c.is_object() && c.value("type", "") == "Animator" && c.contains("controller") && c["controller"].is_object())
        out.push_back({file, path, &node, &c["controller"]});
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const auto& k : *kids) Collect(k, file, path + "/" + k.value("name", "?"), out);
}

// Resolves a curve path downwards from the animated node, whose own name is not part of it. For
// "Panel/Icon" the first pass takes "Panel" and moves to index 6, the second takes "Icon" and
// moves to the end. An empty path means the node itself and is found at once.
bool PathExists(const json* node, const std::string& path) {
  size_t at = 0;
  while (at < path.size()) {
    const size_t slash = path.find('/', at);
    const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    at = slash == std::string::npos ? path.size() : slash + 1;
    const json* next = nullptr;
    if (auto kids = node->find("children"); kids != node->end() && kids->is_array())
      for (const auto& k : *kids)
        if (k.is_object() && k.value("name", "") == part) {
          // The first sibling of that name is taken for good; a later one with the same name is
          // not tried if the rest of the path fails below this one.
          next = &k;
          break;
        }
    if (!next) return false;
    node = next;
  }
  return true;
}

class ShippedClipsTest : public testsupport::WorldTest {};

TEST_F(ShippedClipsTest, EveryShippedClipParsesAndMovesWhereItsNameSaysSo) {
  const std::filesystem::path root = build_paths::ResourcesDir();
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  std::vector<json> documents;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A plain text search spares parsing JSON that cannot hold an inline clip list.
    if (text.find("\"clips\"") == std::string::npos) continue;
    // With exceptions off, bad JSON gives a discarded value, which lets the next check name the
    // file.
    documents.push_back(json::parse(text, nullptr, false));
    ASSERT_FALSE(documents.back().is_discarded()) << entry.path();
    names.push_back(std::filesystem::relative(entry.path(), root).string());
  }
  std::vector<Found> found;
  // Collecting waits until every document is loaded, because a growing vector moves its elements
  // and would leave the stored pointers dangling.
  for (size_t i = 0; i < documents.size(); ++i) Collect(documents[i], names[i], "", found);
  ASSERT_GT(found.size(), 100u) << "the sample layouts carry a few hundred animators";

  // Names that say the clip moves; resting states and a "close" a controller starts in do not.
  const std::regex moves("appear|open|show|close|disappear|popup|fly|reminder|upgradenotice|movement",
                         std::regex::icase);
  // Needed beside the first pattern because resting names can contain a moving word: "Opened" also
  // matches "open".
  const std::regex rests("idle|normal|nomal|opened|still|_lock$|lockedstate|notunlock", std::regex::icase);
  size_t moving = 0;
  for (const auto& f : found) {
    SCOPED_TRACE(f.file + " " + f.node);
    const auto controller = engine::AnimatorController::Parse(*f.controller, f.file);
    ASSERT_NE(controller, nullptr);
    for (const auto& clip : controller->clips) {
      SCOPED_TRACE(clip->name);
      for (const auto& curve : clip->curves) EXPECT_TRUE(PathExists(f.layoutNode, curve.path)) << curve.path;
      const bool says = std::regex_search(clip->name, moves) && !std::regex_search(clip->name, rests) &&
                        !(clip->name == controller->defaultState && std::regex_search(clip->name, std::regex("close|disappear", std::regex::icase)));
      // A clip of events alone (a window's "Fly" that only calls its flight) moves nothing by design.
      const bool eventsOnly = clip->curves.empty() && !clip->events.empty();
      if (!says || clip->length <= 0 || eventsOnly) continue;
      ++moving;
      // Switching a node on or off does not count as movement, nor does a single key, which only
      // holds a value.
      const bool movesSomething = std::any_of(clip->curves.begin(), clip->curves.end(), [](const auto& c) {
        return c.property != engine::AnimationCurve::Property::Active && c.keys.size() > 1;
      });
      EXPECT_TRUE(movesSomething) << "no key frames that move";
    }
  }
  // Guards against a pass in which the name patterns or skips left almost nothing to check.
  EXPECT_GT(moving, 200u);
}

}  // namespace
