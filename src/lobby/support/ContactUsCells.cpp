/*
 * Fills the chat's bubbles and question buttons and turns web addresses in support texts into
 * links. For a bubble, SetData stores a copy of the message, ReloadFromData writes it into the
 * view, and Relayout measures the bubble and scrolls the chat. A tapped question button raises
 * kSelectQuestion, on which the subscribed support bubbles hide their question groups, and then
 * reports the choice through the model. Views bind on first use, so SetData does not depend on
 * Awake or Start having run.
 */
#include "lobby/support/ContactUsCells.h"

#include <cctype>
#include <memory>
#include <string_view>

#include "app/EventDispatcher.h"
#include "assets/LoadedAsset.h"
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

void Rebuild(engine::GameObject* go) {
  if (!go) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) engine::LayoutRebuilder::Rebuild(rect);
}

// After a bubble fills its text: its text, its background, itself, then the chat.
void Relayout(engine::GameObject* cell, ContactUsController* parent) {
  // Runs from the inside out because each level takes its size from the one within it; the cell
  // measured first would still use the old bubble size. The scroll comes last since it reads the
  // height of the whole content.
  Rebuild(cell->Find("Image/Text"));
  Rebuild(cell->Find("Image"));
  Rebuild(cell);
  if (parent) parent->GotoScrollviewEnd();
}

}  // namespace

std::string ChatTimeText(uint64_t createdAtMs) {
  return CorvaneKit::Utils::GetTimeStampDateString(static_cast<double>(createdAtMs), "yyyy-MM-dd HH:mm:ss");
}

namespace {

// The cast matters: isalnum is undefined for negative values, which the bytes of non-ASCII text
// have where char is signed.
bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }
bool IsPathChar(char c) {
  return IsWord(c) || c == '.' || c == '/' || c == '?' || c == '%' || c == '&' || c == '=';
}

// The end of a web address starting at `at` ("http://" or "https://", labels
// joined by dots with at least one dot, an optional path), or npos.
std::size_t AddressEnd(std::string_view text, std::size_t at) {
  std::size_t i = at;
  if (text.substr(i, 7) == "http://") i += 7;
  else if (text.substr(i, 8) == "https://") i += 8;
  else return std::string_view::npos;
  // Returns `from` itself when no word character stands there, which the callers read as an empty
  // label.
  auto label = [&](std::size_t from) {
    std::size_t j = from;
    while (j < text.size() && IsWord(text[j])) ++j;
    return j;
  };
  std::size_t end = label(i);
  if (end == i) return std::string_view::npos;
  bool dotted = false;
  // A dot counts only when another label follows, so the full stop of a sentence stays outside the
  // link. After the scheme, "ab.cd. " first ends at 2, then at 5; the dot at 5 is followed by a
  // blank, so next is 6, equal to end + 1, and the end stays 5.
  while (end < text.size() && text[end] == '.') {
    const std::size_t next = label(end + 1);
    if (next == end + 1) break;
    end = next;
    dotted = true;
  }
  // A single label without a dot is left as plain text.
  if (!dotted) return std::string_view::npos;
  if (end < text.size() && text[end] == '/') {
    ++end;
    while (end < text.size() && IsPathChar(text[end])) ++end;
  }
  return end;
}

}  // namespace

std::string WrapLinks(const std::string& message) {
  std::string out;
  out.reserve(message.size());
  std::size_t i = 0;
  while (i < message.size()) {
    // Both schemes begin with a lower-case 'h', so other bytes skip the address check and are
    // copied as they are.
    const std::size_t end = message[i] == 'h' ? AddressEnd(message, i) : std::string_view::npos;
    if (end == std::string_view::npos) {
      out += message[i++];
      continue;
    }
    const std::string_view address = std::string_view(message).substr(i, end - i);
    out += "<a href=";
    out += address;
    out += ">";
    out += address;
    out += "</a>";
    // Continues behind the match, so an address is not scanned again from within. The loop still
    // advances, because a match covers at least the scheme and two labels.
    i = end;
  }
  return out;
}

// ---- the player's bubble ----

ContactUsItem2View& ContactUsMyCellController::View() {
  // The search runs once, and the flag is set whether or not it finds the widgets, so callers
  // still check each widget for null.
  if (!bound_) {
    bound_ = true;
    view_.FindChildren(gameObject()->transform(), false);
  }
  return view_;
}

// The message is copied, so the caller may pass a temporary; the later reloads read the copy.
void ContactUsMyCellController::SetData(ContactUsController* parent, const P::UserComplainMessage& data) {
  Parent = parent;
  ItemData = data;
  ReloadFromData();
}

