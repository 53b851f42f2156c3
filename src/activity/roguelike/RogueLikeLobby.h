#pragma once
// The ways into the event and its small windows around the map: the lobby
// list's event button (type 210) and album button (type 214, only in the
// event's scene), the main window over the map, the golden coupon offer, the
// coupon's reward window, the rules window and the give-up confirmation.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/album/GalleryActivityModel.h"
#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}

namespace Corvane {

// "RogueLikeButton": the event's lobby list button.
class RogueLikeButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeButton";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> Reminder;
  RogueLikeButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// "RogueLikeGalleryButton": the same button with the album's download state.
class RogueLikeGalleryButtonView : public RogueLikeButtonView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeGalleryButton";
  engine::Ref<engine::GameObject> DownloadState, DownloadButton;
  engine::Ref<engine::Image> ImageProgress;
  engine::Ref<engine::Text> TextProgress;
  RogueLikeGalleryButtonView();
};

class RogueLikeButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "RogueLikeButton";
  RogueLikeButtonController() = default;
  // A copy binds its own button when it wakes.
  RogueLikeButtonController(const RogueLikeButtonController& o) : MainUIScrollListButton(o) {}
  const RogueLikeButtonView& view() const { return view_; }
  static RogueLikeButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  bool TryShowGuide();
  void OnButtonClick();
  void UpdateTimeStr();
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  RogueLikeButtonView view_;
  float clock_ = 0;
  bool removed_ = false;
};

class RogueLikeGalleryButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "RogueLikeGalleryButton";
  static constexpr const char* kDownloadType = "OPS_EVENT_TYPE_EASTER2022";
  static RogueLikeGalleryButtonController* Create(engine::Transform* parent);
  RogueLikeGalleryButtonController() = default;
  RogueLikeGalleryButtonController(const RogueLikeGalleryButtonController& o) : MainUIScrollListButton(o) {}
  const RogueLikeGalleryButtonView& view() const { return view_; }
  std::string Key() override;
  void OnClick();
  void UpdateInfo();
  void ShowDownloadState();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  RogueLikeGalleryButtonView view_;
  std::shared_ptr<GalleryActivityModel> model_;
  bool downloadStateFlag_ = false;
  float clock_ = 0;
  bool started_ = false;
  std::optional<EventListenerToken> token_;
};

class RogueLikeMainUIController : public UIWindow {
 public:
  RogueLikeMainUIController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeMainUIController(const RogueLikeMainUIController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeMainUI";
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "RogueLike/RogueLikeMainUI";
    static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeMainUI";
    engine::Ref<engine::Button> PlayButton, ReturnButton, StageRewardButton, InformationButton;
    engine::Ref<engine::GameObject> RedPoint, SliderGroup;
    engine::Ref<engine::Text> TimeSliderText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeMainUIController* Open();
  static RogueLikeMainUIController* Get();
  void PrivateAwake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void RefreshCouponButton();
  void UpdateTimeStr();
  void Check();
  // The interstitial on return from a won level; reads (and so clears) the
  // two level flags in order, stopping at the first that fails.
  static bool CheckShowAds();
  void OnReturnClick();

 private:
  engine::Routine CheckAtEndOfFrame();
  View _view;
  // The coupon's price tag; a layout may leave it out.
  engine::Ref<engine::Text> priceText_;
  float clock_ = 0;
  std::optional<EventListenerToken> token_;
};

// "RogueLikeDiamondKeyCell": one reward of the golden track with its total.
class RogueLikeDiamondKeyCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeDiamondKeyCell";
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> NumText;
  RogueLikeDiamondKeyCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

class RogueLikeDiamondKeyCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "RogueLikeDiamondKeyCell";
  // The cell layout under `parent`; null when it does not load.
  static RogueLikeDiamondKeyCellController* Create(engine::Transform* parent);
  RogueLikeDiamondKeyCellController() = default;
  // A copy binds its own cell when it wakes.
  RogueLikeDiamondKeyCellController(const RogueLikeDiamondKeyCellController& o) : engine::Behaviour(o) {}
  void Awake() override;
  // The reward's large icon and its amount as the reward row formats it.
  void SetData(int rewardId, int amount);
  const RogueLikeDiamondKeyCellView& view() const { return _view; }

 private:
  RogueLikeDiamondKeyCellView _view;
};

class RogueLikeDiamondKeyController : public UIWindow {
 public:
  RogueLikeDiamondKeyController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeDiamondKeyController(const RogueLikeDiamondKeyController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeDiamondKey";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, OkButton;
    engine::Ref<engine::GameObject> PropGroup;
    engine::Ref<engine::Text> CapText, CapDescribeText, PriceText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeDiamondKeyController* Open();
  static RogueLikeDiamondKeyController* Get();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnBuyClick();
  void OnClickBuffBook();
  void OnCloseClick();
  // The golden track summed over every stage row: reward id and total, in
  // the order of each id's first appearance.
  static std::vector<std::pair<int, int>> GoldenTrackTotals();

 private:
  View _view;
  std::optional<EventListenerToken> token_;
};

class RogueLikeFixedGetRewardController : public UIWindow {
 public:
  RogueLikeFixedGetRewardController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeFixedGetRewardController(const RogueLikeFixedGetRewardController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeFixedGetReward";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> QuitButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeFixedGetRewardController* Open();
  static RogueLikeFixedGetRewardController* Get();
  void PrivateAwake() override;

 private:
  View _view;
};

class RogueLikeHelpController : public UIWindow {
 public:
  RogueLikeHelpController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeHelpController(const RogueLikeHelpController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeHelp";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> Button;  // the whole window
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::GameObject> BottomGroup;
    // The rules, fixed in the layout.
    engine::Ref<engine::Text> BuffDescribeText, MiddleDescribeText, RightDescriptionText, BottomDescribeText,
        BottomText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeHelpController* Open();
  static RogueLikeHelpController* Get();
  void PrivateAwake() override;

 private:
  View _view;
};

class RogueLikeGiveUpController : public UIWindow {
 public:
  RogueLikeGiveUpController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeGiveUpController(const RogueLikeGiveUpController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeGiveUp";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> close, MapButton, RetryButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeGiveUpController* Open();
  void Init(std::function<void()> onConfirm) { onCloseAction_ = std::move(onConfirm); }
  void PrivateAwake() override;
  void OnConfirm();

 private:
  View _view;
  std::function<void()> onCloseAction_;
};

// The golden coupon's purchase, as every coupon button starts it: nothing
// while the event is closed, the offline notice without network.
void BuyGoldenCoupon();

}  // namespace Corvane
