#pragma once
// The top currency bar: coins, diamonds and energy. TopUIController holds the
// bar's widgets (the reward fly effects aim at CoinImage and DiamondIcon);
// WorldTopUIController is the lobby's bar: it follows "COIN_CHANGED",
// "DIAMOND_CHANGED" and "ENERGY_CHANGED", shows the refill and unlimited
// countdowns and answers the three taps. The three counters are localized
// text components, so the language's font material applies to their digits.
// Main thread only.
#include "engine/Component.h"
#include "engine/Object.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;
class TopUIView;

class TopUIController : public engine::Behaviour {
 public:
  // The localized text component of a counter's text object, added when the
  // layout has none (null for no text).
  static LocalizeText* LocalizedCounter(engine::Text* text);

  engine::Ref<engine::GameObject> TopEnergyUIObj;
  bool IsUnlimitedEnergy = false;
  engine::Ref<engine::Image> ImageEnergyUnlimitedMark;
  engine::Ref<LocalizeText> EnergyNumText;
  engine::Ref<engine::Animator> AnimatorEnergy;
  engine::Ref<engine::Image> CoinImage;
  engine::Ref<LocalizeText> CoinText;
  engine::Ref<engine::Button> _coinButton;
  engine::Ref<LocalizeText> DiamondText;
  engine::Ref<engine::Button> DiamondButton;
  engine::Ref<engine::Animator> AnimatorCoin;
  engine::Ref<engine::Animator> AnimatorDiamond;
  engine::Ref<engine::Image> DiamondIcon;
};

class WorldTopUIController : public TopUIController {
 public:
  static constexpr const char* kLayout = "UI/Common/TopUI";

  WorldTopUIController();
  ~WorldTopUIController() override;

  // Instantiates the bar's layout under `parent` and attaches the bar; null
  // (logged) when the layout cannot be loaded.
  static WorldTopUIController* Create(engine::Transform* parent);

  TopUIView& View() { return *_view; }
  // Shows or hides "TopUILayout/TopCoinUI".
  void SetCoinUIActive(bool value);

  // Taps.
  void OnClickCoin();
  void OnClickDiamond();
  void OnClickEnergy();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCoinChanged(BaseEvent& e);
  void OnDiamondChanged(BaseEvent& e);
  void OnEnergyChanged(BaseEvent& e);
  void ShowRefillCountdown();

  // The bar's children the controller keeps (declared in the source).
  class Bindings;
  TopUIView* _view = nullptr;         // owned
  Bindings* _bindings = nullptr;      // owned
  bool listening_ = false;
};

}  // namespace Corvane
