#pragma once
// The support chat "Common/ContactUs": the conversation fetched from the
// server as bubbles (the player's on one side, support's on the other), a
// message field with an optional contact e-mail, and the scripted FAQ whose
// questions add their answer and report the choice. The server keeps the
// conversation; every opening starts empty and fetches it. Closes destroying
// itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

// Protocol messages, declared at the top level (no schema package).
class UserComplainMessage;
namespace CorvaneKit::Network::API::Protocol {
using ::UserComplainMessage;
}  // namespace CorvaneKit::Network::API::Protocol
namespace CorvaneKit::Asset {
class LayoutAsset;
}

namespace Corvane {

class ContactUsController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/ContactUs";
  static constexpr int MaxInputLength = 2000;
  static constexpr const char* kRedPointKey = "menu.set.contact_us";
  static constexpr const char* kMyCellLayout = "UI/Common/ContactUsItem2";
  static constexpr const char* kOtherCellLayout = "UI/Common/ContactUsItem";
  static constexpr const char* kFaqCellLayout = "UI/Common/ContactUsCell";

  // A cell layout loaded through the resource manager (bundles); nothing
  // (logged) when it is missing.
  static std::shared_ptr<CorvaneKit::Asset::LayoutAsset> LoadCellLayout(const char* layout);
  // A copy of a cell layout under `parent` with neutral position, rotation
  // and scale, its texts localized; nothing when there is no layout.
  static engine::GameObject* InstantiateCell(const std::shared_ptr<CorvaneKit::Asset::LayoutAsset>& layout,
                                             engine::GameObject* parent);

  // Opens the window (Normal); its close destroys it.
  static ContactUsController* Open();

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::Button> SendButton;
    engine::Ref<engine::InputField> MessageInput;
    engine::Ref<engine::InputField> EmailInput;
    engine::Ref<engine::GameObject> Preview;
    engine::Ref<engine::Text> PreviewText;
    engine::Ref<engine::Text> Counter;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;
  bool isFirstSend = false;
  int sendMessageNumber = 1;
  int UpdateWaitAction = 0;
  // The bubble layouts, loaded on first use and kept by the window.
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> MyCellUi, OtherCellUi;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnDestroy() override;
  void Update() override;

  void ReloadUi();
  void OnClickSendButton();
  void OnClickClose();
  void OnMessageChanged(const std::string& text);
  // Adds one bubble for a message: type 1 support, type 0 the player's (then
  // the FAQ trigger); other types nothing.
  void AddCell(const CorvaneKit::Network::API::Protocol::UserComplainMessage& message);
  // A support bubble with `text` and the follow-up questions of FAQ entry `faqId` (-1 none).
  void CreateOtherMessage(const std::string& text, int faqId);
  void GotoScrollviewEnd();
  // The bubbles under the chat, in order.
  std::vector<engine::GameObject*> Cells() const;

 private:
  void OnConversation();
  void CheckIOSQuestions();
  void ChangeSelectQuestion(BaseEvent& e);
  void ServerBackQuestion(BaseEvent& e);
  void AddFaqBubble(int faqId);
  engine::GameObject* AddMyCell(const CorvaneKit::Network::API::Protocol::UserComplainMessage& message);
  bool subscribed_ = false;
};

}  // namespace Corvane
