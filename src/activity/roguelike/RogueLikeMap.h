#pragma once
// The event scene's base window: the run's levels as dots on a sideways
// scrolling map of three layers (background, middle ground, levels). The
// level layer is one first part, ceil(N / 10) loop parts of ten dots for the
// N finite levels, and a last part with the single endless dot. A tap on the
// current dot asks the model for the next pop-up (revive, buff choice or the
// start window). The background and middle ground follow the level layer
// from end to end whatever their widths.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

// "RogueLikeDot": one level dot: its button, its number, its three state
// pictures (pass, current, locked) and the key of an unfinished stage reward.
class RogueLikeDotView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> Number;
  std::array<engine::Ref<engine::GameObject>, 3> States;
  engine::Ref<engine::GameObject> Key;
  RogueLikeDotView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// The endless dot of the last part ("RogueLikeDotInfinite").
class RogueLikeDotInfiniteView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::GameObject> CurPlay, CurPlayBG;
  engine::Ref<engine::Text> Number;
  RogueLikeDotInfiniteView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// "RogueLikeWorld1Part_Loop": the anchors of its ten dots.
class RogueLikeWorld1PartLoopView : public CodeGenView {
 public:
  static constexpr int kDots = 10;
  std::array<engine::Ref<engine::Transform>, kDots> Anchors;
  RogueLikeWorld1PartLoopView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// The map's plain pieces (background copy, the seven middle-ground parts):
// only their root is used.
class RogueLikeWorld1PartPieceView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> Root;
  RogueLikeWorld1PartPieceView() { Bind("", Root); }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};
using RogueLikeWorld1PartBGView = RogueLikeWorld1PartPieceView;
using RogueLikeWorld1PartMgView = RogueLikeWorld1PartPieceView;

// "RogueLikeWorld1Part_first": the start of the level layer; its button is unused.
class RogueLikeWorld1PartFirstView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> Root;
  engine::Ref<engine::Button> Restaurant;
  RogueLikeWorld1PartFirstView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// "RogueLikeWorld1Part_last": the endless dot, whose own binding is bound
// in place (its position is kept).
class RogueLikeWorld1PartLastView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> EndlessDot;
  RogueLikeDotInfiniteView EndlessDotView;
  RogueLikeWorld1PartLastView() { Bind("RenderNode/Dot1/RogueLikeDotInfinite", EndlessDot); }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

class RogueLikeDotController : public engine::Behaviour {
 public:
  enum class DotState { Non = 0, Pass = 1, CurPlay = 2, Lock = 3 };
  static constexpr const char* kLayout = "RogueLikeDot";
  static RogueLikeDotController* Create(engine::Transform* parent);
  RogueLikeDotController() = default;
  // A copy is bound again when it wakes.
  RogueLikeDotController(const RogueLikeDotController& o)
      : engine::Behaviour(o), dotState_(o.dotState_), activityLevelId_(o.activityLevelId_) {}
  void Init(int activityLevelId);
  int ActivityLevelId() const { return activityLevelId_; }
  void ActivityLevelId(int id) { activityLevelId_ = id; }
  DotState State() const { return dotState_; }
  void OnClick();
  void Awake() override;
  const RogueLikeDotView& view() const { return view_; }

 private:
  RogueLikeDotView view_;
  DotState dotState_ = DotState::Non;
  int activityLevelId_ = 0;
};

class RogueLikeDotInfiniteController : public engine::Behaviour {
 public:
  enum class DotState { Non = 0, CurPlay = 1, Lock = 2 };
  RogueLikeDotInfiniteController() = default;
  RogueLikeDotInfiniteController(const RogueLikeDotInfiniteController& o)
      : engine::Behaviour(o), dotState_(o.dotState_) {}
  void Init();
  DotState State() const { return dotState_; }
  void OnClick();
  void Awake() override;
  const RogueLikeDotInfiniteView& view() const { return view_; }

 private:
  RogueLikeDotInfiniteView view_;
  DotState dotState_ = DotState::Non;
};

