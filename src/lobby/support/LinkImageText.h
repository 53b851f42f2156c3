#pragma once
// A text with tappable links, beside an engine Text on the same object. Link
// markup `<a href=ADDRESS>label</a>` shows as its label in the link colour;
// everything else shows as plain text (rich-text tags in it are not styled).
// A tap on a label raises onHrefClick with the address and opens it in the
// browser, web (http and https) addresses only; any other address
// (javascript:, file:, ...) is refused and logged.
//
// Label areas are estimated from the reading position of the tap inside the
// text's rectangle (the engine lays text out without glyph positions).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Text;
}

namespace Corvane {

class LinkImageText : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::PointerClickHandler {
 public:
  static constexpr const char* kLinkColor = "#3ca74b";

  struct Link {
    std::string href;
    std::string label;
    std::size_t start = 0;  // the label's characters in PlainText(), [start, end)
    std::size_t end = 0;
  };

  engine::Listeners<const std::string&> onHrefClick;

  // Parses the markup and shows it.
  void SetText(const std::string& markup);
  const std::vector<Link>& Links() const { return links_; }
  // The text as read: plain parts and labels, without markup.
  const std::string& PlainText() const { return plain_; }
  // What a tap on a label does.
  void ClickHref(const std::string& href);

  void Awake() override;
  // Takes the press, so a tap on the text is its click even inside a scroll view.
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  engine::Text* TextComponent();
  engine::Ref<engine::Text> text_;
  std::vector<Link> links_;
  std::string plain_;
};

// Rich-text tags of a plain text made inert, so a server text cannot style
// itself ("<b>" shows as written).
std::string EscapeRichText(const std::string& text);
// Link markup of a plain text made inert, so only the addresses the caller
// marks become links.
std::string EscapeLinkMarkup(const std::string& text);

}  // namespace Corvane
