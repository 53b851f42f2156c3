/*
 * Turns link markup into rich text for the engine and maps a tap back to the link under it.
 * SetText builds two texts in one pass: the plain one, in which link ranges are counted, and the
 * shown one, which adds colour tags and escapes. OnPointerClick estimates a character index in the
 * plain text and passes the matching link to ClickHref.
 */
#include "lobby/support/LinkImageText.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "lobby/support/BrowserLinks.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(LinkImageText);

namespace {

// Characters (code points) of a UTF-8 text.
std::size_t Chars(std::string_view s) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte letter such
  // as "é" counts once.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string EscapeRichText(const std::string& text) {
  // A zero-width space after the "<" of a tag the engine would read keeps it
  // as written; other text is left alone.
  static constexpr std::string_view kTags[] = {"b>", "/b>", "color=", "/color>", "size=", "/size>"};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] != '<') continue;
    const std::string_view rest = std::string_view(text).substr(i + 1);
    // The match is case-sensitive and looks only at what follows the "<": "<b>" gets the invisible
    // character, while "a < b" passes unchanged.
    if (std::any_of(std::begin(kTags), std::end(kTags), [&](std::string_view tag) { return rest.starts_with(tag); }))
      out += "\u200B";
  }
  return out;
}

std::string EscapeLinkMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '<' && std::string_view(text).substr(i + 1).starts_with("a href=")) out += "\u200B";
  }
  return out;
}

void LinkImageText::Awake() { TextComponent(); }

// Looked up on first need, so SetText also works before Awake has run. The result can be null, and
// callers check for it.
engine::Text* LinkImageText::TextComponent() {
  if (!text_) text_ = gameObject()->GetComponent<engine::Text>();
  return text_.Get();
}

namespace {

// One link of the markup at `at`: `<a href=ADDRESS>label</a>`, the address
// without blanks or ">", the label on one line. Scanned by hand: texts come
// from outside and may be long.
bool ReadLink(std::string_view text, std::size_t at, std::string& href, std::string& label, std::size_t& end) {
  constexpr std::string_view kOpen = "<a href=", kClose = "</a>";
  if (text.substr(at, kOpen.size()) != kOpen) return false;
  std::size_t i = at + kOpen.size();
  const std::size_t hrefStart = i;
  while (i < text.size() && text[i] != '>' && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // Refuses an empty address, and one that ends at a blank or at the end of the text instead of at
  // ">".
  if (i == hrefStart || i >= text.size() || text[i] != '>') return false;
  const std::size_t close = text.find(kClose, i + 1);
  if (close == std::string_view::npos) return false;
  const std::string_view body = text.substr(i + 1, close - i - 1);
  if (body.find('\n') != std::string_view::npos) return false;
  href.assign(text.substr(hrefStart, i - hrefStart));
  label.assign(body);
  end = close + kClose.size();
  return true;
}

}  // namespace

void LinkImageText::SetText(const std::string& markup) {
  links_.clear();
  plain_.clear();
  std::string shown;
  std::size_t chars = 0;
  auto plainPart = [&](std::string_view part) {
    plain_ += part;
    shown += EscapeRichText(std::string(part));
    chars += Chars(part);
  };
  std::size_t last = 0;
  // Markup that ReadLink refuses does not move `last`, so it stays in the text as written and is
  // shown with the next plain part.
  for (std::size_t at = markup.find("<a href="); at != std::string::npos; at = markup.find("<a href=", at + 1)) {
    // Skips an opening tag that lies inside the label of a link already taken.
    if (at < last) continue;
    std::string href, label;
    std::size_t end = 0;
    if (!ReadLink(markup, at, href, label, end)) continue;
    plainPart(std::string_view(markup).substr(last, at - last));
    // Built after the plain part before it is counted, so `chars` is the label's start. "See <a
    // href=u>here</a>!" gives the plain text "See here!" and the range [4, 8).
    Link link{std::move(href), label, chars, chars + Chars(label)};
    plain_ += label;
    shown += std::string("<color=") + kLinkColor + ">" + EscapeRichText(label) + "</color>";
    chars = link.end;
    links_.push_back(std::move(link));
    last = end;
  }
  plainPart(std::string_view(markup).substr(last));
  if (engine::Text* text = TextComponent()) {
    text->richText = true;
    text->SetText(shown);
  }
}

void LinkImageText::ClickHref(const std::string& href) {
  onHrefClick.Invoke(href);
  Support::OpenWebLink(href, "text link");
}

void LinkImageText::OnPointerClick(engine::PointerEventData& e) {
  if (links_.empty()) return;
  engine::Text* text = TextComponent();
  const auto* rect = dynamic_cast<const engine::RectTransform*>(gameObject()->transform());
  if (!text || !rect) return;
  const std::optional<engine::Vector2> local = engine::ScreenToLocalPoint(rect, e.position);
  if (!local) return;
  const engine::Rect r = rect->GetRect();
  if (r.width <= 0 || r.height <= 0) return;
  // Reading position: the line from the top, then the place along it.
  const float lineHeight = std::max(1.f, text->fontSize * 1.2f);
  // Short text fills only part of the rectangle, so the tap is measured against the text's own
  // height, from the top edge down. It is at least one line, which also keeps the division below
  // from being by zero.
  const float usedHeight = std::max(lineHeight, std::min(text->PreferredHeight(), r.height));
  const int lines = std::max(1, static_cast<int>(std::lround(usedHeight / lineHeight)));
  // The cap of 0.999 keeps a tap at or below the last line on that line, instead of giving an
  // index one past it.
  const float fromTop = std::clamp((r.yMax() - local->y) / usedHeight, 0.f, 0.999f);
  const float along = std::clamp((local->x - r.xMin()) / r.width, 0.f, 1.f);
  const int line = static_cast<int>(fromTop * static_cast<float>(lines));
  const double reading = (static_cast<double>(line) + along) / lines;
  // With 2 lines and 40 characters, a tap halfway along the second line reads (1 + 0.5) / 2 =
  // 0.75, so character 30; a link over [28, 34) is hit. The far end of the last line gives 40,
  // which is in no range.
  const auto at = static_cast<std::size_t>(reading * static_cast<double>(Chars(plain_)));
  for (const Link& link : links_)
    if (at >= link.start && at < link.end) {
      ClickHref(link.href);
      return;
    }
}

}  // namespace Corvane
