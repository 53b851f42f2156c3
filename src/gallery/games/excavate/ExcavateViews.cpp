#include "gallery/games/excavate/ExcavateViews.h"

#include <string>

namespace Corvane {

namespace {
constexpr const char* kCells = "Root/MiddelGroup/RewardTipGroup/BG/RewardExchangeGroup/**RewardExchangeCell";
}  // namespace

ExcavateMainUIRewardExchangeCellView::ExcavateMainUIRewardExchangeCellView() {
  Bind("", RectTransform);
  Bind("__RewardIconImage", __RewardIconImageRectTransform);
  Bind("__RewardIconImage", __RewardIconImageImage);
  Bind("__IconImage", __IconImageRectTransform);
  Bind("__IconImage", __IconImageImage);
}

bool ExcavateMainUIRewardExchangeCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ExcavateMainUIView::ExcavateMainUIView() {
  const std::string display = "Root/MiddelGroup/DisplayGroup/";
  const std::string under = "Root/UnderGroup/";
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("", Canvas);
  for (int k = 0; k < kRewardCells; ++k) Bind(kCells + std::to_string(k + 1), RewardExchangeCellTransform[k]);
  Bind("Root/MiddelGroup/RewardTipGroup/BG/InfotmationButton", InfotmationButtonButton);
  Bind(display + "__Content", __ContentTransform);
  Bind(display + "__Content", __ContentRectTransform);
  Bind(display + "TimerGroup/__Text", __TextRectTransform);
  Bind(display + "TimerGroup/__Text", __TextText);
  Bind(display + "TimerGroup/__TimerText", __TimerTextRectTransform);
  Bind(display + "TimerGroup/__TimerText", __TimerTextText);
  Bind(display + "HelpButton", HelpButtonButton);
  Bind(display + "ResetButton", ResetButtonButton);
  Bind(under + "BuyMoreButton", BuyMoreButtonButton);
  Bind(under + "BuyMoreButton/__PriceText", BuyMoreButton__PriceTextRectTransform);
  Bind(under + "BuyMoreButton/__PriceText", BuyMoreButton__PriceTextText);
  Bind(under + "BuyMoreButton/__DisabledText", BuyMoreButton__DisabledTextRectTransform);
  Bind(under + "BuyMoreButton/__DisabledText", BuyMoreButton__DisabledTextText);
  Bind(under + "MoreButton", MoreButtonButton);
  Bind(under + "MoreButton/__PriceText", MoreButton__PriceTextRectTransform);
  Bind(under + "MoreButton/__PriceText", MoreButton__PriceTextText);
  Bind(under + "MoreButton/__DisabledText", MoreButton__DisabledTextRectTransform);
  Bind(under + "MoreButton/__DisabledText", MoreButton__DisabledTextText);
  Bind(under + "DisableButton", DisableButtonButton);
  Bind(under + "DisableButton/__DisabledText", DisableButton__DisabledTextRectTransform);
  Bind(under + "DisableButton/__DisabledText", DisableButton__DisabledTextText);
  Bind("Root/__CloseButton", __CloseButtonRectTransform);
  Bind("Root/__CloseButton", __CloseButtonButton);
  Bind("Root/__CloseButton", __CloseButtonImage);
}

bool ExcavateMainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  for (int k = 0; k < kRewardCells; ++k)
    ok = RewardExchangeCell[k].FindChildren(RewardExchangeCellTransform[k].Get(), false) && ok;
  return ok;
}

ExcavateCellView::ExcavateCellView() {
  const std::string normal = "Root/__NormalGroup";
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Animator);
  Bind(normal, __NormalGroupRectTransform);
  Bind(normal + "/__IconImage", __IconImageRectTransform);
  Bind(normal + "/__IconImage", __IconImageImage);
  Bind(normal + "/__BGButton1", __BGButton1RectTransform);
  Bind(normal + "/__BGButton1", __BGButton1Button);
  Bind(normal + "/__BGButton1", __BGButton1Image);
  Bind(normal + "/__BGButton2", __BGButton2RectTransform);
  Bind(normal + "/__BGButton2", __BGButton2Button);
  Bind(normal + "/__BGButton2", __BGButton2Image);
  Bind("Root/__SpecialGroup", __SpecialGroupRectTransform);
  Bind("Root/__SpecialGroup/BoxGroup/vfx_Up_Light_001", vfx_Up_Light_001Transform);
  Bind("Root/__NullGroup", __NullGroupRectTransform);
  Bind("Root/__Effect", __EffectRectTransform);
}

bool ExcavateCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
