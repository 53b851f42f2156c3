#pragma once
// The gallery's one card widget: the card picture or its shadow, its stars and
// the marks for a new card, a card that can be bought with fragments and a
// duplicate. Shelf cells (mode Gallery) are tappable and show the new mark; the
// large card of a detail window (Info) and a drawn card (Lottery) are not.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryViewBinding.h"

namespace engine {
class GameObject;
}  // namespace engine

class BaseEvent;

namespace Corvane {

namespace Config {
class CardConfig;
}
struct GalleryLotteryModel;

// The plain binding of the cell layout "UI/Gallery/GalleryCardCell": binding
// always moves the root to its local zero first; a child the layout lacks
// fails it with a logged error naming the layout and the path.
class GalleryCardCellView : public GalleryPlainView {
 public:
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Transform> tf_SimpleCard;
  engine::Ref<engine::Image> _img_SimpleCard;
  engine::Ref<engine::Transform> tf_DisSimpleCard;
  engine::Ref<engine::Image> _img_DisSimpleCard;
  engine::Ref<engine::Transform> tf_DisStarImageBg;
  engine::Ref<engine::Image> _img_DisStarImageBg;
  engine::Ref<engine::Transform> tf_AchievementCard;
  engine::Ref<engine::Image> _img_AchievementCard;
  engine::Ref<engine::Transform> tf_DisAchievementCard;
  engine::Ref<engine::Image> _img_DisAchievementCard;
  engine::Ref<engine::Transform> tf_DisStarImageBg_1;
  engine::Ref<engine::Image> _img_DisStarImageBg_1;
  engine::Ref<engine::Transform> tf_DIsDecorationGroup;
  engine::Ref<engine::Transform> tf_imgBgLevel1;
  engine::Ref<engine::Transform> tf_imgBgLevel2;
  engine::Ref<engine::Transform> tf_imgBgLevel3;
  engine::Ref<engine::Transform> tf_imgBgLevel4;
  engine::Ref<engine::Transform> tf_imgBgLevel5;
  engine::Ref<engine::Transform> tf_DisabledImageBgLevel;
  engine::Ref<engine::Transform> tf_img;
  engine::Ref<engine::Image> _img_img;
  engine::Ref<engine::Transform> tf_Info;
  engine::Ref<engine::Transform> tf_InfoBtn;
  engine::Ref<engine::Button> _btn_InfoBtn;
  engine::Ref<engine::Image> _img_InfoBtn;
  engine::Ref<engine::Transform> tf_InfoBtnText;
  engine::Ref<engine::Text> _txt_InfoBtnText;
  engine::Ref<engine::Transform> tf_Stars;
  engine::Ref<engine::Transform> tf_StarImage1;
  engine::Ref<engine::Image> _img_StarImage1;
  engine::Ref<engine::Transform> tf_StarImage2;
  engine::Ref<engine::Image> _img_StarImage2;
  engine::Ref<engine::Transform> tf_StarImage3;
  engine::Ref<engine::Image> _img_StarImage3;
  engine::Ref<engine::Transform> tf_StarImage4;
  engine::Ref<engine::Image> _img_StarImage4;
  engine::Ref<engine::Transform> tf_StarImage5;
  engine::Ref<engine::Image> _img_StarImage5;
  engine::Ref<engine::Transform> tf_Flag;
  engine::Ref<engine::Transform> tf_ExchangeState;
  engine::Ref<engine::Animator> _anim_ExchangeState;
  engine::Ref<engine::Transform> tf_NewState;
  engine::Ref<engine::Animator> _anim_NewState;
  engine::Ref<engine::Transform> tf_NewState2;
  engine::Ref<engine::Image> _img_NewState2;
  engine::Ref<engine::Transform> tf_RepeatState;
  engine::Ref<engine::Animator> _anim_RepeatState;
  engine::Ref<engine::Transform> tf_imgBgLevel5_1;
  engine::Ref<engine::Transform> tf_DisStars;
  engine::Ref<engine::Transform> tf_DisStarImage1;
  engine::Ref<engine::Image> _img_DisStarImage1;
  engine::Ref<engine::Transform> tf_DisStarImage2;
  engine::Ref<engine::Image> _img_DisStarImage2;
  engine::Ref<engine::Transform> tf_DisStarImage3;
  engine::Ref<engine::Image> _img_DisStarImage3;
  engine::Ref<engine::Transform> tf_DisStarImage4;
  engine::Ref<engine::Image> _img_DisStarImage4;
  engine::Ref<engine::Transform> tf_DisStarImage5;
  engine::Ref<engine::Image> _img_DisStarImage5;

  GalleryCardCellView();

  // The star k (1 to 5) of a row: its level background, star and grey star.
  engine::Transform* Level(int k) const;
  engine::Transform* Star(int k) const;
  engine::Transform* DisStar(int k) const;
};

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
  const GalleryCardCellView& View() const { return view; }

  engine::Ref<engine::GameObject> ROOT;
  bool doesRepeat = false;

 private:
  void StopExchangeSound();

  engine::Ref<engine::RectTransform> _rectTransform;
  CardPtr config_;
  GalleryCardCellView view;
  DisplayType _displayType = DisplayType::Gallery;
  Cells _controllers;
  int _indexAtControllers = -1;
  engine::Ref<engine::GameObject> m_ExchangeEffect;
  int m_ExchangeSoundId = -1;
  bool mHaveOwned = false;
  // Found by the cell itself: the duplicate's debris text and the effect's parent.
  engine::Ref<engine::Text> repeatText_;
  engine::Ref<engine::GameObject> effectParent_;
  EventListenerToken newCardToken_ = 0;
  EventListenerToken debrisToken_ = 0;
};

}  // namespace Corvane
