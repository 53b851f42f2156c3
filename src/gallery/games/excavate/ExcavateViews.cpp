/*
 * Ties layout paths to typed slots and fills those slots from a live transform. The constructors
 * only register the pairs through Bind; nothing is looked up until FindChildren hands a root to
 * BindAll. Views with repeated parts need two passes: the first fills an array of transforms, the
 * second binds a part view beneath each of them. Paths in a part's constructor therefore start at
 * the part, while a window's paths start at the window's root. The spelling of a path is the
 * layout's own, so a rename has to be made on both sides.
 */
#include "gallery/games/excavate/ExcavateViews.h"

#include <array>
#include <cstddef>
#include <string>

namespace Corvane {

namespace {
// A prefix, not a full path: the constructor appends 1 to 4, so the last cell is looked up as the
// name ending in RewardExchangeCell4.
constexpr const char* kCells = "Root/MiddelGroup/RewardTipGroup/BG/RewardExchangeGroup/**RewardExchangeCell";
// Completed with 1 to 12 by the purchase window's constructor.
constexpr const char* kIconPath = "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/**Icon";
constexpr const char* kItemPath = "Root/BackgroundImage/ShowGroup/PropGroup/**Item";

// Binds each part under its bound transform, keeping the part's position.
template <class Part, std::size_t N>
bool BindParts(std::array<Part, N>& parts, const std::array<engine::Ref<engine::Transform>, N>& at) {
  bool ok = true;
  // The call stands to the left of && so that it runs even after an earlier part has failed; one
  // pass then tries all N parts instead of stopping at the first gap.
  for (std::size_t k = 0; k < N; ++k) ok = parts[k].FindChildren(at[k].Get(), false) && ok;
  return ok;
}
}  // namespace

ExcavateMainUIRewardExchangeCellView::ExcavateMainUIRewardExchangeCellView() {
  // The empty path stands for the transform given to FindChildren, here the reward cell itself.
  Bind("", RectTransform);
  Bind("__RewardIconImage", __RewardIconImageRectTransform, __RewardIconImageImage);
  Bind("__IconImage", __IconImageRectTransform, __IconImageImage);
}

bool ExcavateMainUIRewardExchangeCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateMainUIView::ExcavateMainUIView() {
  const std::string display = "Root/MiddelGroup/DisplayGroup/";
  const std::string under = "Root/UnderGroup/";
  // One path can fill several slots; the type of the slot decides which component is taken from
  // the object.
  Bind("", RectTransform, Animator, Canvas);
  // Layout names count from 1 and the array from 0, so k = 0 takes the child ending in 1. Only
  // transforms are registered here; the cell views are bound later, in FindChildren.
  for (int k = 0; k < kRewardCells; ++k) Bind(kCells + std::to_string(k + 1), RewardExchangeCellTransform[k]);
  Bind("Root/MiddelGroup/RewardTipGroup/BG/InfotmationButton", InfotmationButtonButton);
  // The same object is kept twice because the window code uses the plain Transform as the parent
  // of the board's cells.
  Bind(display + "__Content", __ContentTransform, __ContentRectTransform);
  Bind(display + "TimerGroup/__Text", __TextRectTransform, __TextText);
  Bind(display + "TimerGroup/__TimerText", __TimerTextRectTransform, __TimerTextText);
  Bind(display + "HelpButton", HelpButtonButton);
  Bind(display + "ResetButton", ResetButtonButton);
  Bind(under + "BuyMoreButton", BuyMoreButtonButton);
  Bind(under + "BuyMoreButton/__PriceText", BuyMoreButton__PriceTextRectTransform, BuyMoreButton__PriceTextText);
  Bind(under + "BuyMoreButton/__DisabledText", BuyMoreButton__DisabledTextRectTransform,
       BuyMoreButton__DisabledTextText);
  Bind(under + "MoreButton", MoreButtonButton);
  Bind(under + "MoreButton/__PriceText", MoreButton__PriceTextRectTransform, MoreButton__PriceTextText);
  Bind(under + "MoreButton/__DisabledText", MoreButton__DisabledTextRectTransform, MoreButton__DisabledTextText);
  Bind(under + "DisableButton", DisableButtonButton);
  Bind(under + "DisableButton/__DisabledText", DisableButton__DisabledTextRectTransform,
       DisableButton__DisabledTextText);
  Bind("Root/__CloseButton", __CloseButtonRectTransform, __CloseButtonButton, __CloseButtonImage);
}

bool ExcavateMainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  // Has to run first, as it fills RewardExchangeCellTransform, which BindParts reads. The result
  // is kept aside and joined last so that the reward cells are bound even if another child is
  // missing.
  const bool ok = BindAll(root, resetPosition);
  return BindParts(RewardExchangeCell, RewardExchangeCellTransform) && ok;
}

