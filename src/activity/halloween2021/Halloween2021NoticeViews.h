#pragma once
// View bindings of the Halloween 2021 event's notices: the running-event
// notice, the lucky-days catch-up and the end notice. The two running-event
// notices share one binding (the panel that tweens open, close, confirm and
// the countdown), each naming its layout and paths.
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class Halloween2021RunningNoticeView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> ConfirmButton;
  engine::Ref<engine::Text> TimerText;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  Halloween2021RunningNoticeView(const std::string& close, const std::string& confirm, const std::string& timer);
};

// "Activities/Halloween2021/Halloween2021Notice": confirm is play.
class Halloween2021NoticeView : public Halloween2021RunningNoticeView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021Notice";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021Notice";
  Halloween2021NoticeView();
};

// "Activities/Halloween2021/Halloween2021DoubleCatchUp": confirm is buy.
class Halloween2021DoubleCatchUpView : public Halloween2021RunningNoticeView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021DoubleCatchUp";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021DoubleCatchUp";
  Halloween2021DoubleCatchUpView();
};

// "Activities/Halloween2021/Halloween2021ActivityEnds": close and play.
class Halloween2021ActivityEndsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021ActivityEnds";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021ActivityEnds";
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> PlayButton;
  Halloween2021ActivityEndsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
