#pragma once
// One row of the "you got" window: a reward icon with its count text. When
// the row is destroyed (the window went) it flies its reward from where it
// stood to the matching counter and announces the change of that counter.
#include <map>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/views/CommonGetRewardItemView.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Corvane::Config {
class RewardsConfig;
enum class RewardType;
}  // namespace Corvane::Config

class CommonGetRewardItemController : public engine::Behaviour {
 public:
  using DestPosDic = std::map<Corvane::Config::RewardType, engine::Vector2>;
  static constexpr const char* kLayout = Corvane::CommonGetRewardItemView::AssetPath4Component;
  static constexpr float kFlyTime = 0.5f;

  Corvane::CommonGetRewardItemView _view;
  std::optional<DestPosDic> _destPosDic;
  std::shared_ptr<const Corvane::Config::RewardsConfig> _config;
  int _num = 0;

  // A new row under `parent` (local layout kept), or nothing when the row
  // layout cannot be loaded.
  static CommonGetRewardItemController* Create(engine::Transform* parent);

  // A missing record leaves the row without count text; it then flies nothing.
  void Init(std::shared_ptr<const Corvane::Config::RewardsConfig> rewardConfig, int num);
  void Init(std::shared_ptr<const Corvane::Config::RewardsConfig> rewardConfig, int num, const DestPosDic& destPosDic);

  // A row replaced by a new fill of its window goes without flying.
  void Detach() { _config.reset(); }

  void OnDestroy() override;

 private:
  void Fill();
  void Announce() const;
};
