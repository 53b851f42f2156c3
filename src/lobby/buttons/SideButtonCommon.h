#pragma once
// What the three side buttons share: building a button's layout under the
// list's content and binding its view's tap.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class CodeGenView;

namespace sidebuttons {

// Instantiates `layout` under `parent` (its texts localized); null, with a
// logged error, when there is no parent or the layout does not load.
engine::GameObject* BuildLayout(const char* layout, engine::Transform* parent);

}  // namespace sidebuttons
}  // namespace Corvane
