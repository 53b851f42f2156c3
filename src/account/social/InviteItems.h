#pragma once
// The friend cells of the friends window: a picture, the friend's name and
// one button that gives the friend a gift (InviteSendItem, "UI/Common/InviteItem")
// or asks the friend for one (InviteAskItem, "UI/Common/InviteItem2"). A cell
// fills itself when it starts, from the friends model; a friend who left the
// model's list by then leaves the cell empty. The cell stays until the model
// reports the gift sent or asked.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class InviteItemBindings : public CodeGenView {
 public:
  engine::Ref<engine::Image> ImageHead;   // "Image"
  engine::Ref<engine::Text> TextName;     // "Desc"
  engine::Ref<engine::Button> Button;     // "Button"
  InviteItemBindings();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class InviteSendItem : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/InviteItem";
  InviteItemBindings view;
  engine::Ref<engine::Image> ImageHead;
  engine::Ref<engine::Text> TextName;
  engine::Ref<engine::Button> ButtonButton;
  std::string FacebookId;

  void Awake() override;
  void Start() override;
  void OnButtonClick();
};

class InviteAskItem : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/InviteItem2";
  InviteItemBindings view;
  engine::Ref<engine::Image> ImageHead;
  engine::Ref<engine::Text> TextName;
  engine::Ref<engine::Button> ButtonButton1;
  std::string FacebookId;

  void Awake() override;
  void Start() override;
  void OnButtonClick();
};

}  // namespace Corvane
