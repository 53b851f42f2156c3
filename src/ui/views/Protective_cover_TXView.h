#pragma once
// Binding of the rogue-like event's protective cover "<event UI folder>/Protective_cover_TX".
// The folder comes from the event's configuration, so the two paths are
// computed; until the event connects its folder source they use an empty
// folder (one warning).
#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class Protective_cover_TXView : public CodeGenView {
 public:
  // The event's configured UI folder (the rogue-like event model's UI path).
  static void SetUiFolderSource(std::function<std::string()> source);
  static std::string AssetPath4UIWindow();
  static std::string AssetPath4Component();

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;

  Protective_cover_TXView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  static std::string UiFolder();
};

}  // namespace Corvane
