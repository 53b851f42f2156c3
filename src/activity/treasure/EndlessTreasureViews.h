#pragma once
// The view bindings of the endless treasure's windows, and the children its
// button and cells look up.
#include <deque>
#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class EndlessTreasurePathsView : public CodeGenView {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }

 protected:
  void Paths(std::initializer_list<const char*> paths) {
    for (const char* path : paths) Bind(path, fields_.emplace_back());
  }

 private:
  std::deque<engine::Ref<engine::GameObject>> fields_;
};

// The main window: the strip of chests, the current chest's rewards or tip,
// its action button and the timer.
class EndlessTreasureMainView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/EndlessTreasure2022/EndlessTreasureMain";
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureMain";
  engine::Ref<engine::GameObject> Scroll, ClickBlock, RewardTip, ReceiveButtonObject, AdsButtonObject,
      BuyButtonObject;
  engine::Ref<engine::Transform> StripContent, RewardGroup;
  engine::Ref<engine::Text> TimerText, BuyLabel, RewardTipText;
  engine::Ref<engine::Button> CloseButton, ReceiveButton, AdsButton, BuyButton;
  EndlessTreasureMainView() {
    const std::string group = "Root/MainGroup/";
    Bind(group + "SwitchCommoditiesList/MaskArea/Scroll View", Scroll);
    // The strip finds its content there itself.
    Bind(group + "SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content", StripContent);
    Bind(group + "__RewardGroup", RewardGroup);
    Bind(group + "TopGroup/TimerGroup/__TimerText", TimerText);
    Bind(group + "ButtonGroup/__ReceiveButton", ReceiveButtonObject);
    Bind(group + "ButtonGroup/__ReceiveButton", ReceiveButton);
    Bind(group + "ButtonGroup/__AdsButton", AdsButtonObject);
    Bind(group + "ButtonGroup/__AdsButton", AdsButton);
    Bind(group + "ButtonGroup/__BuyButton", BuyButtonObject);
    Bind(group + "ButtonGroup/__BuyButton", BuyButton);
    Bind(group + "ButtonGroup/__BuyButton/__Label", BuyLabel);
    Bind(group + "__RewardTipText", RewardTip);
    Bind(group + "__RewardTipText", RewardTipText);
    Bind(group + "CloseButton", CloseButton);
    Bind(group + "ClickBlock", ClickBlock);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

struct EndlessTreasureRewardCellView : EndlessTreasurePathsView {
  EndlessTreasureRewardCellView() {
    Paths({"RewardState/__EndlessTreasureSingleState", "RewardState/__EndlessTreasureSingleState/__Icon",
           "RewardState/__EndlessTreasureSingleState/__QuantityText", "RewardState/__EndlessTreasureBoxState",
           "RewardState/__EndlessTreasureBoxState/BoxGroupButton/__Box1",
           "RewardState/__EndlessTreasureBoxState/BoxGroupButton/__Box2",
           "RewardState/__EndlessTreasureBoxState/BoxGroupButton/__Box3", "TagStateGroup/__LockState",
           "TagStateGroup/__FinishState", "TagStateGroup/__FreeState", "TagStateGroup/__FreeState/__QuantityText"});
  }
};

struct EndlessTreasureButtonView : EndlessTreasurePathsView {
  EndlessTreasureButtonView() { Paths({"Root", "Root/TimerGroup/__TimerText ", "Root/__Reminder"}); }
};

struct EndlessTreasureRewardLineView : EndlessTreasurePathsView {
  EndlessTreasureRewardLineView() { Paths({"__Icon", "__QuantityText"}); }
};

// The chest tips: the bubble and its reward lines.
class EndlessTreasureTipRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/EndlessTreasure2022/EndlessTreasureTipReward";
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureTipReward";
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::RectTransform> RewardsContent;
  EndlessTreasureTipRewardView() {
    Bind("Root", Back);
    Bind("Root/__RewardsContent", RewardsContent);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

struct EndlessTreasureTipRewardCellView : EndlessTreasurePathsView {
  EndlessTreasureTipRewardCellView() { Paths({"__IconImage", "__QuantityText"}); }
};

}  // namespace Corvane
