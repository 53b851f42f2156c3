/*
 * Runs the support chat window: it loads the conversation, sends the player's messages and plays
 * the scripted FAQ between them. Server messages, sent messages and scripted texts all pass
 * through AddCell, which picks the bubble by message type. FAQ choices arrive as dispatcher events
 * and add bubbles locally. The first successful send also brings up FAQ entry 0. After a load or a
 * send, a countdown in Update scrolls the chat to its end.
 */
#include "lobby/support/ContactUsController.h"

#include <algorithm>
#include <memory>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/RedPointCenter.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/ContactUsCells.h"
#include "lobby/support/ContactUsConfigManager.h"
#include "lobby/support/ContactUsEvents.h"
#include "lobby/support/ContactUsModel.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(ContactUsController);

namespace P = CorvaneKit::Network::API::Protocol;

namespace {

// The text without characters outside the basic plane (4-byte UTF-8: emoji
// and the like), which the message field refuses.
std::string WithoutSupplementary(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of the sequence. "a", an emoji and "é" take 1, 4 and 2 bytes;
    // the middle one is skipped, so 3 of the 7 bytes remain.
    const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // The min keeps a sequence cut off at the end of the text from being read past it.
    if (len != 4) out.append(text, i, std::min(len, text.size() - i));
    i += len;
  }
  return out;
}

// Length in UTF-16 units of a text without supplementary characters.
std::size_t Utf16Length(const std::string& text) { return engine::Utf8Length(text); }

void Notice(const char* key) {
  NoticeUIData data;
  data.DescString = UIRoot::LocalizePlainText(key);
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// Builds a message for the chat alone, stamped with the present time; nothing is sent from here.
P::UserComplainMessage Message(const std::string& text, P::UserComplainMessage::MessageType type) {
  P::UserComplainMessage message;
  message.set_message(text);
  message.set_message_type(type);
  message.set_created_at(static_cast<uint64_t>(CorvaneKit::Utils::TotalMilliseconds()));
  return message;
}

}  // namespace

ContactUsController::Bindings::Bindings() {
  Bind("ContactUs/Title/close", CloseButton);
  Bind("ContactUs/MidImage/CoinsEnough/Scroll View", ScrollView);
  Bind("ContactUs/MidImage/CoinsEnough/Scroll View/Viewport/Content", Content);
  Bind("ContactUs/Button/UpgradeButton", SendButton);
  // Two nodes are called InputField: the one under Button takes the message, the one under
  // GameObject the e-mail address.
  Bind("ContactUs/Button/InputField", MessageInput);
  Bind("ContactUs/GameObject/InputField", EmailInput);
  Bind("ContactUs/Button/InputField/Input", Preview);
  Bind("ContactUs/Button/InputField/Input/Image/Text", PreviewText);
  Bind("ContactUs/Button/InputField/Text", Counter);
}

bool ContactUsController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ContactUsController* ContactUsController::Open() {
  return UIManager::Instance()->OpenWindow<ContactUsController>(kPath, UIWindowType::Normal);
}

// A failed load is logged and returned as null, which InstantiateCell accepts, so the bubble is
// left out and the chat goes on.
std::shared_ptr<CorvaneKit::Asset::LayoutAsset> ContactUsController::LoadCellLayout(const char* layout) {
  auto loaded = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(layout);
  if (!loaded) engine::Debug::LogError(std::string("[contact us] cannot load the cell layout ") + layout);
  return loaded;
}

engine::GameObject* ContactUsController::InstantiateCell(const std::shared_ptr<CorvaneKit::Asset::LayoutAsset>& layout,
                                                        engine::GameObject* parent) {
  engine::GameObject* cell = layout ? layout->Instantiate(parent) : nullptr;
  if (!cell) return nullptr;
  if (parent) CommonUtils::AddChild(parent->transform(), cell->transform());
  // Localizes the layout's own texts before the caller writes the message, so message text does
  // not pass through this step.
  UIRoot::LocalizePlainTexts(cell);
  return cell;
}