void ContactUsMyCellController::ReloadFromData() {
  if (engine::Text* text = View().Text.Get()) {
    // With rich text off, markup typed by the player appears as plain characters.
    text->richText = false;
    text->SetText(ItemData.message());
  }
  if (engine::Text* time = View().Time.Get()) time->SetText(ChatTimeText(ItemData.created_at()));
  Relayout(gameObject(), Parent.Get());
}

// ---- support's bubble ----

ContactUsItemView& ContactUsOtherCellController::View() {
  if (!bound_) {
    bound_ = true;
    view_.FindChildren(gameObject()->transform(), false);
  }
  return view_;
}

void ContactUsOtherCellController::SetData(ContactUsController* parent, const P::UserComplainMessage& data) {
  Parent = parent;
  ItemData = data;
  ReloadFromData();
}

LinkImageText* ContactUsOtherCellController::Text() {
  engine::Text* text = View().Text.Get();
  if (!text) return nullptr;
  // The link component is added to the text's own node on first use and found there by later
  // calls. The result is null only when the layout has no text widget.
  auto* link = text->gameObject()->GetComponent<LinkImageText>();
  return link ? link : text->gameObject()->AddComponent<LinkImageText>();
}

engine::GameObject* ContactUsOtherCellController::QuestionGroup() { return View().AutomaticGroup.Get(); }

// Escaping has to come before WrapLinks; in the other order the link markup added here would be
// escaped as well.
void ContactUsOtherCellController::ReloadFromData() {
  // Only the addresses found here become links; the server's own markup stays text.
  if (LinkImageText* text = Text()) text->SetText(WrapLinks(EscapeLinkMarkup(ItemData.message())));
  if (engine::Text* time = View().Time.Get()) time->SetText(ChatTimeText(ItemData.created_at()));
  Relayout(gameObject(), Parent.Get());
}

// Buttons are appended to those already in the group, so a second call for the same bubble would
// add to the first set. The closing Relayout is needed because the bubble was measured before the
// group was shown.
void ContactUsOtherCellController::AddQuestions(int faqId) {
  engine::GameObject* group = QuestionGroup();
  if (!group) return;
  group->SetActive(true);
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> layout;
  for (const auto& row : Config::ContactUsConfigManager::Instance().GetQuestions(faqId)) {
    // Loaded with the first row, so an entry without follow-ups loads no layout; the rows after it
    // share the loaded one.
    if (!layout) layout = ContactUsController::LoadCellLayout(ContactUsController::kFaqCellLayout);
    engine::GameObject* cell = ContactUsController::InstantiateCell(layout, group);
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

// A bubble destroyed before its Start has nothing to remove, and at shutdown the dispatcher may
// already be gone.
void ContactUsOtherCellController::OnDestroy() {
  if (subscribed_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(ContactUsEvents::kSelectQuestion, this,
                                                     &ContactUsOtherCellController::ChangeSelectQuestion);
}

// The event's id is not looked at: a choice made in one bubble closes the question groups of the
// other subscribed bubbles too, so older questions cannot be tapped afterwards. Reloading then
// measures the bubble without its buttons.
void ContactUsOtherCellController::ChangeSelectQuestion(BaseEvent&) {
  if (engine::GameObject* group = QuestionGroup()) group->SetActive(false);
  ReloadFromData();
}

// ---- one question button ----

ContactUsCellView& ContactUsFaqCellController::View() {
  if (!bound_) {
    bound_ = true;
    view_.FindChildren(gameObject()->transform(), false);
  }
  return view_;
}

void ContactUsFaqCellController::Awake() {
  localeKey = LocalizationManager::Instance().GetCurrentLocale();
  // Keeps a repeated Awake from adding a second click listener, which would send the choice twice
  // per tap.
  if (listening_) return;
  listening_ = true;
  if (engine::Button* button = View().Button.Get()) button->onClick.Add([this] { OnClick(); });
}

void ContactUsFaqCellController::SetData(std::shared_ptr<const Config::ContactUsFaqConfig> row) {
  config = std::move(row);
  // Covers a button that gets its row before Awake has set the language.
  if (localeKey.empty()) localeKey = LocalizationManager::Instance().GetCurrentLocale();
  if (!config) return;
  const std::string question = Config::ContactUsConfigManager::Instance().GetQuestion(config->Id(), localeKey);
  if (question.empty()) return;  // the layout's own text stays
  if (engine::Text* text = View().Text.Get()) {
    text->richText = false;
    text->SetText(question);
  }
}

// Without a row the tap does nothing. The event goes out before the request, so the chat can show
// the scripted answer without a server reply.
void ContactUsFaqCellController::OnClick() {
  if (!config) return;
  ContactUsEvents::Raise(ContactUsEvents::kSelectQuestion, config->Id());
  ContactUsModel::Instance()->AutoSendFaq(config->Id(), localeKey);
}

}  // namespace Corvane
