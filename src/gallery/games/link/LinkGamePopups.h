#pragma once
// The pop-ups around the link-tiles game: the continue window at time-out (a
// revive for gems, or free once for a new player, or give up), the chest's
// reward window whose items fly to their counters when it closes, the tips
// window listing every reward a chest can give, the help window, and the box
// that flies from the cleared board's centre to the chest when a level ends.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "gallery/games/link/LinkGameViews.h"
#include "ui/UIWindow.h"
#include "ui/views/FlyBoxView.h"
#include "ui/widgets/CloseWithTouchOutside.h"

namespace engine {
class Transform;
}

namespace Corvane {

namespace Config {
class RewardsConfig;
}

class GallerySameConnectionContinueUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "GallerySameConnection/GallerySameConnectionContinueUI";
  static GallerySameConnectionContinueUIController* Open();
  void PrivateAwake() override;
  void OnDestroy() override { StopSound(); }
  void Init(std::function<void()> continueAction, std::function<void()> giveUpAction, int leftNum);
  void OnContinueClick();
  void OnFreeClick();
  void OnCloseClick();
  void OnInformationClick();

 private:
  void StopSound();
  void Close();
  GallerySameConnectionContinueUIView _view;
  std::function<void()> _continueAction;
  std::function<void()> _giveUpAction;
  int _soundId = -1;
};

class GallerySameConnectionRewardItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/GallerySameConnection/GallerySameConnectionRewardItem";
  static constexpr float kFlySeconds = 0.5f;
  static GallerySameConnectionRewardItemController* Create(engine::Transform* parent);
  void Init(std::shared_ptr<Config::RewardsConfig> rewardConfig, int num);
  // The reward flies to its counter as the window goes.
  void OnDestroy() override;

 private:
  GallerySameConnectionRewardItemView _view;
  std::shared_ptr<Config::RewardsConfig> _config;
  int _num = 0;
};

class GallerySameConnectionRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = "GallerySameConnection/GallerySameConnectionReward";
  static GallerySameConnectionRewardController* Open(const std::vector<int>& rewards, int lv,
                                                     std::function<void()> callback);
  void PrivateAwake() override;
  void Start() override;
  void SetData(const std::vector<int>& rewards, int lv, std::function<void()> callback);
  void OnCloseClick();
  void OnCloseWindow(bool) override {}
  void OnAnimationFinished() {}

  engine::Transform* ContentTransform = nullptr;
  std::vector<int> Rewards;
  std::function<void()> Callback;

 private:
  GallerySameConnectionRewardView _view;
};

class GallerySameConnectionTipCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/GallerySameConnection/GallerySameConnectionTipCell";
  static GallerySameConnectionTipCellController* Create(engine::Transform* parent);
  void Init(int id, int num);

 private:
  GallerySameConnectionTipCellView _view;
};

class GallerySameConnectionTipsUIController : public CloseWithTouchOutside {
 public:
  static constexpr const char* kPath = "GallerySameConnection/GallerySameConnectionTipsUI";
  static constexpr const char* kCells = "Root/BackgroundImage/ShowGroup/PropGroup";
  static GallerySameConnectionTipsUIController* Open();
  // Every (reward id, amount) a chest can give, first place kept, weight 0 left out.
  static std::vector<std::pair<int, int>> ChestPairs();
  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;

 private:
  GallerySameConnectionTipsUIView _view;
};

class GallerySameConnectionHelpController : public UIWindow {
 public:
  static constexpr const char* kPath = "GallerySameConnection/GallerySameConnectionHelp";
  static GallerySameConnectionHelpController* Open();
  void PrivateAwake() override;

 private:
  GallerySameConnectionHelpView _view;
};

// The box flying in a straight line; it closes itself on landing and asks the game window for its box guide.
class FlyBoxController : public UIWindow {
 public:
  static constexpr const char* kPath = "GallerySameConnection/FlyBox";
  static FlyBoxController* Open();
  void PrivateAwake() override;
  void Init(float duration, engine::Vector3 srcPos, engine::Vector3 destPos);
  void Update() override;
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

 private:
  FlyBoxView _view;
  float _duration = 0;
  bool _flying = false;
  engine::Vector3 _src{};
  engine::Vector3 _dest{};
  engine::Vector3 _speed{};
};

}  // namespace Corvane
