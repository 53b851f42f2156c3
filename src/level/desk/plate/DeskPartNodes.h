#pragma once
// Work shared by the food spots and the plates: direct children by name, the
// static decorations that follow a food's or an area's level, the short flight
// of an item from a cooking device's anchor node onto the part, and the
// tutorial questions they ask.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;
class BaseComponent;

namespace DeskPartNodes {

// Seconds an item takes from the device to the part.
inline constexpr float kFlyInSeconds = 0.25f;

// The direct child named exactly `name`; null when there is none (or no node).
engine::GameObject* Child(const engine::GameObject* node, std::string_view name);
bool NameContains(const engine::GameObject* node, std::string_view part);
void SetActive(engine::GameObject* node, bool active);

// Shows `node`; the level of food `bindFood` (when it is 1 or more), else of
// area `bindArea` (when 1 or more), picks which of its "Level" children shows.
// With neither set the node is left as it is.
void RefreshStaticSprites(Corvane::LevelCollection* levelCollection, engine::GameObject* node, int bindFood,
                          int bindArea);

// The flying copy: of `from` when it has children (afterwards each child of
// `from` is shown with only its "Level" + partLevel child among those named
// "Level..."), else of `fallback`. Null when there is nothing to copy.
engine::GameObject* MakeFlyingCopy(engine::GameObject* from, engine::GameObject* fallback, int partLevel);
// Places the copy under `parent` at `fromNode`'s position, shows it and moves it
// to `toNode`'s position in kFlyInSeconds; then `landed` runs with the copy
// (which the callee hides and destroys).
void FlyIn(engine::GameObject* copy, engine::Transform* parent, engine::Transform* fromNode, engine::Transform* toNode,
           std::function<void(engine::GameObject*)> landed);

// The desk's level tutorial and idle hint (DeskController::LevelGuide). While
// unset each call warns once and plays as if no tutorial ran.
bool GuideAllowsChildFood(int areaId, int childFoodId);
void GuideCheckIdle(Corvane::BaseComponent* current, Corvane::BaseComponent* next, int componentType);
void GuideLevelFailed(int param, int foodId, int areaId);

}  // namespace DeskPartNodes
}  // namespace Corvane