void ContactUsController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), false);
  // These two work together: sendMessageNumber stays 1 until a send succeeds, that send raises
  // isFirstSend, and CheckIOSQuestions uses it up.
  isFirstSend = false;
  sendMessageNumber = 1;
  if (view.CloseButton) view.CloseButton->onClick.Add([this] { OnClickClose(); });
  if (view.SendButton) view.SendButton->onClick.Add([this] { OnClickSendButton(); });
  if (view.MessageInput) {
    view.MessageInput->characterLimit = MaxInputLength;
    view.MessageInput->onValueChanged.Add([this](const std::string& text) { OnMessageChanged(text); });
  }
  // The change handler has not run yet, so the counter's first text is set by hand.
  if (view.Counter) view.Counter->SetText("0/" + std::to_string(MaxInputLength));
  if (view.Preview) view.Preview->SetActive(false);
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->AddEventListener(ContactUsEvents::kSelectQuestion, this, &ContactUsController::ChangeSelectQuestion);
  bus->AddEventListener(ContactUsEvents::kQuestionServerBack, this, &ContactUsController::ServerBackQuestion);
  subscribed_ = true;
}

// The listeners are removed only if PrivateAwake added them and the dispatcher still exists.
void ContactUsController::OnDestroy() {
  if (!subscribed_ || !EventDispatcher::HasInstance()) return;
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RemoveEventListener(ContactUsEvents::kSelectQuestion, this, &ContactUsController::ChangeSelectQuestion);
  bus->RemoveEventListener(ContactUsEvents::kQuestionServerBack, this, &ContactUsController::ServerBackQuestion);
}

void ContactUsController::OnOpenWindow(const Args&) { ReloadUi(); }

// Empties the chat, then requests the conversation behind a waiting window. Each way the reply can
// end closes that window, and a new path must do so too, or it would stay up after the reply.
void ContactUsController::ReloadUi() {
  // An opening over an open chat starts it again instead of repeating its bubbles.
  for (engine::GameObject* cell : Cells()) engine::Destroy(cell);
  WaitingManager::Instance()->OpenWindow(10);
  // The reply may come after the window is destroyed, so the callbacks hold a Ref they can test
  // instead of a raw `this`.
  engine::Ref<ContactUsController> self = this;
  ContactUsModel::Instance()->GetMessageList(
      [self] {
        if (ContactUsController* window = self.Get()) window->OnConversation();
        else WaitingManager::Instance()->CloseWindow();  // the chat is gone: the reply is dropped
      },
      [] { WaitingManager::Instance()->CloseWindow(); });
  const std::string email = ContactUsModel::GetSubscribeEmailAddress();
  // Without a stored address the field keeps what it holds.
  if (!email.empty() && view.EmailInput) view.EmailInput->SetText(email);
}

// Replays the history through AddCell. On the first load isFirstSend is still false, so old
// complaints do not set off the scripted greeting. The red point is cleared only here, so it stays
// when the load fails.
void ContactUsController::OnConversation() {
  UpdateWaitAction = 2;
  // A copy, so the loop does not depend on the model's list staying unchanged while bubbles are
  // added.
  const P::SListUserComplainMessage list = ContactUsModel::Instance()->MessageList;
  for (const P::UserComplainMessage& message : list.messages()) AddCell(message);
  RedPointCenter::Instance()->Set(kRedPointKey, 0);
  WaitingManager::Instance()->CloseWindow();
}

// Works on the filtered text throughout, so the field, the preview and the counter agree.
void ContactUsController::OnMessageChanged(const std::string& typed) {
  std::string text = WithoutSupplementary(typed);
  // Writing back without notifying keeps this handler from being called again by its own
  // correction.
  if (text != typed && view.MessageInput) view.MessageInput->SetTextWithoutNotify(text);
  if (view.PreviewText) {
    view.PreviewText->richText = false;
    view.PreviewText->SetText(text);
  }
  if (view.Preview) view.Preview->SetActive(!text.empty());
  // One character counts as one unit here, because those that need two UTF-16 units were removed
  // above.
  if (view.Counter) view.Counter->SetText(std::to_string(Utf16Length(text)) + "/" + std::to_string(MaxInputLength));
}

