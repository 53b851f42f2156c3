#pragma once
// The spin result window "GallerySpin/GallerySpinReward": a card-pack slot
// shows one cell counting the new cards and one counting the fragments; an
// item slot one cell with its picture and amount. Its close, taken only from
// 0.8 s after it is filled, flies each cell's reward as the cells go. The
// cell also shows a single card (picture or shadow, new mark) that follows
// the collection.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gallery/games/spin/GallerySpinDraw.h"
#include "gallery/games/spin/GallerySpinRewardViews.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

namespace Config {
class CardConfig;
}

class GallerySpinRewardCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/GallerySpin/GallerySpinRewardCell";
  static constexpr float kFlySeconds = 0.8f;
  enum class Mode { None, Item, Summary, Card };

  static GallerySpinRewardCellController* Create(engine::Transform* parent);
  static GallerySpinRewardCellController* Create(engine::Transform* parent, const std::string& imageName, int rewardId,
                                                 int num);
  static GallerySpinRewardCellController* Create(engine::Transform* parent, std::shared_ptr<Config::CardConfig> card);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init(const std::string& imageName, int rewardId, int num);
  void Init(int newCardNum, int newCardChipNum);
  void Init(std::shared_ptr<Config::CardConfig> card) { Refresh(std::move(card)); }
  void Refresh(std::shared_ptr<Config::CardConfig> card);
  void ShowExchangeEffect();

  Mode CellMode() const { return mode_; }
  bool HasCloseAction() const { return static_cast<bool>(m_CloseAction); }
  int ExchangeSoundId() const { return m_ExchangeSoundId; }
  const std::shared_ptr<Config::CardConfig>& Card() const { return m_CardConfig; }
  engine::GameObject* ExchangeEffect() const { return m_ExchangeEffect.Get(); }
  const GallerySpinRewardCellView& View() const { return _view; }

 private:
  void Bind();
  void OnNewCard(BaseEvent& e);
  void StopExchange();

  engine::Ref<engine::GameObject> m_ExchangeEffect;
  int m_ExchangeSoundId = -1;
  std::shared_ptr<Config::CardConfig> m_CardConfig;
  std::function<void()> m_CloseAction;
  GallerySpinRewardCellView _view;
  Mode mode_ = Mode::None;
  std::uint64_t listenToken_ = 0;
  bool bound_ = false;
};

class GallerySpinRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = "GallerySpin/GallerySpinReward";
  static constexpr float kMinShowSeconds = 0.8f;
  // Raised when the result window closes.
  static constexpr const char* GALLERY_SPIN_CLOSED = "GALLERY_SPIN_CLOSED";

  static GallerySpinRewardController* Open();

  void PrivateAwake() override;
  void Update() override;
  void Init(const GallerySpinModel& result);
  void OnBtnClose();
  const GallerySpinRewardView& View() const { return _view; }
  const GallerySpinRewardView& view() const { return _view; }

 private:
  GallerySpinRewardView _view;
  GallerySpinModel _model;
  engine::Ref<engine::Transform> _rewardGroup;
  float m_Tick = 0;
};

}  // namespace Corvane
