#pragma once
// The window of a server-kept leaderboard: a reusing list of 100 player rows
// and the player's own row, which follows its place in the list while that
// place is fully in view and otherwise stays pinned half a row below the top
// edge (the place has scrolled above) or 0.55 of a row above the bottom edge
// (the place is still below). The rows show what their owner fills in; the
// window fills nothing itself. Main thread only.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"
#include "ui/effects/ReuseItemBase.h"
#include "ui/effects/ReuseScrollView.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Texture;
}  // namespace engine

namespace Corvane {

class LocalizeText;

// The children of a player row.
class ReuseItemPlayerView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Tournament/Rankinglist_line_other";
  engine::Ref<engine::Text> rankText, nameText, pointText;
  engine::Ref<engine::Image> boxImage, medalImage, bgImage, avatarImage;
  engine::Ref<engine::Button> boxButton;
  ReuseItemPlayerView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// A row of the list (the list adds one to every row it makes).
class ReuseItemPlayer : public ui::ReuseItemBase {
 public:
  void Awake() override;
  void Reload(ui::ReuseScrollView* /*sv*/, int /*index*/) override {}
  // The Facebook picture of `id`: shown when it is this row's player.
  void OnPicLoaded(const std::string& id, const std::shared_ptr<engine::Texture>& picture);
  void OnClick() {}
  engine::Ref<engine::Text> rankText, nameText, pointText;
  engine::Ref<engine::Image> boxImage, medalImage, bgImage, avatarImage;
  engine::Ref<engine::Button> boxButton;
  int RankNum = 0;

 private:
  ReuseItemPlayerView view_;
};

// The player's own row.
class ReuseItemSelf : public engine::Behaviour {
 public:
  void Setup(engine::ScrollRect* scrollRect);
  void MatchAppearPosition();
  // Places the row for the content's scroll position `y` (0 at the top,
  // growing as the list scrolls down).
  void FixLocalPosition(float y);
  void OnPicLoaded(const std::string& id, const std::shared_ptr<engine::Texture>& picture);
  void OnClick() {}

  int selfRank = 1;
  engine::Ref<engine::Text> rankText, nameText, pointText;
  engine::Ref<engine::Image> boxImage, medalImage, bgImage, avatarImage;
  engine::Ref<engine::Button> boxButton;
  std::string fbId;
  float viewPortSize = 0, scrollSize = 0, minOffY = 0, maxOffY = 0, itemOffSize = 0, firstAppearY = 0,
        lastAppearY = 0, selfSize = 0;
  engine::Ref<engine::RectTransform> selfTransform;
  engine::Ref<engine::ScrollRect> targetSR;
  engine::Ref<engine::RectTransform> contentRT;

 private:
  float ContentY() const;
};

class RankingListView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Tournament/Rankinglist";
  static constexpr const char* AssetPath = "UI/Tournament/Rankinglist";
  engine::Ref<engine::RectTransform> mAniNode;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::ScrollRect> rankPanel;
  engine::Ref<engine::GameObject> ownRow;
  RankingListView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class RankingListController : public UIWindow {
 public:
  static constexpr int kRowCount = 100;
  static constexpr const char* kRowLayout = "UI/Tournament/Rankinglist_line_other";
  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override {}
  void SetData(bool) {}
  // The close tween, then the window goes (destroyed; the lobby queue is not continued).
  void OnBtnClose();
  void OnScrollChange(engine::Vector2 position);

  engine::Ref<engine::ScrollRect> rankPanel;
  engine::Ref<ui::ReuseScrollView> scrollView;
  engine::Ref<ReuseItemSelf> itemSelf;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> mAniNode;
  engine::Ref<engine::Text> TimeText;
  const RankingListView& view() const { return view_; }

 private:
  RankingListView view_;
  bool closing_ = false;
};

}  // namespace Corvane
