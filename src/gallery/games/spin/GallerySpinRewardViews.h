#pragma once
// The view bindings of the spin result window and of its reward cell. The
// cell's binding is a plain one (no base, no asset paths): binding moves the
// cell to its local zero first. A child the layout lacks fails the binding
// with a logged error naming the layout and the path.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class GallerySpinRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySpin/GallerySpinReward";
  static constexpr const char* AssetPath4Component = "UI/GallerySpin/GallerySpinReward";
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::GameObject> GameObject;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __NextButtonRectTransform;
  engine::Ref<engine::Image> __NextButtonImage;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> ContentTransform;  // the reward list's content
  GallerySpinRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GallerySpinRewardCellView {
 public:
  static constexpr const char* AssetPath = "UI/GallerySpin/GallerySpinRewardCell";
  engine::Ref<engine::Transform> tf_NewCard;
  engine::Ref<engine::Image> _img_NewCard;
  engine::Ref<engine::Transform> tf_NewCardText;
  engine::Ref<engine::Text> _txt_NewCardText;
  engine::Ref<engine::Image> _img_PuzzleImage;  // a card's picture
  engine::Ref<engine::GameObject> NewStateGameObject;
  engine::Ref<engine::Transform> tf_OldCard;
  engine::Ref<engine::Transform> tf_OldCardText;
  engine::Ref<engine::Text> _txt_OldCardText;
  engine::Ref<engine::Transform> tf_item;
  engine::Ref<engine::Transform> tf_itemImage;
  engine::Ref<engine::Image> _img_itemImage;
  engine::Ref<engine::Transform> tf_itemText;
  engine::Ref<engine::Text> _txt_itemText;
  engine::Ref<engine::Transform> tf_Effect;  // the exchange effect's parent

  GallerySpinRewardCellView();
  ~GallerySpinRewardCellView();
  GallerySpinRewardCellView(const GallerySpinRewardCellView&) = delete;
  GallerySpinRewardCellView& operator=(const GallerySpinRewardCellView&) = delete;

  // False (each miss logged) when some child or component is missing.
  bool FindChildren(engine::Transform* root);
  const std::vector<std::string>& BoundPaths() const;
  const std::vector<std::string>& MissingPaths() const;

 private:
  class Lookups;
  std::unique_ptr<Lookups> lookups_;
};

}  // namespace Corvane
