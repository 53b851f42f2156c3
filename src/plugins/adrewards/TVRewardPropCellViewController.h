#pragma once
// One bonus of the video reward chain: icon, amount (in the "better" style
// for gold bonuses), its 1-based position and the finished marks.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace Corvane {

class TVRewardPropCellView;

// What a cell shows of one bonus record.
struct TVRewardBonus {
  int Id = 0;
  int Rewardid = 0;
  int Min = 0;
  int Max = 0;
  int IsGold = 0;
};

class TVRewardPropCellViewController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/TVReward/TVRewardPropCell";

  // A copy of the cell layout under `parent`, with this component; nothing
  // when the layout cannot be loaded.
  static TVRewardPropCellViewController* Create(engine::Transform* parent);

  TVRewardPropCellViewController();
  ~TVRewardPropCellViewController() override;

  void Awake() override;
  void InitData(int index, const TVRewardBonus& data);
  void ShowFinishState();
  void ShowDoingState();
  bool IsFinishShown() const;

  TVRewardBonus bonuData;
  int index = 0;
  engine::Ref<engine::Transform> finishStateTr;
  engine::Ref<engine::Transform> undoneStateTr;
  TVRewardPropCellView& View() { return *_view; }

 private:
  void InitView();
  void Bind();
  std::unique_ptr<TVRewardPropCellView> _view;
  bool bound_ = false;
};

}  // namespace Corvane
