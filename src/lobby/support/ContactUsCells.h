#pragma once
// The cells of the support chat: the player's bubble, support's bubble (its
// text link-aware, its follow-up questions under it) and one FAQ question
// button. Texts from the server and the tables show as plain text.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/views/ContactUsCellView.h"
#include "ui/views/ContactUsItem2View.h"
#include "ui/views/ContactUsItemView.h"
#include "protocol/user_complain.proto.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Corvane {

namespace Config {
class ContactUsFaqConfig;
}
class ContactUsController;
class LinkImageText;

// "yyyy-MM-dd HH:mm:ss" of Unix milliseconds on the device's clock face.
std::string ChatTimeText(uint64_t createdAtMs);

class ContactUsMyCellController : public engine::Behaviour {
 public:
  engine::Ref<ContactUsController> Parent;
  CorvaneKit::Network::API::Protocol::UserComplainMessage ItemData;

  void SetData(ContactUsController* parent, const CorvaneKit::Network::API::Protocol::UserComplainMessage& data);
  void ReloadFromData();
  ContactUsItem2View& View();

 private:
  ContactUsItem2View view_;
  bool bound_ = false;
};

class ContactUsOtherCellController : public engine::Behaviour {
 public:
  engine::Ref<ContactUsController> Parent;
  CorvaneKit::Network::API::Protocol::UserComplainMessage ItemData;

  void SetData(ContactUsController* parent, const CorvaneKit::Network::API::Protocol::UserComplainMessage& data);
  void ReloadFromData();
  LinkImageText* Text();
  engine::GameObject* QuestionGroup();
  // Adds one question button per follow-up entry of `faqId`.
  void AddQuestions(int faqId);

  ContactUsItemView& View();

  void Start() override;
  void OnDestroy() override;

 private:
  void ChangeSelectQuestion(BaseEvent& e);
  ContactUsItemView view_;
  bool bound_ = false;
  bool subscribed_ = false;
};

class ContactUsFaqCellController : public engine::Behaviour {
 public:
  std::shared_ptr<const Config::ContactUsFaqConfig> config;
  std::string localeKey;  // the language when the button woke

  void Awake() override;
  void SetData(std::shared_ptr<const Config::ContactUsFaqConfig> row);
  // The tap: raises "FAQ_SELECT_QUESTION" and reports the choice to the server.
  void OnClick();
  ContactUsCellView& View();

 private:
  ContactUsCellView view_;
  bool bound_ = false;
  bool listening_ = false;
};

// Wraps every web address of a support text in link markup; addresses are
// found by the chat's pattern and each match is wrapped once.
std::string WrapLinks(const std::string& message);

}  // namespace Corvane
