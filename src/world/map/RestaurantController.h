#pragma once
// One restaurant of the current world on the map. Shows the restaurant's
// progress by one of five animation states (locked, key counter, opening,
// current, completed), a download button with a progress fill while its
// resources are missing, and opens the restaurant window on a tap (or the key
// window for a locked restaurant, or a download prompt). Follows every
// download of its restaurant, whoever started it. Main thread only.
#include <functional>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "app/GameEvents.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "world/download/RestaurantDownloadingListener.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelModel;
class RestaurantAnimationController;
class RestaurantModel;
class WorldModel;

class RestaurantController : public engine::Behaviour, public RestaurantDownloadingListener {
 public:
  // The download progress, 0 to 1.
  using RefreshDownloadStates = std::function<void(float)>;

  // Widgets that show the same restaurant's download chain themselves on
  // and off; the node calls the chain whenever its progress changes.
  class DownloadStatesChain {
   public:
    int Add(RefreshDownloadStates fn);
    void Remove(int id);
    // Drops every link (a gallery cell that saw the download end clears the chain).
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    void operator()(float progress) const;

   private:
    std::vector<std::pair<int, RefreshDownloadStates>> list_;
    int next_ = 0;
  };

  // The most a running download shows: all of it only once it finished.
  static constexpr float kMaxRunningProgress = 0.99f;
  // The hand pointer under a node whose restaurant was never played.
  static constexpr const char* kHandGuidePath = "UI/Common/CommonHandGuide";

  std::shared_ptr<WorldModel> worldModel;
  std::shared_ptr<RestaurantModel> restaurantModel;
  engine::Ref<engine::Button> DownloadButton;
  engine::Ref<engine::GameObject> DownloadButtonNode;
  engine::Ref<engine::Text> DownloadText;
  engine::Ref<engine::Image> DownlaodImage;
  DownloadStatesChain RefreshDownloadStatesDelegate;
  engine::Ref<engine::GameObject> m_GuideArrow;
  // The node's lock "restaurant/lock"; null when the layout has none.
  engine::Ref<engine::Transform> LockTransform;

  void Init(std::shared_ptr<WorldModel> wm, std::shared_ptr<RestaurantModel> rm);
  int MapId() const { return _mapId; }
  RestaurantAnimationController* Animator() const;

  // Refreshes the model and the node's look.
  void Refresh();
  // The tap; `bi` names the entry point ("map", "lobby").
  void OnBtnOpenRestaurant(const std::string& bi);
  // True when the restaurant window was opened.
  bool OpenLevelProperty(OpenLevelUIEvent::Tab tab, std::shared_ptr<LevelModel> levelModel);
  bool IsShouldShowArrow() const;
  void RefreshKeyCount();
  void OnBtnDownload();

  // RestaurantDownloadingListener.
  void Prepare2Download(bool isDownloadingStarter) override;
  void OnDownloadVersionFileFailed() override;
  void OnDownloadResFailed() override;
  void OnDownloadFinished() override;
  void OnDownloading(float rate) override;

  // Bus listeners.
  void OnScroll2FirstKeyLevel(BaseEvent& e);
  void OnScroll2Level(BaseEvent& e);
  void OnUnlockNewRestaurant(BaseEvent& e);

  // Keys collected in the current world (what restaurant unlocks compare).
  static int KeysInThisWorld();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetProgress(float fill, int maxPercent = 100);
  void ShowDownloadButton(bool shown, bool faceShown);
  void CreateGuideArrow();
  void OnFailedDownload();

  int _mapId = 0;
  engine::Ref<engine::Button> _button;
  engine::Ref<RestaurantAnimationController> _animator;
  engine::Ref<engine::GameObject> _root;
  bool listening_ = false;
  bool registered_ = false;
};

}  // namespace Corvane
