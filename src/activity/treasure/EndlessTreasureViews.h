#pragma once
// The children the endless treasure's layouts hold, as its controllers look them up.
#include <deque>
#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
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

struct EndlessTreasureMainView : EndlessTreasurePathsView {
  EndlessTreasureMainView() {
    Paths({"Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View",
           "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport",
           "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content", "Root/MainGroup/__RewardGroup",
           "Root/MainGroup/TopGroup/TimerGroup/__TimerText", "Root/MainGroup/ButtonGroup/__ReceiveButton",
           "Root/MainGroup/ButtonGroup/__ReceiveButton/__Label", "Root/MainGroup/ButtonGroup/__AdsButton",
           "Root/MainGroup/ButtonGroup/__AdsButton/__Label", "Root/MainGroup/ButtonGroup/__BuyButton",
           "Root/MainGroup/ButtonGroup/__BuyButton/__Label", "Root/MainGroup/__RewardTipText",
           "Root/MainGroup/CloseButton", "Root/MainGroup/ClickBlock"});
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

struct EndlessTreasureTipRewardView : EndlessTreasurePathsView {
  EndlessTreasureTipRewardView() { Paths({"Root", "Root/__RewardsContent"}); }
};

struct EndlessTreasureTipRewardCellView : EndlessTreasurePathsView {
  EndlessTreasureTipRewardCellView() { Paths({"__IconImage", "__QuantityText"}); }
};

}  // namespace Corvane