void ContactUsController::OnClickSendButton() {
  AudioManager::PlaySound("sfx_button_s");
  const std::string message = view.MessageInput ? view.MessageInput->text() : std::string();
  if (message.empty()) {
    Notice("&key.UI_contactus_panel_input_popup_text");
    return;
  }
  // The check ignores blanks around the address; it is sent and saved as typed.
  const std::string email = view.EmailInput ? view.EmailInput->text() : std::string();
  // The address is optional: an empty field passes, and only a filled one is checked.
  if (!email.empty() && !CommonUtils::IsEmail(email)) {
    Notice("&key.UI_contactus_panel_email_err_text");
    return;
  }
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  // Fills in a missing address only; one that is already saved is not overwritten. Nothing is
  // saved while the storage is not loaded.
  if (common && common->Email().empty() && !email.empty()) common->Email = email;
  WaitingManager::Instance()->OpenWindow(30);
  engine::Ref<ContactUsController> self = this;
  // The model builds the message inside SenMyMessage, after the callbacks are created. They
  // therefore share this holder, which is filled right after the call and keeps this request's
  // message even if the model's field changes later.
  auto sent = std::make_shared<P::UserComplainMessage>();
  ContactUsModel* model = ContactUsModel::Instance();
  model->SenMyMessage(
      email, message,
      [self, sent] {
        // Closed before the check for the chat, because the waiting window is separate and must go
        // away even if the chat is gone.
        WaitingManager::Instance()->CloseWindow();
        ContactUsController* window = self.Get();
        if (!window) return;
        if (window->view.MessageInput) window->view.MessageInput->SetText("");
        window->UpdateWaitAction = 2;
        // Has to be set before AddCell, which reads it by way of CheckIOSQuestions. The first
        // success finds 1 and raises the flag; the next finds 2 and does not.
        if (window->sendMessageNumber == 1) window->isFirstSend = true;
        ++window->sendMessageNumber;
        window->AddCell(*sent);
      },
      [self] {
        // The typed message stays in the field and sendMessageNumber does not advance, so the
        // player can try again and the next success still counts as the first.
        WaitingManager::Instance()->CloseWindow();
        if (self.Get()) Notice("&key.UI_contactus_panel_send_err_text");
      });
  // Replies come from a later frame step; this is the message that request carries.
  *sent = model->TempSendMessage;
}

void ContactUsController::OnClickClose() { CloseWindowWithinUIMgr(true); }

engine::GameObject* ContactUsController::AddMyCell(const P::UserComplainMessage& message) {
  // The layout is kept after the first load; if loading failed, the next message tries again.
  if (!MyCellUi) MyCellUi = LoadCellLayout(kMyCellLayout);
  engine::GameObject* cell = InstantiateCell(MyCellUi, view.Content ? view.Content->gameObject() : nullptr);
  if (!cell) return nullptr;
  auto* controller = cell->GetComponent<ContactUsMyCellController>();
  if (!controller) controller = cell->AddComponent<ContactUsMyCellController>();
  controller->SetData(this, message);
  return cell;
}

// REPLY gives support's bubble and COMPLAIN the player's; a message of another type adds nothing.
void ContactUsController::AddCell(const P::UserComplainMessage& message) {
  if (message.message_type() == P::UserComplainMessage::REPLY) {
    if (!OtherCellUi) OtherCellUi = LoadCellLayout(kOtherCellLayout);
    engine::GameObject* cell = InstantiateCell(OtherCellUi, view.Content ? view.Content->gameObject() : nullptr);
    if (!cell) return;
    auto* controller = cell->GetComponent<ContactUsOtherCellController>();
    if (!controller) controller = cell->AddComponent<ContactUsOtherCellController>();
    // Hidden before SetData measures the bubble, so an ordinary reply leaves no room for
    // questions; AddQuestions shows the group again when needed.
    if (engine::GameObject* group = controller->QuestionGroup()) group->SetActive(false);
    controller->SetData(this, message);
  } else if (message.message_type() == P::UserComplainMessage::COMPLAIN) {
    // The greeting follows only if the player's bubble was made. It comes back into AddCell as a
    // REPLY, so it cannot trigger itself.
    if (AddMyCell(message)) CheckIOSQuestions();
  }
}

