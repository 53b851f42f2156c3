#pragma once
// Shared pieces of the device view and work animation tests: full device
// layouts (both view sets, every level node and the views the device looks
// for), a desk built from cook rows on the desk fixture, and animators that
// record the clips they are asked to play.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../desk/DeskTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "level/desk/view/CookComponentView.h"

namespace devviewtest {

using namespace desktest;

// Finds or makes the node at a slash path under `root`.
inline engine::GameObject* Ensure(engine::GameObject* root, const std::string& path) {
  engine::GameObject* at = root;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    engine::GameObject* next = at->Find(part);
    if (!next) next = engine::GameObject::Create(part, at);
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// Hears every state its animator enters, in order.
class ClipRecorder : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo& info) override {
    entered.push_back(info.shortNameHash);
  }
  int Count(const std::string& state) const {
    return static_cast<int>(std::count(entered.begin(), entered.end(), engine::Animator::StateHash(state)));
  }
  bool Last(const std::string& state) const {
    return !entered.empty() && entered.back() == engine::Animator::StateHash(state);
  }
  std::vector<int32_t> entered;
};

// An animator on `node` with one looping state per name ("Map1" + suffix),
// each clip `seconds` long, and a recorder of the states it enters.
inline ClipRecorder* AddAnimator(engine::GameObject* node, const std::vector<std::string>& suffixes,
                                 float seconds = 0.5f) {
  nlohmann::json clips = nlohmann::json::array();
  nlohmann::json states = nlohmann::json::array();
  for (const auto& suffix : suffixes) {
    clips.push_back({{"name", "Map1" + suffix}, {"length", seconds}, {"loop", true}});
    states.push_back({{"name", "Map1" + suffix}});
  }
  nlohmann::json controller = {{"clips", clips}, {"states", states}, {"defaultState", "Map1" + suffixes.front()}};
  auto* animator = node->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Parse(controller, "test"));
  return node->AddComponent<ClipRecorder>();
}

inline const std::vector<std::string> kFigureClips = {"_drink_idle", "_drink_ready", "_drink_move",
                                                     "_drink_work", "_drink_move2", "_drink_move3"};
inline const std::vector<std::string> kCupClips = {"_drink_water_idle", "_drink_water_move", "_drink_water_work",
                                                  "_drink_water_move2"};

// Every view a device looks for, under both sets and all three level nodes.
inline void BuildDeviceLayout(engine::GameObject* device, bool withUltra = true) {
  for (const char* set : {"Normal", "Ultra"}) {
    if (!withUltra && std::string(set) == "Ultra") continue;
    for (int lv = 0; lv <= 2; ++lv) {
      auto* level = Ensure(device, std::string(set) + "/Level" + std::to_string(lv));
      for (int j = 0; j <= 2; ++j) {
        Ensure(level, "Idle/food/Level" + std::to_string(j));
        for (int n = 0; n <= 2; ++n) Ensure(level, "Work/Phase" + std::to_string(n) + "/food/Level" + std::to_string(j));
      }
      Ensure(level, "Work/Phase0/foodmask");
      Ensure(level, "Overcooked/food");
      Ensure(level, "Overcooked/food2");
      Ensure(level, "TurnOver");
      Ensure(level, "AddIngredients");
      Ensure(level, "AnimNode");
      for (const char* bar : {"GreenBar", "YellowBar", "RedBar"}) {
        auto* image = Ensure(level, std::string("CookProgress/") + bar + "/bar");
        auto* picture = image->AddComponent<engine::Image>();
        picture->type = engine::ImageType::Filled;
      }
      Ensure(level, "CookProgress/fireEffect");
    }
  }
}

class DevViewTest : public DeskTest {
 protected:
  // Foods: 101 raw patty, 102 patty, 201 cola, 301..303 burger parts, 303 burger.
  static constexpr const char* kFoods = R"("food": [
    {"Id": 101, "Type": "a", "FoodHungPoint": "patty", "Price": [5]},
    {"Id": 102, "Type": "bf", "Servable": 1},
    {"Id": 201, "Type": "f", "Servable": 1},
    {"Id": 301, "Type": "ab", "FoodHungPoint": "bun", "Price": [1], "BindExtraFoodIds": [302]},
    {"Id": 302, "Type": "ab", "FoodHungPoint": "sauce", "Price": [1]},
    {"Id": 304, "Type": "ab", "FoodHungPoint": "leaf"},
    {"Id": 303, "Type": "f", "Servable": 1, "Ingredients": [301, 302]}
  ], "formula": [
    {"Id": 1, "OutPut": 102, "Ingredients": [101]},
    {"Id": 2, "OutPut": 102, "Ingredients": [101]},
    {"Id": 3, "OutPut": 102, "Ingredients": [101]},
    {"Id": 11, "OutPut": 201},
    {"Id": 12, "OutPut": 201},
    {"Id": 21, "OutPut": 303, "Ingredients": [301, 302, 304]}
  ], "trayareaconfigs": [], "dishareaconfigs": [])";

  // Builds the desk with these rows; each device node gets the full layout
  // at x = 100, 200, ...; `extra` runs between the level and the desk.
  void Build(const std::vector<std::pair<std::string, std::string>>& devices,
             const std::function<void()>& extra = {}) {
    std::string rows;
    float x = 100;
    for (const auto& [node, row] : devices) {
      rows += (rows.empty() ? "" : ",") + row;
      BuildDeviceLayout(AddPart(node, x, 100));
      x += 100;
    }
    MakeLevel(std::string(kFoods) + R"(, "cookareaconfigs": [)" + rows + "]");
    if (extra) extra();
    StartDesk();
  }

  static engine::GameObject* Node(engine::GameObject* root, const std::string& path) {
    return root ? root->Find(path) : nullptr;
  }
  static bool Shown(engine::GameObject* root, const std::string& path) {
    auto* node = Node(root, path);
    return node && node->ActiveSelf();
  }
  static float Fill(const engine::Ref<engine::Image>& image) { return image ? image->FillAmount() : -1.f; }
};

}  // namespace devviewtest
