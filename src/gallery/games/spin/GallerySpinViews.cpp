/*
 * Registers, for the wheel window and its two pop-ups, which layout child fills which view field.
 * The constructors run without a layout, and FindChildren later resolves all the registered paths
 * against the root it is given. Repeated parts are bound in loops that build numbered paths. The
 * path strings are lookup keys, so renaming a node in only the layout or only the code makes the
 * binding fail.
 */
#include "gallery/games/spin/GallerySpinViews.h"

#include <string>

namespace Corvane {

// Registers one wheel group below the given path. The group has to be an element of this view's
// own SpinGroups, since its fields are filled only later, by FindChildren. Each call makes 43
// registrations: three for each of the ten places and 13 around them.
void GallerySpinView::BindGroup(const std::string& path, Group& g) {
  Bind(path, g.GameObject, g.Animator);
  Bind(path + "/TitleGroup/__SpinText", g.__SpinTextRectTransform, g.__SpinTextText);
  Bind(path + "/RoundnessGroup", g.RoundnessGroupTransform);
  for (int n = 1; n <= kPlaces; ++n) {
    // Layout names count from 1 and the array from 0: RoundnessGroup10 goes to Places[9].
    Place& p = g.Places[static_cast<std::size_t>(n - 1)];
    const std::string place = path + "/RoundnessGroup/RoundnessGroup" + std::to_string(n);
    // Ends in a slash, so the child names below are appended directly.
    const std::string prize = place + "/YellowCell/TargetPrizeGroup/";
    Bind(place, p.GameObject);
    Bind(prize + "__TargetPrize", p.__TargetPrizeRectTransform, p.__TargetPrizeImage);
    Bind(prize + "__NumberText", p.__NumberTextRectTransform, p.__NumberTextText);
  }
  Bind(path + "/image_award", g.image_awardGameObject);
  Bind(path + "/__PointerGroup", g.__PointerGroupRectTransform);
  Bind(path + "/InfotmationButton", g.InfotmationButtonTransform, g.InfotmationButtonButton);
  Bind(path + "/ButtonGroup/__SwitchGroup", g.__SwitchGroupRectTransform);
  Bind(path + "/ButtonGroup/__SwitchGroup/PreviousButton", g.PreviousButtonButton);
  Bind(path + "/ButtonGroup/__SwitchGroup/NextButton", g.NextButtonButton);
  Bind(path + "/ButtonGroup/__SpinButton", g.__SpinButtonRectTransform, g.__SpinButtonButton, g.__SpinButtonImage);
  Bind(path + "/ButtonGroup/__SpinButton/__QuantityText", g.__QuantityTextRectTransform, g.__QuantityTextText);
  // The title has a __SpinText of its own; this one belongs to the button and goes to separate
  // fields.
  Bind(path + "/ButtonGroup/__SpinButton/__SpinText", g.__SpinButtonSpinTextRectTransform, g.__SpinButtonSpinTextText);
  Bind(path + "/ButtonGroup/__FreeButton", g.__FreeButtonRectTransform, g.__FreeButtonButton, g.__FreeButtonImage);
}

GallerySpinView::GallerySpinView() {
  Bind("", Transform, GameObject, RectTransform, Canvas);
  // For k = 2 the paths end in BGLevelGroup2 and SpinGroup2 and fill index 1 of both arrays.
  for (int k = 1; k <= kGroups; ++k) {
    Bind("Root/MiddelGroup/BGLevelGroup" + std::to_string(k), BGLevelGroups[static_cast<std::size_t>(k - 1)]);
    BindGroup("Root/MiddelGroup/SpinGroup" + std::to_string(k), SpinGroups[static_cast<std::size_t>(k - 1)]);
  }
  // The 3 is a fixed part of this path and does not follow kGroups.
  Bind("Root/MiddelGroup/BGLevelMaskGroup3/SkeletonGraphic", SkeletonGraphicGameObject);
  Bind("Root/MiddelGroup/Effect", EffectGameObject);
  Bind("Root/TopContent", TopContentTransform);
  Bind("Root/__CloseButton", __CloseButtonRectTransform, __CloseButtonButton, __CloseButtonImage);
}

bool GallerySpinView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

GallerySpinADSView::GallerySpinADSView() {
  const std::string video = "ROOT/BttonGroup/ADSLevelButton";
  Bind("", Transform, GameObject, RectTransform, Image, Canvas);
  Bind("ROOT", ROOTTransform, ROOTRectTransform);
  Bind("ROOT/CloseButton", CloseButtonButton);
  Bind("ROOT/BttonGroup/PlayLevelButton", PlayLevelButtonButton);
  Bind(video, ADSLevelButtonButton);
  Bind(video + "/__NumText", __NumTextRectTransform, __NumTextText);
}

bool GallerySpinADSView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GallerySpinInformationPanelView::GallerySpinInformationPanelView() {
  Bind("", Transform, GameObject, RectTransform, Image, Canvas);
  Bind("Root/BackgroundImage", BackgroundImageRectTransform);
  Bind("Root/BackgroundImage/InformationText", InformationTextText);
  for (int n = 1; n <= kIcons; ++n) {
    // The two asterisks are part of the child name being looked up, not a pattern; n = 1 gives
    // **IconImage1 and fills IconImages[0].
    const std::string icon = "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage" + std::to_string(n);
    Bind(icon, IconImages[static_cast<std::size_t>(n - 1)].RectTransform);
    Bind(icon, IconImages[static_cast<std::size_t>(n - 1)].Image);
  }
  Bind("Root/BackgroundImage/CloseButton", CloseButtonButton);
}

bool GallerySpinInformationPanelView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
