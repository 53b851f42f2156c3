#pragma once
// The buff choice before a level and its two offers. The choice window shows
// one card per offered buff; the fourth card (position 3) stays behind a lock
// until the paid card is unlocked (diamonds, an advert or the golden coupon).
// Confirming takes the selected buff and asks for the next pop-up (the start
// window); the redraw button redraws once per offer, free with the coupon,
// otherwise through the redraw offer. A redraw replaces every card of the old
// offer; a card position the new offer lacks is hidden.
#include <optional>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class GameObject;
class Text;
class Transform;
}

namespace Corvane {

// "RogueLikeBuffChooseCell": the card's open face and its locked face.
class RogueLikeBuffChooseCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeBuffChooseCell";
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Button> BGNormal;
  engine::Ref<engine::Text> NameText, DesText;
  engine::Ref<engine::Image> BuffBg, BuffIcon;
  engine::Ref<engine::Button> LockMask;
  engine::Ref<engine::Text> LockNameText, LockDesText;
  engine::Ref<engine::Image> LockBuffBg, LockBuffIcon, BoundYellow;
  engine::Ref<engine::Animator> LockAnimator;
  RogueLikeBuffChooseCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

class RogueLikeBuffChooseCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "RogueLikeBuffChooseCell";
  static constexpr const char* kLevelBg = "UI_RogueLikeBuffChoose_BG_Level";
  static RogueLikeBuffChooseCellController* Create(engine::Transform* parent);
  RogueLikeBuffChooseCellController() = default;
  // A copy binds its own card when it wakes.
  RogueLikeBuffChooseCellController(const RogueLikeBuffChooseCellController& o)
      : engine::Behaviour(o), buffId_(o.buffId_), lock_(o.lock_) {}
  const RogueLikeBuffChooseCellView& view() const { return view_; }
  // The image of "BGNormal", whose sprite shows the buff's level.
  engine::Image* bgImage() const { return bgImage_.Get(); }
  void Init(int buffId, int position);
  int BuffId() const { return buffId_; }
  bool Locked() const { return lock_; }
  void OnSelectClick();
  void OnLockClick();
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUnlock();
  engine::Routine HideMaskLater();
  engine::GameObject* LockMaskObject() const;
  RogueLikeBuffChooseCellView view_;
  engine::Ref<engine::Image> bgImage_;
  int buffId_ = 0;
  bool lock_ = false;
  std::optional<EventListenerToken> token_;
};

class RogueLikeBuffChooseController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeBuffChoose";
  static constexpr const char* kBuffGroup = "ROOT/BGGroup/MiddleGroup/BuffGroup";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, OkButton, ResetButton, HelpButton;
    engine::Ref<engine::GameObject> BuffGroup;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeBuffChooseController* Open();
  static RogueLikeBuffChooseController* Get();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;

  // Selects the card under the screen point, as a tap on it would.
  void ChooseByGuide(float x, float y);
  void RefreshBuff();
  void OnCloseClick();  // confirm
  void CloseWindow();
  void OnRefreshClick();
  void OnClickBuffBook();

  RogueLikeBuffChooseCellController* SelectedChooseCell() const { return selected_.Get(); }
  void SelectedChooseCell(RogueLikeBuffChooseCellController* cell) { selected_ = cell; }
  std::vector<RogueLikeBuffChooseCellController*> Cells() const;
  const std::vector<int>& Buffs() const { return buffs_; }

 private:
  engine::GameObject* ResetObject() const;
  View _view;
  void ShowCards();
  std::vector<int> buffs_;
  std::vector<engine::Ref<RogueLikeBuffChooseCellController>> cells_;
  engine::Ref<RogueLikeBuffChooseCellController> selected_;
};

// The redraw offer: diamonds, a rewarded advert, or the golden coupon offer.
class RogueLikeRefreshUIController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeRefreshUI";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, BuyRefreshButton, BuyGoldButton, VideoButton;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> DownGroup;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeRefreshUIController* Open();
  static RogueLikeRefreshUIController* Get();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnBuyRefreshClick();
  void OnClickWatchAds();
  void OnBuyGoldClick();
  void OnCloseClick();

 private:
  View _view;
};

// The unlock offer of the paid card: diamonds, an advert or the coupon offer.
class RogueLikeUnLockUIController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeUnLockUI";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, DiamondBuyButton, BuyGoldButton, VideoButton;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> DownGroup;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeUnLockUIController* Open();
  static RogueLikeUnLockUIController* Get();
  void PrivateAwake() override;
  void OnDiamondBuy();
  void OnClickWatchAds();
  void OnOpenGoldern();
  void OnCloseClick();

 private:
  View _view;
};

// A redraw outside the choice window (an offer bought while it is closed):
// redraws the saved offer, or takes nothing when a buff of it is chosen.
bool RedrawOfferFromOffer();

}  // namespace Corvane
