#pragma once
// The cells of the three-tab store window (StoreUIController): a diamond pack
// ("UI/Common/StorePurchaseItem"), a boost ("UI/Common/StoreBoostItem") and a
// gift bag ("UI/Common/StoreGiftbagItem"). They are plain copies of their
// layouts (no pool), filled by the window (ShopItemID, BoostId, SetData), and
// draw when the window asks them to (Refresh, ReloadFromData). Their logic is
// that of the store window's pooled cells, with the differences of this
// window: the diamond pack shows its more-diamonds line and the no-ads badge,
// the boost cell's guide step only claims the free boost, the gift bag takes
// the catalogue product at its row's position. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "economy/store/cells/StorePurchaseItemView.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

namespace Config {
class BundleConfig;
class ShopConfig;
}  // namespace Config
class LocalizeText;

class StorePurchaseItemController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/Common/StorePurchaseItem";

  StorePurchaseItemController();
  ~StorePurchaseItemController() override;

  // A copy of the layout under `parent` showing `shopItemId` (drawn at the next Refresh).
  static StorePurchaseItemController* Create(engine::Transform* parent, int shopItemId);

  int ShopItemID = 0;  // below 1: the cell shows nothing
  // The bound layout; the new-player offer adds its marks through it.
  StorePurchaseItemView& View() { return *view_; }
  void Refresh();
  void RefreshGemInfo();

  void OnPriceClick();
  void OnFreeClick();
  void OnSpinClick();
  void OnInfoClick();

  void Awake() override;

 private:
  void Bind();
  std::shared_ptr<Config::ShopConfig> row_;
  std::optional<StoreSaleEntry> sale_;
  std::unique_ptr<StorePurchaseItemView> view_;
  bool bound_ = false;
};

class StoreBoostItemController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/Common/StoreBoostItem";

  // The children of the layout "Common/StoreBoostItem".
  struct Bindings : CodeGenView {
    engine::Ref<engine::Button> ButtonBuyButton, ButtonItemButton, ButtonFreeBuy, ButtonLock;
    engine::Ref<LocalizeText> ButtonPriceText, FreeText, TextUnlockLevel, TextHaveAmountNumber, TextBoostName;
    engine::Ref<engine::Image> ImageItemIcon, ImageScaleImage;
    engine::Ref<engine::GameObject> TextHave;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  StoreBoostItemController();
  ~StoreBoostItemController() override;

  static StoreBoostItemController* Create(engine::Transform* parent, int boostId);

  int BoostId = 0;
  // The buy, free and description taps do nothing until this is set.
  bool CanTouch = false;
  Bindings& View() { return *view_; }
  void Refresh();

  void OnBuyClick();
  void OnFreeClick();
  void OnDescClick();
  void OnLockClick();

  void Awake() override;
  void Start() override;

 private:
  engine::Transform* Icon();
  std::unique_ptr<Bindings> view_;
};

class StoreGiftbagItemController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/Common/StoreGiftbagItem";

  // The children of the layout "Common/StoreGiftbagItem".
  struct Bindings : CodeGenView {
    engine::Ref<LocalizeText> Name, DiamondText;
    engine::Ref<engine::Image> Icon, IconBg, MostAndBestImage;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::Transform> ContentNode;
    engine::Ref<engine::GameObject> NoADS, ImageMostAndBest, MostTr, BaseTr;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  StoreGiftbagItemController();
  ~StoreGiftbagItemController() override;

  static StoreGiftbagItemController* Create(engine::Transform* parent, std::shared_ptr<Config::ShopConfig> row);

  // Keeps the row and finds the first bundle that sells it.
  void SetData(std::shared_ptr<Config::ShopConfig> cfg);
  void ReloadFromData();
  const std::shared_ptr<Config::ShopConfig>& ShopConfigCfg() const { return shopConfig_; }
  const std::shared_ptr<Config::BundleConfig>& BundleCfg() const { return bundleConfig_; }
  Bindings& View() { return *view_; }

  void OnBuyClick();

  void Awake() override;
  void Start() override;

 private:
  void Bind();
  std::shared_ptr<Config::ShopConfig> shopConfig_;
  std::shared_ptr<Config::BundleConfig> bundleConfig_;
  std::unique_ptr<Bindings> view_;
  bool bound_ = false;
};

}  // namespace Corvane
