#pragma once
// The gallery's one card widget: the card picture or its shadow, its stars and
// the marks for a new card, a card that can be bought with fragments and a
// duplicate. Shelf cells (mode Gallery) are tappable and show the new mark; the
// large card of a detail window (Info) and a drawn card (Lottery) are not.
#include <memory>
#include <utility>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

namespace Config {
class CardConfig;
}
struct GalleryLotteryModel;

class GalleryCardCellController : public engine::Behaviour {
 public:
  enum class DisplayType { Gallery = 0, Info = 1, Lottery = 2 };
  using CardPtr = std::shared_ptr<Config::CardConfig>;
  using Cells = std::vector<engine::Ref<GalleryCardCellController>>;

  static constexpr const char* kCellPath = "UI/Gallery/GalleryCardCell";
  static constexpr const char* kEffectPath = "UI/Gallery/GalleryCard_Effect";
  static constexpr const char* kRepeatState = "GalleryCardCellRepeat_appear";

  // A pooled cell under `parent`; null when the template cannot be loaded.
  static GalleryCardCellController* Create(engine::GameObject* parent);
  // Destroys every pooled cell and releases the template.
  static void Clear();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init(CardPtr cardConfig, DisplayType displayType, Cells controllers, int index, bool refresh, bool scale);
  // The shelf's cells the card window pages through, once the shelf holds them all.
  void SetShelf(Cells controllers) { _controllers = std::move(controllers); }
  // A drawn card: drawn when the cell first runs.
  void InitAtLottery(const GalleryLotteryModel& model);
  void UpdateInfo();
  bool RefreshCardImage();  // whether the card is owned
  void RefreshFlag();
  void RefreshDisabled(bool unavailable);
  void ShowExchangeEffect();
  void PlayDebrisAnimation();
  bool IsNewCard() const;
  void OnClickInfo();
  void OnGotNewCard(BaseEvent& e);
  void RefreshDebrisNumChanged(BaseEvent& e);

  const CardPtr& Config() const { return config_; }
  DisplayType Mode() const { return _displayType; }
  engine::GameObject* RepeatObj() const;
  engine::GameObject* NewCardFlag() const;

  engine::Ref<engine::GameObject> ROOT;
  bool doesRepeat = false;

 private:
  engine::GameObject* Node(const char* path) const;
  void Show(const char* path, bool shown) const;
  bool Shown(const char* path) const;
  void StopExchangeSound();

  CardPtr config_;
  DisplayType _displayType = DisplayType::Gallery;
  Cells _controllers;
  int _indexAtControllers = -1;
  engine::Ref<engine::GameObject> m_ExchangeEffect;
  int m_ExchangeSoundId = -1;
  bool mHaveOwned = false;
  EventListenerToken newCardToken_ = 0;
  EventListenerToken debrisToken_ = 0;
};

}  // namespace Corvane
