#include "activity/xmas/XmasViews.h"

#include <string>

namespace Corvane {

XmasPuzzleBuyView::XmasPuzzleBuyView() {
  Bind("ROOT", Panel);
  Bind("ROOT/__PuzzleContentGroup1", PuzzleContentGroup1);
  for (int n = 1; n <= kPieces; ++n) {
    const std::string piece = "/__PuzzleCell" + std::to_string(n);
    Bind("ROOT/__PuzzleContentGroup1" + piece + "/__NormalState", BaseNormal[n - 1]);
    Bind("ROOT/__PuzzleContentGroup1" + piece + "/__DisabledState", BaseDisabled[n - 1]);
  }
  Bind("ROOT/__PuzzleMaskObject", Mask);
  Bind("ROOT/__PuzzleMaskObject", MaskAnimator);
  for (int n = 1; n <= kPieces; ++n) Bind("ROOT/__PuzzleContentGroup2/__PuzzleCell" + std::to_string(n), Overlays[n - 1]);
  Bind("ROOT/BottomGroup/CostButton", CostButton);
  Bind("ROOT/BottomGroup/CostButton/__NumberText", PriceText);
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/BottomGroup/CheckButton", CheckButton);
  Bind("ROOT/ReturnButton", ReturnButton);
  Bind("Snowflake", Snowflake);
  Bind("Snowflake/__QuantityText", SnowflakeText);
}

bool XmasPuzzleBuyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasPuzzleCompleteShowView::XmasPuzzleCompleteShowView() {
  Bind("ROOT", Panel);
  Bind("ROOT/MiddleGroup/UIBG/UIBG/BackButton", BackButton);
  Bind("ROOT/BottomGroup/SwitchToGalleryButton", SwitchToGalleryButton);
}

bool XmasPuzzleCompleteShowView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasSceneCompleteShow2View::XmasSceneCompleteShow2View() {
  Bind("ROOT", Panel);
  Bind("ROOT/CloseButton", CloseButton);
}

bool XmasSceneCompleteShow2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasHelpView::XmasHelpView() {
  Bind("", Anywhere);
  Bind("", Animator);
  Bind("ROOT", Panel);
}

bool XmasHelpView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

XmasLackOfResourcesView::XmasLackOfResourcesView() {
  const std::string shop = "ROOT/MiddleGroup/ToShop/";
  Bind("", Canvas);
  Bind("ROOT", Panel);
  Bind("ROOT/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/TitleGroup/CloseButton", CloseButton);
  Bind(shop + "BgImage/__IconImage", IconImage);
  Bind(shop + "ContentGroup/__LackOfQuantityText1", PriceText);
  Bind(shop + "ContentGroup/__QuantityText2", BalanceText);
  Bind(shop + "ContentGroup/__QuantityText3", DiamondsText);
  Bind(shop + "ButtonBuy", BuyButton);
  Bind("ROOT/MiddleGroup/__ToLevel", ToLevel);
  Bind("ROOT/MiddleGroup/__ToLevel/ButtonLevel", LevelButton);
}

bool XmasLackOfResourcesView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasDiscontinueWarningView::XmasDiscontinueWarningView() {
  Bind("ROOT", Panel);
  Bind("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText", TargetQuantityText);
  Bind("ROOT/BottomGroup/ExitButton", ExitButton);
  Bind("ROOT/BottomGroup/WarningButton", WarningButton);
}

bool XmasDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasLevelStart2View::XmasLevelStart2View() {
  Bind("ROOT", Panel);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  const std::string targets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target";
  Bind("ROOT/BgImage/MainGroup/GameModeGroup", GameModeGroup);
  for (int i = 0; i < 3; ++i) {
    Bind(targets + std::to_string(i + 1), Targets.Targets[static_cast<size_t>(i)]);
    Bind(targets + std::to_string(i + 1), Targets.Buttons[static_cast<size_t>(i)]);
  }
  Bind(targets + "1/Text", Targets.GoalText);
  Bind(targets + "1/Dish", Targets.Dish);
  Bind(targets + "1/Like", Targets.Like);
  Bind(targets + "1/Coin", Targets.Coin);
  Bind(targets + "1/ComboCoins", Targets.ComboCoins);
  Bind(targets + "2/Angry", Targets.Angry);
  Bind(targets + "2/Scorch", Targets.Scorch);
  Bind(targets + "2/Throw", Targets.Throw);
  Bind(targets + "3/Time", Targets.Time);
  Bind(targets + "3/Pepole", Targets.People);
  Bind("ROOT/BgImage/MainGroup/UsePropsGroup", UsePropsGroup);
  for (size_t i = 0; i < Boosts.size(); ++i) {
    const std::string prop = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop" + std::to_string(i + 1);
    XmasLevelBoostRefs& b = Boosts[i];
    Bind(prop, b.Node);
    Bind(prop, b.Button);
    Bind(prop + "/Boost", b.Boost);
    Bind(prop + "/BoostLock", b.BoostLock);
    Bind(prop + "/Number/Image", b.NumberImage);
    Bind(prop + "/Number/Text", b.NumberText);
    Bind(prop + "/checked", b.Checked);
    Bind(prop + "/recommend", b.Recommend);
    Bind(prop + "/UnlimitedState", b.UnlimitedState);
  }
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
}

bool XmasLevelStart2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasLevelCompletedUI2View::XmasLevelCompletedUI2View() {
  Bind("", Canvas);
  Bind("ROOT", Panel);
  Bind("ROOT/UI/Title", Title);
  Bind("ROOT/UI/close", CloseButton);
  Bind("ROOT/Button/NextButton", NextButton);
  Bind("ActivityGroup", ActivityGroup);
}

bool XmasLevelCompletedUI2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasRewardView::XmasRewardView() {
  Bind("", Anywhere);
  Bind("", Animator);
  Bind("ROOT", Panel);
  for (int n = 1; n <= kGifts; ++n)
    Bind("ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell" + std::to_string(n), GiftRewardCells[n - 1]);
  for (int n = 1; n <= kSlots; ++n) Bind("ROOT/MiddleGroup/RewardGroup/**Reward" + std::to_string(n), Rewards[n - 1]);
  Bind("ROOT/BottomGroup/ConfirmButton", ConfirmButton);
}

bool XmasRewardView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

XmasPauseView::XmasPauseView() {
  Bind("Pause", Pause);
  Bind("Pause/Title/Title", Title);
  for (int n = 1; n <= kSlots; ++n) {
    Slot& slot = Slots[n - 1];
    const std::string node = "Pause/Boost/Boost" + std::to_string(n);
    Bind(node, slot.Node);
    Bind(node, slot.Button);
    Bind(node + "/boostLock", slot.BoostLock);
    Bind(node + "/number", slot.Number);
    Bind(node + "/number/Text", slot.NumberText);
    Bind(node + "/checked", slot.Checked);
    Bind(node + "/recommend", slot.Recommend);
    Bind(node + "/mark", slot.Mark);
    Bind(node + "/markChecked", slot.MarkChecked);
    Bind(node + "/UnlimitedState", slot.UnlimitedState);
  }
  Bind("Pause/Button/ContinueButton", ContinueButton);
  Bind("Pause/Button/ExitButton", ExitButton);
  Bind("Pause/UsePropGroup", UsePropGroup);
}

bool XmasPauseView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

void XmasGiftCellsView::BindGiftCells(const std::string& cellPath) {
  for (int i = 0; i < kGiftCells; ++i) {
    const std::string cell = cellPath + std::to_string(i + 1);
    XmasGiftCell& gift = GiftCells[static_cast<size_t>(i)];
    Bind(cell, gift.Cell);
    Bind(cell, gift.Button);
    Bind(cell, gift.Animator);
    Bind(cell + "/XmasMainUITipReward", gift.Tip);
  }
}

XmasMainUIView::XmasMainUIView() {
  Bind("ROOT", Panel);
  Bind("ROOT/BackgroundImage/TopGroup/CloseButton", CloseButton);
  BindGiftCells("ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/GiftCell");
  Bind("TipRewardCloseButton", TipRewardCloseButton);
  Bind("ROOT/BackgroundImage/TextureGroup/InformationButton", HelpButton);
  Bind("ROOT/BackgroundImage/TextureGroup/ReadingGlassButton", WholeButton);
  Bind("ROOT/BackgroundImage/BottomGroup/__PlayButton", PlayButton);
  Bind("ROOT/BackgroundImage/TimerGroup/UIBG/__TimerText", TimerText);
  Bind("ROOT/BackgroundImage/CardsGroup", CardsList);
  Bind("ROOT/BackgroundImage/CardsGroup/Viewport/Content", Content);
  Bind("ROOT/BackgroundImage/ScheduleGroup/ProgressSlider", ProgressSlider);
  Bind("ROOT/BackgroundImage/ScheduleGroup/__ProgressText", ProgressText);
  Bind("Snowflake", Snowflake);
  Bind("Snowflake/__QuantityText", SnowText);
  Bind("Snowflake/__DoubleGroup", DoubleGroup);
  Bind("Snowflake/__DoubleGroup/__DoubleText", DoubleText);
}

XmasMainUI2View::XmasMainUI2View() {
  Bind("ROOT/BottomGroup/__PlayButton", PlayButton);
  Bind("ROOT/TopGroup/BackButton", BackButton);
  Bind("ROOT/BuildPanel/ConfirmButton", ConfirmBuildButton);
  Bind("ROOT/BuildPanel/CancelButton", CancelBuildButton);
  Bind("ROOT/TopGroup/Energy", EnergyButton);
  Bind("ROOT/TopGroup/Energy/EnergyText", EnergyText);
  Bind("ROOT/TopGroup/Energy/Infinite", EnergyInfinite);
  Bind("ROOT/TopGroup/Bell/__QuantityText", BellText);
  Bind("ROOT/TopGroup/Diamonds/DiamondsText", DiamondsText);
  Bind("ROOT/StageGroup", StageGroup);
  Bind("ROOT/StageGroup/__ProgressText", ProgressText);
  BindGiftCells("ROOT/StageGroup/__GiftGroup/GiftCell");
  Bind("ROOT/BottomGroup", BottomGroup);
  Bind("ROOT/BuildPanel", BuildPanel);
  Bind("ROOT/BuildPanel/__NameText", BuildNameText);
  Bind("ROOT/BuildPanel/Price/__PriceText", BuildPriceText);
  Bind("ROOT/ActivityUI/InsertVerticalGroup", SaleButtons);
  Bind("ROOT/HourlyBonus", HourlyBonus);
  Bind("ROOT/HourlyBonus/CakeBg/CandyButton/Cake", CakeIcon);
  Bind("", Animator);
  Bind("ROOT/TopGroup/Energy", EnergyAnimator);
  Bind("ROOT/TopGroup/Diamonds", DiamondsAnimator);
  Bind("ROOT/StageGroup/ProgressSlider", ProgressSlider);
}

XmasDecorationView::XmasDecorationView(bool tree) {
  Bind("BuildPointButton", BuildPointButton);
  Bind("BuildGroup", BuildGroup);
  Bind("BuildGroup", BuildingAnimator);
  Bind("BuildGroup/BuildImage", BuildImage);
  if (!tree) return;
  Bind("ReadglassButton", ReadglassButton);
  Bind("BuildGroupChristmastree", Christmastree);
  Bind("BuildGroupChristmastree/FX_Firwork_Yellow", Fireworks);
}

XmasMainUITipRewardView::XmasMainUITipRewardView() {
  for (int n = 1; n <= kSlots; ++n) {
    const std::string slot = "Root/rewards/**Tip" + std::to_string(n);
    Bind(slot, Slots[static_cast<size_t>(n - 1)]);
    Bind(slot + "/__Image", SlotImages[static_cast<size_t>(n - 1)]);
    Bind(slot + "/__Text", SlotTexts[static_cast<size_t>(n - 1)]);
  }
}

}  // namespace Corvane
