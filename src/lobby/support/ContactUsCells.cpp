#include "lobby/support/ContactUsCells.h"

#include <regex>

#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/ContactUsConfigManager.h"
#include "lobby/support/ContactUsController.h"
#include "lobby/support/ContactUsEvents.h"
#include "lobby/support/ContactUsModel.h"
#include "lobby/support/LinkImageText.h"
#include "sdk/Utils.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(ContactUsMyCellController);
ENGINE_REGISTER_COMPONENT(ContactUsOtherCellController);
ENGINE_REGISTER_COMPONENT(ContactUsFaqCellController);

namespace P = CorvaneKit::Network::API::Protocol;

namespace {

template <class C>
C* Child(engine::GameObject* root, const char* path) {
  engine::GameObject* go = root ? root->Find(path) : nullptr;
  return go ? go->GetComponent<C>() : nullptr;
}

void Rebuild(engine::GameObject* go) {
  if (!go) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) engine::LayoutRebuilder::Rebuild(rect);
}

// After a bubble fills its text: its text, its background, itself, then the chat.
void Relayout(engine::GameObject* cell, ContactUsController* parent) {
  Rebuild(cell->Find("Image/Text"));
  Rebuild(cell->Find("Image"));
  Rebuild(cell);
  if (parent) parent->GotoScrollviewEnd();
}

}  // namespace

std::string ChatTimeText(uint64_t createdAtMs) {
  return CorvaneKit::Utils::GetTimeStampDateString(static_cast<double>(createdAtMs), "yyyy-MM-dd HH:mm:ss");
}

std::string WrapLinks(const std::string& message) {
  static const std::regex kUrl(R"(https?://([\w-]+\.)+[\w-]+(/[\w\-./?%&=]*)?)");
  return std::regex_replace(message, kUrl, "<a href=$&>$&</a>");
}

// ---- the player's bubble ----

void ContactUsMyCellController::SetData(ContactUsController* parent, const P::UserComplainMessage& data) {
  Parent = parent;
  ItemData = data;
  ReloadFromData();
}

std::string ContactUsMyCellController::MessageText() const {
  const auto* text = Child<engine::Text>(gameObject(), "Image/Text");
  return text ? text->text() : std::string();
}

void ContactUsMyCellController::ReloadFromData() {
  if (auto* text = Child<engine::Text>(gameObject(), "Image/Text")) {
    text->richText = false;
    text->SetText(ItemData.message());
  }
  if (auto* time = Child<engine::Text>(gameObject(), "Image/Text/Time")) time->SetText(ChatTimeText(ItemData.created_at()));
  Relayout(gameObject(), Parent.Get());
}

// ---- support's bubble ----

void ContactUsOtherCellController::SetData(ContactUsController* parent, const P::UserComplainMessage& data) {
  Parent = parent;
  ItemData = data;
  ReloadFromData();
}

LinkImageText* ContactUsOtherCellController::Text() {
  engine::GameObject* go = gameObject()->Find("Image/Text");
  if (!go) return nullptr;
  auto* link = go->GetComponent<LinkImageText>();
  return link ? link : go->AddComponent<LinkImageText>();
}

engine::GameObject* ContactUsOtherCellController::QuestionGroup() { return gameObject()->Find("Image/AutomaticGroup"); }

void ContactUsOtherCellController::ReloadFromData() {
  if (LinkImageText* text = Text()) text->SetText(WrapLinks(EscapeLinkMarkup(ItemData.message())));
  if (auto* time = Child<engine::Text>(gameObject(), "Image/Time")) time->SetText(ChatTimeText(ItemData.created_at()));
  Relayout(gameObject(), Parent.Get());
}

void ContactUsOtherCellController::AddQuestions(int faqId) {
  engine::GameObject* group = QuestionGroup();
  if (!group) return;
  group->SetActive(true);
  for (const auto& row : Config::ContactUsConfigManager::Instance().GetQuestions(faqId)) {
    engine::GameObject* cell = ContactUsController::InstantiateCell(ContactUsController::kFaqCellLayout, group);
    if (!cell) continue;
    auto* button = cell->GetComponent<ContactUsFaqCellController>();
    if (!button) button = cell->AddComponent<ContactUsFaqCellController>();
    button->SetData(row);
  }
  Relayout(gameObject(), Parent.Get());
}

void ContactUsOtherCellController::Start() {
  EventDispatcher::Instance()->AddEventListener(ContactUsEvents::kSelectQuestion, this,
                                                &ContactUsOtherCellController::ChangeSelectQuestion);
  subscribed_ = true;
}

void ContactUsOtherCellController::OnDestroy() {
  if (subscribed_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(ContactUsEvents::kSelectQuestion, this,
                                                     &ContactUsOtherCellController::ChangeSelectQuestion);
}

void ContactUsOtherCellController::ChangeSelectQuestion(BaseEvent&) {
  if (engine::GameObject* group = QuestionGroup()) group->SetActive(false);
  ReloadFromData();
}

// ---- one question button ----

void ContactUsFaqCellController::Awake() {
  localeKey = LocalizationManager::Instance().GetCurrentLocale();
  if (bound_) return;
  bound_ = true;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.Add([this] { OnClick(); });
}

void ContactUsFaqCellController::SetData(std::shared_ptr<const Config::ContactUsFaqConfig> row) {
  config = std::move(row);
  if (localeKey.empty()) localeKey = LocalizationManager::Instance().GetCurrentLocale();
  if (!config) return;
  const std::string question = Config::ContactUsConfigManager::Instance().GetQuestion(config->Id(), localeKey);
  if (question.empty()) return;  // the layout's own text stays
  if (auto* text = Child<engine::Text>(gameObject(), "Text")) {
    text->richText = false;
    text->SetText(question);
  }
}

void ContactUsFaqCellController::OnClick() {
  if (!config) return;
  ContactUsEvents::Raise(ContactUsEvents::kSelectQuestion, config->Id());
  ContactUsModel::Instance()->AutoSendFaq(config->Id(), localeKey);
}

}  // namespace Corvane
