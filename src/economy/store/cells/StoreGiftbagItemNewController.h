#pragma once
// The gift-bag cell of the store window ("UI/Common/StoreGiftbagItemNew",
// pooled): the bundle's title, picture, price, diamond amount and tag, and one
// small reward cell per further item (kept and reused, hidden when unused).
// The buy button buys the bundle through the store model with the open
// store's analytics parameters. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "economy/store/cells/StorePooledCell.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace Corvane {

namespace Config {
class BundleConfig;
class ShopConfig;
}  // namespace Config
class StoreGiftbagItemNewView;
class StoreGiftbagRewardView;

// One further item of a bundle ("UI/Common/StoreGiftbagReward").
class StoreGiftbagRewardController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/Common/StoreGiftbagReward";

  StoreGiftbagRewardController();
  ~StoreGiftbagRewardController() override;

  static StoreGiftbagRewardController* Create(engine::Transform* parent);
  void SetText(const std::string& text);
  // False (the picture unchanged, logged) when the atlas lacks the sprite.
  bool SetIcon(const std::string& atlas, const std::string& sprite);
  StoreGiftbagRewardView& View();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Bind();
  std::unique_ptr<StoreGiftbagRewardView> view_;
  bool bound_ = false;
};

class StoreGiftbagItemNewController
    : public StoreCells::PooledCell<StoreGiftbagItemNewController, StoreGiftbagItemNewView> {
 public:
  static constexpr const char* kPath = "UI/Common/StoreGiftbagItemNew";

  StoreGiftbagItemNewController();
  ~StoreGiftbagItemNewController() override;

  void Init(std::shared_ptr<Config::ShopConfig> shopConfig);
  void Refresh();
  void PlayAnimation(float delay);
  void OnBuyClick();

  const std::shared_ptr<Config::ShopConfig>& ShopConfig() const { return shopConfig_; }
  const std::shared_ptr<Config::BundleConfig>& BundleConfig() const { return bundleConfig_; }
  const std::vector<engine::Ref<StoreGiftbagRewardController>>& RewardCells() const { return rewards_; }

  void OnDestroy() override;

 private:
  void OnBound() override;

  std::shared_ptr<Config::ShopConfig> shopConfig_;
  std::shared_ptr<Config::BundleConfig> bundleConfig_;
  std::vector<engine::Ref<StoreGiftbagRewardController>> rewards_;
};

}  // namespace Corvane
