#pragma once
// The diamond-pack cell of the store window ("UI/Common/StorePurchaseItemNew",
// pooled): the pack's picture, amount, price and tag, the state of the store
// promotion running on it (bonus multiples, second discount, buy-get-free,
// buy-get-spin), the countdown of that promotion or of the new-player offer,
// and the new-player marks. The price button buys the pack through the store
// model; the free and spin buttons claim what a promotion owes.
// Also here: the countdown component and the "more" cell of the short view.
// Main thread only.
#include <memory>
#include <optional>

#include "economy/store/cells/StorePooledCell.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace Corvane {

namespace Config {
class ShopConfig;
}
class StorePurchaseItemNewView;
class LocalizeText;
class StoreBreviaryItemView;

// The countdown under "__TimeGroup": counts down on the scaled frame time and
// hides itself at 0.
class StorePurchaseItemActivityTime : public engine::Behaviour {
 public:
  void SetTime(int64_t milliseconds);
  float TimeLeft() const { return time_; }

  void Awake() override;
  void Update() override;

 private:
  void Show();
  float time_ = 0;
  engine::Ref<LocalizeText> text_;
};

class StorePurchaseItemNewController
    : public StoreCells::PooledCell<StorePurchaseItemNewController, StorePurchaseItemNewView> {
 public:
  static constexpr const char* kPath = "UI/Common/StorePurchaseItemNew";

  StorePurchaseItemNewController();
  ~StorePurchaseItemNewController() override;

  void Init(std::shared_ptr<Config::ShopConfig> shopConfig);
  void Refresh();
  void PlayAnimation(float delay);
  void RefreshGemInfo();

  void OnPriceClick();
  void OnFreeClick();
  void OnSpinClick();
  void OnInfoClick();

  const std::shared_ptr<Config::ShopConfig>& ShopConfig() const { return shopConfig_; }
  StorePurchaseItemActivityTime* Countdown() { return countdown_.Get(); }

 private:
  void OnBound() override;
  void RefreshNewChefMarks();

  std::shared_ptr<Config::ShopConfig> shopConfig_;
  std::optional<StoreSaleEntry> sale_;
  engine::Ref<StorePurchaseItemActivityTime> countdown_;
};

// The "more" cell of the short view: switches the open store to its full view.
class StoreBreviaryItemController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/Common/StoreBreviaryItem";

  StoreBreviaryItemController();
  ~StoreBreviaryItemController() override;

  static StoreBreviaryItemController* Create(engine::Transform* parent);
  void OnClick();
  void Awake() override;

 private:
  std::unique_ptr<StoreBreviaryItemView> view_;
};

}  // namespace Corvane
