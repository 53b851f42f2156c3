/*
 * Exposes the nodes and components of the tips window as public fields, which the constructor ties
 * to layout paths and FindChildren fills from a loaded root. Both faces are bound together, so the
 * two groups are available at once and the view itself does not choose which one is shown.
 */
#pragma once
// Binding of the layout "Common/LevelTips": the two faces (upgradeable and
// not upgradeable) with their titles, the cancel and confirm buttons and the
// back button.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
// Declarations suffice for the Ref fields; a file that calls into these components needs their
// engine headers.
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelTipsView : public CodeGenView {
 public:
  // The component path is this one with UI/ in front, so the two have to change together.
  static constexpr const char* AssetPath4UIWindow = "Common/LevelTips";
  static constexpr const char* AssetPath4Component = "UI/Common/LevelTips";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // "Root/__UpgradeableGroup"
  engine::Ref<engine::Transform> __UpgradeableGroupTransform;
  engine::Ref<engine::RectTransform> __UpgradeableGroupRectTransform;
  // ".../__UpgradeableGroup/TitleGroup/__TitleText"
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  // "Root/__NotUpgradeableGroup"
  engine::Ref<engine::Transform> __NotUpgradeableGroupTransform;
  engine::Ref<engine::RectTransform> __NotUpgradeableGroupRectTransform;
  // ".../__NotUpgradeableGroup/TitleGroup/__TitleText"
  engine::Ref<engine::Transform> __TitleTextTransform1;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform1;
  // Title of the not upgradeable face; __TitleTextTextMesh above belongs to the other face.
  engine::Ref<engine::Text> __TitleTextTextMesh1;
  // "Root/ButtonGroup/CancelButton" and its text
  engine::Ref<engine::Transform> CancelButtonTransform;
  engine::Ref<engine::Button> CancelButtonButton;
  engine::Ref<engine::Transform> __CancelButtonTextTransform;
  engine::Ref<engine::RectTransform> __CancelButtonTextRectTransform;
  engine::Ref<engine::Text> __CancelButtonTextTextMesh;
  // "Root/ButtonGroup/ConfirmButton" and its text
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  engine::Ref<engine::Transform> __ConfirmButtonTextTransform;
  engine::Ref<engine::RectTransform> __ConfirmButtonTextRectTransform;
  engine::Ref<engine::Text> __ConfirmButtonTextTextMesh;
  // "Root/BackButton"
  engine::Ref<engine::Transform> BackButtonTransform;
  engine::Ref<engine::Button> BackButtonButton;

  LevelTipsView();
  // The default for resetPosition is chosen by the static type of the caller's expression, so it
  // should match the base declaration.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
