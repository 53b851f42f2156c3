#pragma once
// The achievements window "Common/AchievementsUI" (one row per achievement:
// description, card icon, stars, progress and the stage's claim) and the
// achievement-unlocked notice "Common/Notice1", which shows the first reached
// stage not yet announced and then resumes the check chain that opened it.
// Rows find their children by path. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class AchievementsUIController;

class AchievementsItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/AchievementsItem";
  void SetData(AchievementsUIController* parent, std::string dataId, bool isInList);
  void Start() override;
  void ReloadFromData();
  void OnClaimClick();
  // Whether this row's claim button shows.
  bool CanClaim() const;

  std::string DataId;
  bool IsInList = true;
  engine::Ref<AchievementsUIController> Parent;
  engine::Ref<engine::Text> DesText, ClamButtonText, RewardText, ProgresText;
  engine::Ref<engine::Button> ClamButton;
  engine::Ref<engine::Image> RewardSp, IconImage;
  engine::Ref<engine::Transform> StarNode;
  std::map<int, engine::Ref<engine::Transform>> StarSpTransform;
  engine::Ref<engine::Slider> ProgresBar;

 private:
  bool bound_ = false;
};

class AchievementsUIController : public UIWindow {
 public:
  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> Panel, Content;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::Button> CloseButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void ReloadFromData();
  void OnClickClose();

  engine::Ref<engine::Transform> Content;
  engine::Ref<AchievementsItemController> FirstClamItem;

 private:
  View _view;
  engine::Ref<engine::Transform> panel_;
};

class Notice1Controller : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Notice1";
  // Opens the notice when a reached stage waits to be announced, `next`
  // running once it is gone; false (and `next` dropped) when none waits.
  static bool OpenIfDue(std::function<void()> next);

  // The children the notice reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> Panel;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Button> CloseButton, ShareButton;
    engine::Ref<engine::GameObject> AchievementsItem;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnDestroy() override;
  void OnCloseClick();

  std::string AchievementId;
  std::string AchievementName;
  // What resumes the check chain once the notice is gone.
  std::function<void()> NextCheck;

 private:
  View _view;
  engine::Ref<engine::Transform> panel_;
};

}  // namespace Corvane
