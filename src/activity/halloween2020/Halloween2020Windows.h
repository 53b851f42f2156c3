#pragma once
// The Halloween 2020 ways into its levels: the level-start window (the
// current level's targets from its map 97 row, boosts, play) and the
// quick-play button under the lobby's Halloween button group, which opens
// it while the event runs. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ui/LevelEventHubViews.h"
#include "activity/ui/LobbyQuickPlayButton.h"
#include "app/EventDispatcher.h"
#include "economy/LevelEnums.h"
#include "lobby/buttons/IMainUIScrollListButton.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelStartModel;
class Halloween2020LevelBoosts;
class Halloween2020LevelTargets;

class Halloween2020StartUIController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT, GameModeGroup, UsePropsGroup;
    engine::Ref<engine::Button> CloseButton, PlayButton;
    engine::Ref<engine::Text> TitleText, TimeText;
    engine::Ref<engine::GameObject> DoubleGroup, FloatingObject;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static constexpr const char* kPath = "Halloween2020/Halloween2020StartUI";
  static constexpr const char* kPlateDefault = "Halloween2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Halloween2020_levelStart_icon_boost_plate_2";
  static Halloween2020StartUIController* Open(bool isAuto, std::function<void()> onClose = {});
  Halloween2020StartUIController();
  ~Halloween2020StartUIController() override;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;
  // The boost slot's button (0 to 3), as the panel handles it.
  void OnClickBoost(int slot);
  void OnCloseClick();
  void OnPlayClick();
  void OnRefreshBoostStoreEvent(BaseEvent& e);
  // The boosts of the level: the selected ones, then the streak's, each once.
  std::vector<BoostTypeEnum> PlayBoosts() const;
  const std::shared_ptr<ActivityLevelConfig>& Level() const { return level_; }
  Halloween2020LevelTargets* LevelTargets() const { return _xmasLevelTargets.get(); }
  Halloween2020LevelBoosts* LevelBoosts() const { return _xmasLevelBoosts.get(); }

 private:
  View _view;
  void Listen(bool on);
  std::shared_ptr<ActivityLevelConfig> level_;
  std::unique_ptr<ActivityLevelStartModel> startModel_;
  std::unique_ptr<Halloween2020LevelTargets> _xmasLevelTargets;
  std::unique_ptr<Halloween2020LevelBoosts> _xmasLevelBoosts;
  std::function<void()> onClose_;
  bool listening_ = false;
};

class Halloween2020ActivityModel;

struct Halloween2020QuickPlayTypes {
  using Model = Halloween2020ActivityModel;
  static constexpr const char* kLayout = "UI/Halloween2020/Halloween2020QuickPlayButton";
  static void OnClick();
};

// The button in the lobby's quick-play slot (emptied first) while the event runs.
class Halloween2020QuickPlayButtonController final
    : public LobbyQuickPlayButton<Halloween2020QuickPlayTypes, Halloween2020QuickPlayButtonController> {
 public:
  static constexpr const char* kLayout = Halloween2020QuickPlayTypes::kLayout;
};

// The event's button in the lobby's event list: the time left in the
// event's state, a reminder while a reward waits; shown while the event runs
// or is in its reward period. It makes the quick-play button when it starts,
// shows the coins that fly to it, and runs its own first-time guide.
class Halloween2020ButtonController : public engine::Behaviour, public IMainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "UI/Halloween2020/Halloween2020Button";
  static constexpr const char* kAppearState = "Halloween2020Button_appear";
  static constexpr int kGuideStep = 60001;
  static Halloween2020ButtonController* Create(engine::Transform* parent);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnClick();
  void RefreshTimer();
  // "+n" (or "-n") with the coin icon over the button while its appear animation plays.
  void PlayRewardAnimation(int count);
  // While the event runs and its guide step is not finished: the guide on
  // this button starts 0.3 s later; true when it was started.
  bool TryShowGuide();

  std::string Key() override { return "Halloween2020"; }
  int Index() const override { return index_; }
  void SetIndex(int value) override { index_ = value; }
  int SortOrder() const override { return sortOrder_; }
  void SetSortOrder(int value) override { sortOrder_ = value; }
  engine::GameObject* ButtonGameObject() override { return gameObject(); }
  engine::Transform* ButtonTransform() override { return transform(); }
  bool IsTop() override { return false; }

 private:
  void SetVisible();
  engine::Routine ShowGuideLater();
  int index_ = -1;
  int sortOrder_ = -1;
  float time_ = 0;
  bool sentBi_ = false;
  std::optional<EventListenerToken> coinsFly_, stateUpdate_;
};

// The notices: the start notice (`type` 0 opened by the lobby, which leads
// into the main window; 1 from a floating badge, which only closes), the
// lucky-days notice and the reward-period notice.
class Halloween2020StartNoticeController : public UIWindow {
 public:
  using View = LevelEventStartNoticeView;
  const View& view() const { return _view; }
  static constexpr const char* kPath = "Halloween2020/Halloween2020Notice";
  static Halloween2020StartNoticeController* Open(int type);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  void OnPlay();
  void OnClose();
  int Type() const { return type_; }

 private:
  View _view;
  int type_ = 0;
  float time_ = 0;
};

class Halloween2020ChaseNoticeController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> closeButton, ConfirmButton;
    engine::Ref<engine::Text> RateText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static constexpr const char* kPath = "Halloween2020/Halloween2020DoubleRewardNotice";
  static Halloween2020ChaseNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay();

 private:
  View _view;
};

class Halloween2020EndNoticeController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> WinStreakNotice;
    engine::Ref<engine::Button> closeButton, PlayButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static constexpr const char* kPath = "Halloween2020/Halloween2020ShowtimeNotice";
  static Halloween2020EndNoticeController* Open(int type);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay();

 private:
  View _view;
  int type_ = 0;
};

// The golden ticket window: its price (or "ID" and the configured shop id
// when the shop has no such item), buy, and the purchased state. A purchase
// that finishes while it is open closes it at once, without `onClose`.
class Halloween2020BuyController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::Button> CloseButton, CostButton, AlreadyActivatedButton;
    engine::Ref<engine::Text> PriceText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static constexpr const char* kPath = "Halloween2020/Halloween2020GoldenCouponActiveNotice";
  static Halloween2020BuyController* Open(std::function<void()> onClose = {});
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnBuyClick();
  void OnCloseClick();
  // `fromPurchase`: the ticket was just granted; the window goes at once.
  void RefreshTicketState(bool fromPurchase);

 private:
  View _view;
  std::function<void()> onClose_;
  uint64_t listener_ = 0;
  bool listening_ = false;
};

struct Halloween2020WindowsInstall {
  static void Install();
  static void Uninstall();
};

}  // namespace Corvane