class RogueLikeWorld1PartLoopController : public engine::Behaviour {
 public:
  static constexpr int LevelNumPerLoop = RogueLikeWorld1PartLoopView::kDots;
  static constexpr const char* kLayout = "RogueLikeWorld1Part_Loop";
  static RogueLikeWorld1PartLoopController* Create(engine::Transform* parent);
  RogueLikeWorld1PartLoopController() = default;
  // A copy makes its own dots when it wakes.
  RogueLikeWorld1PartLoopController(const RogueLikeWorld1PartLoopController& o)
      : engine::Behaviour(o), partIndex_(o.partIndex_) {}
  void Init(int partIndex);
  int PartIndex() const { return partIndex_; }
  const std::vector<engine::Ref<RogueLikeDotController>>& LevelDots() const { return dots_; }
  void Awake() override;
  const RogueLikeWorld1PartLoopView& view() const { return view_; }

 private:
  RogueLikeWorld1PartLoopView view_;
  int partIndex_ = 0;
  std::vector<engine::Ref<RogueLikeDotController>> dots_;
};

class RogueLikeWorld1PartFirstController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "RogueLikeWorld1Part_first";
  static RogueLikeWorld1PartFirstController* Create(engine::Transform* parent);
  RogueLikeWorld1PartFirstController() = default;
  RogueLikeWorld1PartFirstController(const RogueLikeWorld1PartFirstController& o) : engine::Behaviour(o) {}
  void Awake() override;
  const RogueLikeWorld1PartFirstView& view() const { return view_; }

 private:
  RogueLikeWorld1PartFirstView view_;
};

class RogueLikeWorld1PartLastController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "RogueLikeWorld1Part_last";
  static RogueLikeWorld1PartLastController* Create(engine::Transform* parent);
  RogueLikeWorld1PartLastController() = default;
  RogueLikeWorld1PartLastController(const RogueLikeWorld1PartLastController& o) : engine::Behaviour(o) {}
  RogueLikeDotInfiniteController* LevelDot() const { return levelDot_.Get(); }
  void Awake() override;
  const RogueLikeWorld1PartLastView& view() const { return view_; }

 private:
  RogueLikeWorld1PartLastView view_;
  engine::Ref<RogueLikeDotInfiniteController> levelDot_;
};

class RogueLikeWorldScrollMapController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/WorldScrollMap";
  static constexpr int kAutoScrollCap = 30;
  // Three scrolled layers: background, midground and the levels (the one the player drags).
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "RogueLike/WorldScrollMap";
    static constexpr const char* AssetPath = "UI/RogueLike/WorldScrollMap";
    engine::Ref<engine::RectTransform> BgViewport, BgContent, MgViewport, MgContent, LevelContent;
    engine::Ref<engine::ScrollRect> MapLevel;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeWorldScrollMapController* Open();
  static RogueLikeWorldScrollMapController* Get();

  void PrivateAwake() override;
  void Start() override;
  void OnDestroy() override;

  void RefreshLevelParts();
  void ScrollToLevel(int activityLevelId);
  // Waits 0.2 s and the end of a frame, then starts the level-dot guide step
  // on the current dot (the endless dot when the current level has none).
  engine::Routine StartGuide();
  void OnCloseClick();
  void OnLevelScroll(float normalized);

  RogueLikeWorldScrollMapController() = default;
  RogueLikeWorldScrollMapController(const RogueLikeWorldScrollMapController& o) : UIWindow(o) {}
  const std::vector<engine::Ref<RogueLikeWorld1PartLoopController>>& LevelParts() const { return levelParts_; }
  RogueLikeWorld1PartFirstController* FirstPart() const { return first_.Get(); }
  RogueLikeWorld1PartLastController* LastPart() const { return last_.Get(); }
  // The dot of that level among the loop parts, or null.
  RogueLikeDotController* DotOf(int activityLevelId) const;
  engine::RectTransform* BgContent() const { return bg_.Get(); }
  engine::RectTransform* MgContent() const { return mg_.Get(); }
  engine::RectTransform* LevelContent() const { return level_.Get(); }
  engine::ScrollRect* LevelScroll() const;

 private:
  engine::Routine AutoScroll();
  View _view;
  engine::Ref<engine::RectTransform> bg_, mg_, level_;
  std::vector<engine::Ref<RogueLikeWorld1PartLoopController>> levelParts_;
  engine::Ref<RogueLikeWorld1PartFirstController> first_;
  engine::Ref<RogueLikeWorld1PartLastController> last_;
  bool initForBg_ = false;
  float bgStartPos_ = 0, bgEndPos_ = 0, mgStartPos_ = 0, mgEndPos_ = 0;
  int listener_ = 0;
};

// The scene's windows on entering the event scene: the map, then the lobby
// main window (both fixed), then the event world's music.
void EnterRogueLikeScene();

}  // namespace Corvane