// AddCell does not return its bubble, so the new one is taken as the last child of the content. If
// it could not be made and the last child is a player's bubble, the component is missing and no
// questions are added. A negative `faqId` asks for the text alone.
void ContactUsController::CreateOtherMessage(const std::string& text, int faqId) {
  AddCell(Message(text, P::UserComplainMessage::REPLY));
  if (faqId < 0 || !view.Content) return;
  engine::GameObject* content = view.Content->gameObject();
  if (content->ChildCount() == 0) return;
  engine::GameObject* last = content->GetChild(content->ChildCount() - 1);
  if (auto* controller = last ? last->GetComponent<ContactUsOtherCellController>() : nullptr)
    controller->AddQuestions(faqId);
}

void ContactUsController::AddFaqBubble(int faqId) {
  CreateOtherMessage(Config::ContactUsConfigManager::Instance().GetAnswer(faqId), faqId);
}

// Clears the flag before adding the bubble, so the greeting appears once per raised flag.
void ContactUsController::CheckIOSQuestions() {
  if (!isFirstSend) return;
  isFirstSend = false;
  AddFaqBubble(0);
}

// Shows the chosen question as the player's own bubble, then the answer with its follow-ups below
// it. A negative id means the event carries no usable entry.
void ContactUsController::ChangeSelectQuestion(BaseEvent& e) {
  const int id = ContactUsEvents::FaqIdOf(e);
  if (id < 0) return;
  AddCell(Message(Config::ContactUsConfigManager::Instance().GetQuestion(id), P::UserComplainMessage::COMPLAIN));
  AddFaqBubble(id);
}

// Adds support's side only; no question bubble goes before it.
void ContactUsController::ServerBackQuestion(BaseEvent& e) {
  const int id = ContactUsEvents::FaqIdOf(e);
  if (id >= 0) AddFaqBubble(id);
}

// A value of 2 drops to 1 in the first Update and to 0 in the second, which scrolls; it then rests
// at 0. The delay gives new bubbles time to be laid out before the height is read.
void ContactUsController::Update() {
  if (UpdateWaitAction <= 0) return;
  if (--UpdateWaitAction == 0) GotoScrollviewEnd();
}

void ContactUsController::GotoScrollviewEnd() {
  if (!view.Content || !view.ScrollView) return;
  // The content must be rebuilt first, or Size() could still give the height without the newest
  // bubble.
  engine::LayoutRebuilder::Rebuild(view.Content.Get());
  const auto* scroll = dynamic_cast<const engine::RectTransform*>(view.ScrollView->gameObject()->transform());
  if (!scroll) return;
  const float offset = view.Content->Size().y - scroll->Size().y;
  // Content 1500 high in a view of 900 moves up by 600. Content of 500 would give -400, which is
  // raised to 0, so a short chat stays at the top.
  view.Content->anchoredPosition = {0, std::max(0.f, offset)};
}

// Returns a separate list, so ReloadUi can destroy the cells without walking a child list that
// changes. Cells already marked for destruction are left out, though they may still be attached.
std::vector<engine::GameObject*> ContactUsController::Cells() const {
  std::vector<engine::GameObject*> cells;
  if (!view.Content) return cells;
  engine::GameObject* content = view.Content->gameObject();
  for (int i = 0; i < content->ChildCount(); ++i)
    if (engine::GameObject* child = content->GetChild(i);
        child && !child->IsDestroyed() && !child->IsDestroyPending())
      cells.push_back(child);
  return cells;
}

}  // namespace Corvane
