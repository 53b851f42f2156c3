#pragma once
// The HUD of a rogue-like level: the common HUD's goal bars, clock, combo
// bars and pause button without its boost icons and food buttons, plus what
// the buffs need: the buff button with the tips of the level's buffs, the
// chosen buff flying in at the start, the shield counter and shield effect,
// the double-coin countdown and the extra-praise bar. Made by the event for
// the layout FOLDER/RogueLikeGameUI (or _IPAD); the level calls Init. The
// shield effect window (FOLDER/Protective_cover_TX) goes on with the level
// when its animation ends, or after a time-out without it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/roguelike/RogueLikeConfig.h"
#include "engine/Object.h"
#include "level/ui/GameUIController.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "ui/UIWindow.h"
#include "ui/views/Protective_cover_TXView.h"
#include "ui/widgets/HideWithTouchOutside.h"

namespace engine {
class RectTransform;
}

namespace Corvane {

class BaseBuff;
class BuffManager;

class RogueLikeGameBuffTipsController;
class RogueLikeGameUIView;

class RogueLikeGameUIController : public GameUIController {
 public:
  using Buff = Config::RogueLike::Buff;
  static constexpr const char* kLayout = "/RogueLikeGameUI";
  static constexpr const char* kLayoutTablet = "/RogueLikeGameUI_IPAD";
  // Seconds after the last praise fill before the bar empties again.
  static constexpr float kExtraPraiseResetDelay = 0.2f;
  static constexpr const char* kOrderCoinSprite = "RogueLike_Coin_order";

  // The HUD from the layout at `path` under `parent`; null when it does not load.
  static RogueLikeGameUIController* Create(const std::string& path, engine::GameObject* parent);
  // HUDs alive now (the shield falls back to going on at once without one).
  static int LiveCount();

  RogueLikeGameUIController();
  ~RogueLikeGameUIController() override;
  const RogueLikeGameUIView& View() const { return *_view; }

  void Awake() override;
  void OnDestroy() override;
  void Tick(float deltaTime) override;
  void DoBoostAnim() override {}
  void RefreshBoostIconVisible() override {}
  void RefreshOnScreenOrientationChanged() override {}

  void SetLevelTargetImage(engine::Image* image, int passType) const;
  void FlyBuffEffects();
  void OnBuffFlyEnd(std::shared_ptr<Buff> buffConfig);
  void UpdateDoubleCoinBuff();
  void SetExtraPraiseUi(float progress);
  void OnExtraPraiseEvent(BaseEvent& event);
  void OnConsumeBuffEvent(BaseEvent& event);
  void OnBuffButtonClick();

  // Where the chosen buff flies (the buff button when its own place is missing).
  engine::GameObject* FlyTargetOf(const Buff* row) const;
  BuffManager* Buffs() const;
  RogueLikeGameBuffTipsController* Tips() const { return _buffTtp.Get(); }

  engine::Ref<engine::GameObject> _extraPraiseTransform;
  engine::Ref<engine::Image> _extraPraiseImage;
  engine::Ref<engine::GameObject> gameTimeEffect;
  engine::Ref<engine::GameObject> BuffButton;
  engine::Ref<engine::GameObject> ShieldMask;
  engine::Ref<engine::Text> ShieldNumText;
  engine::Ref<engine::GameObject> DoubleGroup;
  engine::Ref<engine::Text> DoubleNumText;

 protected:
  void PrivateInit() override;
  // Every coin picture of a served order's effect becomes the event's coin.
  void DressCoinEffect(engine::GameObject* effect) override;

 private:
  engine::GameObject* At(const char* path) const;
  void RefreshShieldCounter();
  engine::Routine DelaySetExtraPraiseProgress();

  std::unique_ptr<RogueLikeGameUIView> _view;
  engine::Ref<RogueLikeGameBuffTipsController> _buffTtp;
  engine::RoutineHandle praiseReset_;
  bool listening_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The tips panel under "TipsGroup": one cell per buff kind (the price,
// cooker count and cooker speed buffs one per food or cooker); a touch
// outside "__TipsImage" hides it.
class RogueLikeGameBuffTipsController : public HideWithTouchOutside {
 public:
  static constexpr const char* kCellLayout = "/RogueLikeGameUITipsCell";
  void Init(LevelCollection* levelCollection);
  bool IsCanShow() const { return _isCanShow; }
  engine::RectTransform* GetTouchCheckRect() override;
  // The cells' (description, amount) in order, for the tips' texts.
  std::vector<std::pair<std::string, std::string>> CellTexts() const;

 private:
  engine::Ref<engine::RectTransform> _checkRt;
  LevelCollection* _levelCollection = nullptr;  // not owned
  bool _isCanShow = false;
};

// One tips cell: the description of its buffs and their summed amount.
class RogueLikeGameUITipsCellController : public engine::Behaviour {
 public:
  RogueLikeGameUITipsCellController() = default;
  // A copy has no binding; it binds when it wakes.
  RogueLikeGameUITipsCellController(const RogueLikeGameUITipsCellController& other) : engine::Behaviour(other) {}
  static RogueLikeGameUITipsCellController* Create(engine::Transform* parent);
  void Awake() override;
  const RogueLikeGameUITipsCellView& View() const { return _view; }
  void Init(const std::vector<const BaseBuff*>& buffs, int buffType);
  // "+10%", "-2.5s": the sign, the amount and the suffix.
  static std::string AmountText(const std::vector<const BaseBuff*>& buffs, int buffType);

 private:
  void Bind();
  RogueLikeGameUITipsCellView _view;
  bool bound_ = false;
};

// The shield effect over the level; its end goes on with the level.
class Protective_cover_TXController : public UIWindow {
 public:
  // Without an end from the animation the level goes on after this long.
  static constexpr float kEndTimeOut = 3.0f;
  Protective_cover_TXController() = default;
  // A copy has no binding; it binds when it wakes.
  Protective_cover_TXController(const Protective_cover_TXController& other) : UIWindow(other) {}
  static Protective_cover_TXController* Open();
  void PrivateAwake() override;
  const Protective_cover_TXView& View() const { return _view; }
  void Update() override;
  void end();

 private:
  Protective_cover_TXView _view;
  float waited_ = 0;
  bool ended_ = false;
};

}  // namespace Corvane
