#pragma once
// The buy-energy window "Common/BuyEnergy": the time to the next free energy,
// a refill with diamonds, one energy for a rewarded video, asking or sending
// energy among friends, and, while it is offered, the energy bundle
// (BuyEnergyBundleController on the bundle's group). Destroyed on every close.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace Corvane {

class BuyEnergyView;
class LocalizeText;
class BuyEnergyController;
namespace Config {
class BuyEnergyBundleConfig;
}

// The energy bundle inside the window: price, discount badge, reward cells
// and the buy button.
class BuyEnergyBundleController : public engine::Behaviour {
 public:
  static constexpr int kCellCount = 4;
  void SetWindow(BuyEnergyController* window);
  void OnBuyClick();
  const std::shared_ptr<Config::BuyEnergyBundleConfig>& Config() const { return config_; }

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<BuyEnergyController> window_;
  std::shared_ptr<Config::BuyEnergyBundleConfig> config_;
  bool wired_ = false;
};

class BuyEnergyController : public UIWindow {
 public:
  static constexpr const char* kWindowName = "Common/BuyEnergy";

  BuyEnergyController();
  ~BuyEnergyController() override;

  // Opens the window (normal or pop-up); nothing when it cannot be created.
  static BuyEnergyController* Open(UIWindowType windowType = UIWindowType::PopupTip);
  // Closes the open window (destroyed; the lobby pop-up queue stops).
  static void Close();
  static BuyEnergyController* GetUIWindow();
  // The friends entry of the ask and send buttons (tab 2 ask, 1 send; the
  // entrance "lobby" or "level"): the friends window for a bound player, else
  // the Facebook login. The lobby sets it; without it the login opens.
  using FriendsEntry = std::function<void(int tab, const std::string& entrance)>;
  static void SetFriendsEntry(FriendsEntry entry);

  void OnAskClick();
  void OnGiveClick();
  void OnVideoClick();
  void OnBuyWithDiamondClick();
  void OnCloseClick();
  void RefreshButtons();

  BuyEnergyView& View() { return *view_; }
  BuyEnergyBundleController* Bundle() { return bundle_.Get(); }
  bool VideoAllowed() const { return videoAllowed_; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

 private:
  void OpenFriends(int tab);

  std::unique_ptr<BuyEnergyView> view_;
  engine::Ref<LocalizeText> countdownText_;
  engine::Ref<engine::Image> fillImage_;
  engine::Ref<LocalizeText> diamondPriceText_;
  engine::Ref<engine::Transform> animRoot_;
  engine::Ref<BuyEnergyBundleController> bundle_;
  bool videoAllowed_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
