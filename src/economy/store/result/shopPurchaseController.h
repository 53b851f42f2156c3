#pragma once
// The purchase result pop-ups: "Common/shopPurchase" (a diamond pack, its
// amount), "Common/shopPurchase2" (a bundle: its diamonds and reward lines),
// "Common/shopPurchase3" (the starter pack). Opened by the store model as
// fixed windows with (shop row, [amount]). The button closes the pop-up
// (the lobby queue stops), asks for undelivered payments, flies the row's
// diamonds to the open store window's or the lobby's diamond counter and
// runs the opener's callback. The goods themselves are granted by the store
// model before the pop-up opens, so closing the game over it loses nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace Corvane {
class LocalizeText;
}  // namespace Corvane

namespace Corvane::Config {
class ShopConfig;
class SpecialOfferConfig;
}  // namespace Corvane::Config

class shopPurchaseController : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/shopPurchase";

  // The children the three pop-ups bind.
  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Transform> Content;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  engine::Ref<engine::Image> ImageIconImage;  // "IconImage"
  engine::Ref<engine::Text> TextText;         // "Text"
  engine::Ref<engine::Button> ButtonButton;   // "Button"
  engine::Ref<engine::Transform> ContentNode;  // "Content"
  std::shared_ptr<Corvane::Config::ShopConfig> shopConfig;
  int amount = 0;
  std::function<void()> Callback;

  // Opens the diamond-pack result with the amount shown.
  static shopPurchaseController* Open(const std::shared_ptr<Corvane::Config::ShopConfig>& row, int amount);

  void SetButtonCallback(std::function<void()> callback) { Callback = std::move(callback); }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  virtual void LoadUi();
  void OnButtonClick();
};

class shopPurchase2Controller : public shopPurchaseController {
 public:
  static constexpr const char* kPath = "Common/shopPurchase2";
  static shopPurchase2Controller* Open(const std::shared_ptr<Corvane::Config::ShopConfig>& row);
  void LoadUi() override;
};

class shopPurchase3Controller : public shopPurchaseController {
 public:
  static constexpr const char* kPath = "Common/shopPurchase3";
  std::shared_ptr<Corvane::Config::SpecialOfferConfig> SpecialOfferConfig;
  static shopPurchase3Controller* Open(const std::shared_ptr<Corvane::Config::ShopConfig>& row);
  void LoadUi() override;
  // The store sale's bundle id of the sale that sells a shop item (empty for
  // none); the store-sale feature installs it. Null: no sale is known.
  using SaleBundleIdSource = std::function<std::string(int shopItemId)>;
  static void SetSaleBundleIdSource(SaleBundleIdSource source);
};

// The reward line's layout "Common/shopPurchaseRewardCell".
class shopPurchaseRewardCellView : public Corvane::CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/shopPurchaseRewardCell";
  static constexpr const char* AssetPath4Component = "UI/Common/shopPurchaseRewardCell";
  static constexpr const char* AssetPath = AssetPath4Component;
  engine::Ref<engine::Image> __Image;  // "__Image"
  engine::Ref<Corvane::LocalizeText> __Text;  // "__Text"
  shopPurchaseRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One reward line of a bundle or starter-pack result.
class shopPurchaseRewardCellController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = shopPurchaseRewardCellView::AssetPath4Component;
  // Nothing (logged) when the layout cannot be built.
  static shopPurchaseRewardCellController* Create(engine::Transform* parent);
  void Init(const std::string& numText, const std::shared_ptr<engine::Sprite>& icon);

  shopPurchaseRewardCellView view;
  void Awake() override;
};