ExcavateBoxView::ExcavateBoxView() {
  const std::string normal = "Root/__NormalGroup";
  // The root has a Button of its own besides the two background buttons below; a board cell sends
  // taps on all three to one handler.
  Bind("", RectTransform, Button, Image, Animator);
  Bind(normal, __NormalGroupRectTransform);
  Bind(normal + "/__IconImage", __IconImageRectTransform, __IconImageImage);
  Bind(normal + "/__BGButton1", __BGButton1RectTransform, __BGButton1Button, __BGButton1Image);
  Bind(normal + "/__BGButton2", __BGButton2RectTransform, __BGButton2Button, __BGButton2Image);
  Bind("Root/__SpecialGroup", __SpecialGroupRectTransform);
  Bind("Root/__NullGroup", __NullGroupRectTransform);
  Bind("Root/__Effect", __EffectRectTransform);
}

bool ExcavateBoxView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateCellView::ExcavateCellView() {
  // The base constructor has already registered the shared children. This path joins the same
  // list, so the inherited FindChildren covers it without an override.
  Bind("Root/__SpecialGroup/BoxGroup/vfx_Up_Light_001", vfx_Up_Light_001Transform);
}

ExcavateBuyCardUIIconView::ExcavateBuyCardUIIconView() {
  // The picture sits on the icon's root, unlike the rewards window's item, which has a child for
  // it.
  Bind("", RectTransform, Image);
  Bind("__QuantityText", __QuantityTextRectTransform, __QuantityTextText);
}

bool ExcavateBuyCardUIIconView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateBuyCardUIView::ExcavateBuyCardUIView() {
  const std::string title = "Root/BGUI/TitleGroup/";
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind(title + "__TitleText", __TitleTextRectTransform, __TitleTextText);
  Bind(title + "__CloseButton", __CloseButtonRectTransform, __CloseButtonButton);
  Bind("Root/BGUI/ShowGroup/TimerGroup/__TimerText", __TimerTextRectTransform, __TimerTextText);
  for (int k = 0; k < kIcons; ++k) Bind(kIconPath + std::to_string(k + 1), IconTransform[k]);
  Bind("Root/BGUI/BuyButton", BuyButtonButton);
  Bind("Root/BGUI/BuyButton/__PriceText", BuyButton__PriceTextRectTransform, BuyButton__PriceTextText);
}

bool ExcavateBuyCardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  // Same order as in the main window: the transforms in IconTransform must exist before BindParts
  // walks them.
  const bool ok = BindAll(root, resetPosition);
  return BindParts(Icon, IconTransform) && ok;
}

ExcavateTipsUIItemView::ExcavateTipsUIItemView() {
  Bind("", RectTransform);
  Bind("__IconImage", __IconImageRectTransform, __IconImageImage);
  Bind("__QuantityText", __QuantityTextRectTransform, __QuantityTextText);
}

bool ExcavateTipsUIItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateTipsUIView::ExcavateTipsUIView() {
  Bind("", RectTransform, Image, Canvas);
  // Fills twelve transforms, from the child ending in 1 up to the one ending in 12.
  for (int k = 0; k < kItems; ++k) Bind(kItemPath + std::to_string(k + 1), ItemTransform[k]);
  Bind("Root/CloseButton", CloseButtonButton);
}

bool ExcavateTipsUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  // The parts are bound whatever the first pass returned; one failure in either pass makes the
  // result false.
  return BindParts(Item, ItemTransform) && ok;
}

ExcavateHelpUIView::ExcavateHelpUIView() {
  // The Button on the root is what lets a tap on the help window itself close it.
  Bind("", RectTransform, Button, Image, Canvas);
  Bind("GalleryHelp/BottomGroup/__TapToContinueState", __TapToContinueStateRectTransform);
}

bool ExcavateHelpUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateRewardUIView::ExcavateRewardUIView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("__TitleText", __TitleTextRectTransform, __TitleTextText);
  Bind("GiftGroup/BoxImage/__LevelText", __LevelTextRectTransform, __LevelTextText);
  Bind("Button", ButtonButton);
}

bool ExcavateRewardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Only the root is bound, so this view succeeds on any layout that has a RectTransform there.
ExcavateRewardItemUIView::ExcavateRewardItemUIView() { Bind("", RectTransform); }

bool ExcavateRewardItemUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateTipCellView::ExcavateTipCellView() {
  Bind("", RectTransform);
  Bind("__IconImage", __IconImageRectTransform, __IconImageImage);
  Bind("__QuantityText", __QuantityTextRectTransform, __QuantityTextText);
}

bool ExcavateTipCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
