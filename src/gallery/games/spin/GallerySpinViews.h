#pragma once
// The view bindings of the wheel window and of its two small pop-ups (the
// video offer and the information panel). Each controller binds its view
// when it wakes, with the root moved to its local zero; a child the layout
// lacks fails the binding with a logged error naming the layout and the path.
#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The wheel window "GallerySpin/GallerySpin": three wheel groups of ten slot
// places each with their backgrounds, the switch curtain and its effect, the
// top bar's place and the close button.
class GallerySpinView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySpin/GallerySpin";
  static constexpr const char* AssetPath4Component = "UI/GallerySpin/GallerySpin";
  static constexpr int kGroups = 3;
  static constexpr int kPlaces = 10;
  // One slot place: "RoundnessGroup/RoundnessGroup<n>/YellowCell/TargetPrizeGroup".
  struct Place {
    engine::Ref<engine::GameObject> GameObject;  // "RoundnessGroup/RoundnessGroup<n>"
    engine::Ref<engine::RectTransform> __TargetPrizeRectTransform;
    engine::Ref<engine::Image> __TargetPrizeImage;
    engine::Ref<engine::RectTransform> __NumberTextRectTransform;
    engine::Ref<engine::Text> __NumberTextText;
  };
  // One wheel group: "Root/MiddelGroup/SpinGroup<k>".
  struct Group {
    engine::Ref<engine::GameObject> GameObject;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::RectTransform> __SpinTextRectTransform;
    engine::Ref<engine::Text> __SpinTextText;
    engine::Ref<engine::Transform> RoundnessGroupTransform;  // the part that turns
    std::array<Place, kPlaces> Places;
    engine::Ref<engine::GameObject> image_awardGameObject;  // the stop effect
    engine::Ref<engine::RectTransform> __PointerGroupRectTransform;
    engine::Ref<engine::Transform> InfotmationButtonTransform;
    engine::Ref<engine::Button> InfotmationButtonButton;
    engine::Ref<engine::RectTransform> __SwitchGroupRectTransform;
    engine::Ref<engine::Button> PreviousButtonButton;
    engine::Ref<engine::Button> NextButtonButton;
    engine::Ref<engine::RectTransform> __SpinButtonRectTransform;
    engine::Ref<engine::Button> __SpinButtonButton;
    engine::Ref<engine::Image> __SpinButtonImage;
    engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
    engine::Ref<engine::Text> __QuantityTextText;
    engine::Ref<engine::RectTransform> __SpinButtonSpinTextRectTransform;
    engine::Ref<engine::Text> __SpinButtonSpinTextText;
    engine::Ref<engine::RectTransform> __FreeButtonRectTransform;
    engine::Ref<engine::Button> __FreeButtonButton;
    engine::Ref<engine::Image> __FreeButtonImage;
  };
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::GameObject> GameObject;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Canvas> Canvas;
  std::array<engine::Ref<engine::GameObject>, kGroups> BGLevelGroups;
  std::array<Group, kGroups> SpinGroups;
  engine::Ref<engine::GameObject> SkeletonGraphicGameObject;  // the switch curtain
  engine::Ref<engine::GameObject> EffectGameObject;
  engine::Ref<engine::Transform> TopContentTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  GallerySpinView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  void BindGroup(const std::string& path, Group& group);
};

// The video offer "GallerySpin/GallerySpinADS".
class GallerySpinADSView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySpin/GallerySpinADS";
  static constexpr const char* AssetPath4Component = "UI/GallerySpin/GallerySpinADS";
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::GameObject> GameObject;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Button> PlayLevelButtonButton;
  engine::Ref<engine::Button> ADSLevelButtonButton;
  engine::Ref<engine::RectTransform> __NumTextRectTransform;
  engine::Ref<engine::Text> __NumTextText;
  GallerySpinADSView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One prize icon of the information panel.
struct GallerySpinInformationPanelIconImageView {
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
};

// The wheel's information panel "GallerySpin/GallerySpinInformationPanel".
class GallerySpinInformationPanelView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySpin/GallerySpinInformationPanel";
  static constexpr const char* AssetPath4Component = "UI/GallerySpin/GallerySpinInformationPanel";
  static constexpr int kIcons = 10;
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::GameObject> GameObject;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // The panel's background: a press outside it closes the panel.
  engine::Ref<engine::RectTransform> BackgroundImageRectTransform;
  engine::Ref<engine::Text> InformationTextText;
  std::array<GallerySpinInformationPanelIconImageView, kIcons> IconImages;
  engine::Ref<engine::Button> CloseButtonButton;
  GallerySpinInformationPanelView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
