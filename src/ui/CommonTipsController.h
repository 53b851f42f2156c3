#pragma once
// Two small tips: the content tip "Common/CommonContentTip", placed at a node
// and closed by a click outside its content, and the unlock-and-pay tip
// "Common/CommonUnlockTips" with a title, a description and a price. Both
// open as PopupTip and close themselves with destroy.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"
#include "ui/views/CommonContentTipView.h"
#include "ui/views/CommonUnlockTipsView.h"

namespace engine {
class Transform;
}  // namespace engine

class CommonContentTipController : public Corvane::UIWindow, public engine::PointerClickHandler {
 public:
  // The children the controller finds beside its view.
  class Lookups : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::Transform> ContentGroup;
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Corvane::CommonContentTipView _view;
  Lookups _lookups;
  engine::Ref<engine::Transform> _root;
  engine::Ref<engine::Transform> _content;

  // Opens the tip with its root at the node's world x and y.
  static CommonContentTipController* Open(engine::Transform* node);

  void PrivateAwake() override;
  void OnPointerClick(engine::PointerEventData& e) override;
};

class CommonUnlockTipsController : public Corvane::UIWindow {
 public:
  Corvane::CommonUnlockTipsView _view;
  std::function<void()> _callback;

  static CommonUnlockTipsController* Open(const std::string& titleKey, const std::string& desKey, int cost,
                                          std::function<void()> callback);
  void Init(const std::string& titleKey, const std::string& desKey, int cost);

  void PrivateAwake() override;
};
