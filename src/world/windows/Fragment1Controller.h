#pragma once
// The key fragment window "Common/Fragment1": the player's keys against the
// keys needed. Without enough keys its button leads to a level that gives
// keys; with enough (and a level) it spends them and opens the level's round.
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelModel;

class Fragment1Controller : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Fragment1";
  static constexpr int kGuideStep = 10152;

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Panel, ButtonKey;
    engine::Ref<engine::Text> KeyText, ButtonText;
    engine::Ref<engine::Button> CloseButton, FindButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  // Keys against a cost; callers pass a level only when the keys suffice.
  static Fragment1Controller* Open(int playerKeys, int keysCost, std::shared_ptr<LevelModel> levelModel);
  // The key count alone, with the find button.
  static Fragment1Controller* Open(int playerKeys, std::shared_ptr<LevelModel> levelModel);

  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Text> KeyText;
  engine::Ref<engine::Text> _buttonText;
  engine::Ref<engine::GameObject> _buttonKey;
  std::shared_ptr<LevelModel> _levelModel;

  void Init(int playerKeys, int keysCost, std::shared_ptr<LevelModel> levelModel);
  void Init(int playerKeys, std::shared_ptr<LevelModel> levelModel);

  void OnBtnClose();
  void OnBtnFindKey();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

 private:
  void ShowKeysMissing(bool missing);
  void CloseAfterTween(std::function<void()> done);
  void AfterFindKeyTween();
  engine::Routine GuideCheck();
  View _view;
  bool keysMissing_ = true;  // what the key icon shows: the button finds keys
  bool closing_ = false;
};

}  // namespace Corvane
