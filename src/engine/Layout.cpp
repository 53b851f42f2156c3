#include "engine/Layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

// One object of the tree. Its views and value pointers point into the
// description document (a compiled template) or into the root's `values` (a
// template read from text).
struct LayoutTemplate::Node {
  struct Entry {
    std::string_view type;
    // Found when the layout was read; null for a class unknown then (the
    // build asks the registry again and reports it).
    const ComponentRegistry::Factory* factory = nullptr;
    const nlohmann::json* fields;
    // "enabled" when a boolean (true when absent); anything else fails the
    // build if the component turns out to be a behaviour.
    bool enabled = true;
    bool enabledMalformed = false;
  };
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  bool hasRect = false;
  const nlohmann::json* rect = nullptr;
  const nlohmann::json* transform = nullptr;
  std::vector<Entry> components;
  std::vector<Node> children;
  // A rect, transform or component list of a tree read from text; nodes
  // whose texts are alike share one.
  struct Kept {
    nlohmann::json value;
    // The entries read from a component list, which the nodes that share the
    // list copy (set once read).
    std::span<const Entry> entries;
    bool entriesRead = false;
  };
  // The kept values of a tree read from text, held by its root.
  std::unique_ptr<std::deque<Kept>> values;
};

namespace {

using Node = LayoutTemplate::Node;
using json = nlohmann::json;

constexpr std::string_view kDefaultName = "GameObject";
constexpr std::string_view kDefaultTag = "Untagged";

// ---- the structure's rules, shared by both ways of reading ----

// The "layer" number; a number outside int's range is a malformed description
// rather than a conversion with undefined behaviour.
int LayerValue(const json& v) {
  const bool inRange = v.is_number_unsigned()  ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                       : v.is_number_integer() ? v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                     v.get<std::int64_t>() <= std::numeric_limits<int>::max()
                       : v.is_number_float()   ? v.get<double>() > std::numeric_limits<int>::min() - 1.0 &&
                                                   v.get<double>() < std::numeric_limits<int>::max() + 1.0
                                               : true;  // not a number: get<int> below reports the type
  if (!inRange) throw std::out_of_range("layer " + v.dump() + " is out of range");
  return v.get<int>();
}

// A string field's text, `fallback` when absent; another kind of value is malformed.
std::string_view StringValue(const json* v, std::string_view fallback) {
  return v ? std::string_view(v->get_ref<const std::string&>()) : fallback;
}

bool BoolField(const json& node, const char* key, bool fallback) {
  auto it = node.find(key);
  return it == node.end() ? fallback : it->get<bool>();
}

// What a node's object holds under the names the structure reads (null when absent).
struct Fields {
  const json* name = nullptr;
  const json* active = nullptr;
  const json* tag = nullptr;
  const json* layer = nullptr;
  const json* rect = nullptr;
  const json* transform = nullptr;
  const json* components = nullptr;
  // A name or tag read as text (taken by the node), in place of `name` or
  // `tag`; an active flag read as a boolean, in place of `active`.
  std::string* nameText = nullptr;
  std::string* tagText = nullptr;
  const bool* activeFlag = nullptr;
};

// Everything of a node but its children; throws when malformed. `known`: the
// entries read before from the same component list (a list shared by nodes
// whose texts are alike), copied instead of read again.
void Apply(const Fields& f, Node& out, std::optional<std::span<const Node::Entry>> known = std::nullopt) {
  if (f.nameText) out.name = std::move(*f.nameText);
  else out.name = StringValue(f.name, kDefaultName);
  out.hasRect = f.rect != nullptr;
  out.active = f.activeFlag ? *f.activeFlag : f.active ? f.active->get<bool>() : true;
  if (f.tagText) out.tag = std::move(*f.tagText);
  else out.tag = StringValue(f.tag, kDefaultTag);
  out.layer = f.layer ? LayerValue(*f.layer) : 0;
  out.rect = f.rect && f.rect->is_object() ? f.rect : nullptr;
  out.transform = f.transform && f.transform->is_object() ? f.transform : nullptr;
  out.components.clear();
  if (known) {
    out.components.assign(known->begin(), known->end());
  } else if (f.components && f.components->is_array()) {
    out.components.reserve(f.components->size());
    for (const auto& entry : *f.components) {
      // An entry that is not an object has no fields to read: malformed.
      if (!entry.is_object()) throw std::invalid_argument("a component entry must be an object, not " + entry.dump());
      Node::Entry& read = out.components.emplace_back();
      auto type = entry.find("type");
      read.type = StringValue(type == entry.end() ? nullptr : &*type, {});
      read.factory = ComponentRegistry::Find(read.type);
      read.fields = &entry;
      if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        read.enabledMalformed = !enabled->is_boolean();
        read.enabled = !read.enabledMalformed && enabled->get<bool>();
      }
    }
  }
}

std::string TooDeep() {
  return "objects nested deeper than " + std::to_string(LayoutTemplate::kMaxDepth) + " levels";
}

// ---- reading a document ----

// `depth` counts JSON levels as the text does: an object and its children list.
void Read(const json& node, Node& out, int depth) {
  if (depth > LayoutTemplate::kMaxDepth) throw std::length_error(TooDeep());
  auto field = [&node](const char* key) -> const json* {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
  };
  Apply({field("name"), field("active"), field("tag"), field("layer"), field("rect"), field("transform"),
         field("components")},
        out);
  if (const json* children = field("children"); children && children->is_array()) {
    out.children.reserve(children->size());
    for (const auto& child : *children) {
      if (!child.is_object()) continue;
      Read(child, out.children.emplace_back(), depth + 2);
    }
  }
}

// ---- reading text ----

// A JSON reader that accepts what nlohmann's parser accepts (strict RFC 8259:
// no comments, no trailing commas, well-formed UTF-8, an optional byte order
// mark) and gives the same values, bounded in depth so that no text can
// exhaust the stack.
class TextReader {
 public:
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit TextReader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") p_ += 3;
  }

  // The whole text as one layout; structure errors land in `structureError`.
  void ReadLayout(Node& root, bool& isObject, std::string& structureError) {
    SkipSpace();
    isObject = Peek() == '{';
    if (isObject) {
      root.values = std::make_unique<std::deque<Node::Kept>>();
      values_ = root.values.get();
      ReadNode(root, 1, structureError);
    } else {
      json ignored;
      ReadValue(ignored, 1);
    }
    SkipSpace();
    if (p_ != end_) Fail("unexpected text after the value");
  }

  // The whole text as one value.
  void ReadDocument(json& out) {
    ReadValue(out, 1);
    SkipSpace();
    if (p_ != end_) Fail("unexpected text after the value");
  }

 private:
  // After a member or an element: past a comma (false) or past the
  // container's closing mark (true); anything else is an error.
  bool EndsAfterItem(char close) {
    SkipSpace();
    if (Peek() == ',') {
      ++p_;
      return false;
    }
    if (Peek() == close) {
      ++p_;
      return true;
    }
    Fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
  }

  [[noreturn]] void Fail(const char* what) const {
    throw Error(std::string(what) + " at byte " + std::to_string(p_ - begin_));
  }
  char Peek() const { return p_ < end_ ? *p_ : '\0'; }
  bool AtEnd() const { return p_ == end_; }
  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  void Expect(char c, const char* what) {
    SkipSpace();
    if (AtEnd() || *p_ != c) Fail(what);
    ++p_;
  }
  void Enter(int depth) {
    if (depth > LayoutTemplate::kMaxDepth) throw Error(TooDeep());
    deepest_ = std::max(deepest_, depth);
  }

  // An object of the tree (at its '{').
  void ReadNode(Node& out, int depth, std::string& structureError) {
    Enter(depth);
    ++p_;
    // Absent until the member is seen. A name or tag that is a string is
    // read straight into its text, and an active flag that is a boolean into
    // a flag (the usual cases), rather than into a value.
    std::optional<json> name, active, tag, layer;
    std::string nameText, tagText;
    bool nameIsText = false, tagIsText = false;
    std::optional<bool> activeFlag;
    const json *rect = nullptr, *transform = nullptr;
    Node::Kept* components = nullptr;
    std::vector<Node> children;
    std::string childrenError;
    std::string keyBuffer;
    SkipSpace();
    if (Peek() == '}') {
      ++p_;
    } else {
      for (;;) {
        SkipSpace();
        if (Peek() != '"') Fail("expected a member name");
        const std::string_view member = ReadKey(keyBuffer);
        Expect(':', "expected ':'");
        SkipSpace();
        // A repeated member replaces the earlier one, as in a document.
        if (member == "children") {
          children.clear();
          childrenError.clear();
          if (Peek() == '[') ReadChildren(children, depth + 1, childrenError);
          else ReadValue(ignored_, depth + 1);
        } else if ((member == "name" || member == "tag") && Peek() == '"') {
          const bool isName = member == "name";
          ReadString(isName ? nameText : tagText);
          (isName ? nameIsText : tagIsText) = true;
          (isName ? name : tag).reset();
        } else if (member == "active" && (Peek() == 't' || Peek() == 'f')) {
          activeFlag = Peek() == 't';
          ReadWord(*activeFlag ? "true" : "false");
          active.reset();
        } else if (member == "components") {
          components = ReadKept(depth + 1);
        } else if (member == "rect") {
          rect = &ReadKept(depth + 1)->value;
        } else if (member == "transform") {
          transform = &ReadKept(depth + 1)->value;
        } else {
          std::optional<json>* slot = member == "name"     ? &name
                                      : member == "active" ? &active
                                      : member == "tag"    ? &tag
                                      : member == "layer"  ? &layer
                                                           : nullptr;
          if (slot == &name) nameIsText = false;
          if (slot == &tag) tagIsText = false;
          if (slot == &active) activeFlag.reset();
          ReadValue(slot ? slot->emplace() : ignored_, depth + 1);
        }
        if (EndsAfterItem('}')) break;
      }
    }
    Fields f;
    f.rect = rect;
    f.transform = transform;
    f.components = components ? &components->value : nullptr;
    auto present = [](const std::optional<json>& v) { return v ? &*v : nullptr; };
    f.name = present(name);
    f.active = present(active);
    if (activeFlag) f.activeFlag = &*activeFlag;
    f.tag = present(tag);
    f.layer = present(layer);
    if (nameIsText) f.nameText = &nameText;
    if (tagIsText) f.tagText = &tagText;
    out.children = std::move(children);
    try {
      std::optional<std::span<const Node::Entry>> known;
      if (components && components->entriesRead) known = components->entries;
      Apply(f, out, known);
      // The entries stay where they are as the node moves (its list moves whole).
      if (components && !known) {
        components->entries = out.components;
        components->entriesRead = true;
      }
      structureError = std::move(childrenError);
    } catch (const std::exception& ex) {
      structureError = ex.what();
    }
  }

  // A node's rect, transform or component list (at its first character),
  // kept with the tree. A container whose text starts with the text of one
  // read before from this text is that value: layouts repeat them (most
  // rectangles and many component lists of a map are alike), and the text of
  // a container that read well ends where its value ends and reads to the
  // same value again, unless here it would nest too deep. The texts read are
  // kept in order, so the only one that can start the rest of the text is the
  // last one not after it.
  Node::Kept* ReadKept(int depth) {
    if (Peek() != '{' && Peek() != '[') {
      Node::Kept& kept = values_->emplace_back();
      ReadValue(kept.value, depth);
      return &kept;
    }
    const char* start = p_;
    const std::string_view rest(start, static_cast<std::size_t>(end_ - start));
    auto after = std::upper_bound(seen_.begin(), seen_.end(), rest,
                                  [](std::string_view text, const Seen& seen) { return text < seen.text; });
    if (after != seen_.begin()) {
      const Seen& seen = after[-1];
      if (rest.starts_with(seen.text) && depth + seen.height - 1 <= LayoutTemplate::kMaxDepth) {
        p_ += seen.text.size();
        return seen.kept;
      }
    }
    Node::Kept& kept = values_->emplace_back();
    deepest_ = 0;
    ReadValue(kept.value, depth);
    const std::string_view text(start, static_cast<std::size_t>(p_ - start));
    after = std::upper_bound(seen_.begin(), seen_.end(), text,
                             [](std::string_view t, const Seen& seen) { return t < seen.text; });
    seen_.insert(after, Seen{text, &kept, deepest_ - depth + 1});
    return &kept;
  }

  // A children list (at its '['): objects are nodes, anything else is skipped.
  void ReadChildren(std::vector<Node>& children, int depth, std::string& firstError) {
    Enter(depth);
    ++p_;
    SkipSpace();
    if (Peek() == ']') {
      ++p_;
      return;
    }
    // As array elements: the nodes wait on a shared stack, then move into a
    // list of their exact count.
    const std::size_t base = nodes_.size();
    for (;;) {
      SkipSpace();
      if (Peek() == '{') {
        std::string error;
        Node node;
        ReadNode(node, depth + 1, error);
        nodes_.push_back(std::move(node));
        if (firstError.empty()) firstError = std::move(error);
      } else {
        ReadValue(ignored_, depth + 1);
      }
      if (EndsAfterItem(']')) break;
    }
    const auto first = nodes_.begin() + static_cast<std::ptrdiff_t>(base);
    children.assign(std::make_move_iterator(first), std::make_move_iterator(nodes_.end()));
    nodes_.erase(first, nodes_.end());
  }

  void ReadValue(json& out, int depth) {
    SkipSpace();
    switch (Peek()) {
      case '{': {
        Enter(depth);
        ++p_;
        out = json(json::value_t::object);
        auto& object = *out.get_ptr<json::object_t*>();
        SkipSpace();
        if (Peek() == '}') {
          ++p_;
          return;
        }
        std::string keyBuffer;
        for (;;) {
          SkipSpace();
          if (Peek() != '"') Fail("expected a member name");
          const std::string_view key = ReadKey(keyBuffer);
          Expect(':', "expected ':'");
          // Members often come in order: the end is tried first.
          ReadValue(object.try_emplace(object.end(), std::string(key))->second, depth + 1);
          if (EndsAfterItem('}')) return;
        }
      }
      case '[': {
        Enter(depth);
        ++p_;
        SkipSpace();
        if (Peek() == ']') {
          ++p_;
          out = json(json::value_t::array);
          return;
        }
        // The elements wait on a stack shared by every array of the text and
        // then move into an array of their exact count: one allocation for
        // the elements instead of one per doubling. A scalar is read in its
        // place; a container is read aside, as the arrays inside it use the
        // stack.
        const std::size_t base = elements_.size();
        for (;;) {
          SkipSpace();
          if (Peek() == '[' || Peek() == '{') {
            json element;
            ReadValue(element, depth + 1);
            elements_.push_back(std::move(element));
          } else {
            ReadValue(elements_.emplace_back(), depth + 1);
          }
          if (EndsAfterItem(']')) break;
        }
        const auto first = elements_.begin() + static_cast<std::ptrdiff_t>(base);
        out = json::array_t(std::make_move_iterator(first), std::make_move_iterator(elements_.end()));
        elements_.erase(first, elements_.end());
        return;
      }
      case '"': {
        out = json(json::value_t::string);
        ReadString(*out.get_ptr<std::string*>());
        return;
      }
      case 't':
        ReadWord("true");
        out = true;
        return;
      case 'f':
        ReadWord("false");
        out = false;
        return;
      case 'n':
        ReadWord("null");
        out = nullptr;
        return;
      default:
        if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return ReadNumber(out);
        Fail(AtEnd() ? "unexpected end of text" : "unexpected character");
    }
  }

  void ReadWord(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      Fail("invalid literal");
    p_ += word.size();
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // Integers as unsigned or signed 64-bit numbers, the rest (and integers
  // beyond 64 bits) as doubles; a double beyond its range is an error.
  void ReadNumber(json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (AtEnd() || !Digit(*p_)) Fail("invalid number");
    if (*p_ == '0') ++p_;
    else
      while (p_ < end_ && Digit(*p_)) ++p_;
    bool integer = true;
    if (Peek() == '.') {
      ++p_;
      if (AtEnd() || !Digit(*p_)) Fail("invalid number");
      while (p_ < end_ && Digit(*p_)) ++p_;
      integer = false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++p_;
      if (Peek() == '+' || Peek() == '-') ++p_;
      if (AtEnd() || !Digit(*p_)) Fail("invalid number");
      while (p_ < end_ && Digit(*p_)) ++p_;
      integer = false;
    }
    if (integer) {
      if (negative) {
        std::int64_t v = 0;
        if (std::from_chars(start, p_, v).ec == std::errc{}) {
          out = v;
          return;
        }
      } else {
        std::uint64_t v = 0;
        if (std::from_chars(start, p_, v).ec == std::errc{}) {
          out = v;
          return;
        }
      }
    }
    double v = 0;
    if (std::from_chars(start, p_, v).ec == std::errc::result_out_of_range)
      v = std::strtod(std::string(start, p_).c_str(), nullptr);  // underflow: the nearest double, as strtod gives
    if (!std::isfinite(v)) Fail("number overflow");
    out = v;
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  unsigned ReadHex4() {
    if (end_ - p_ < 4) Fail("invalid \\u escape");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const int d = Hex(p_[i]);
      if (d < 0) Fail("invalid \\u escape");
      v = v * 16 + static_cast<unsigned>(d);
    }
    p_ += 4;
    return v;
  }

  // The length of the well-formed UTF-8 sequence at `p` (0 when it is not one).
  static std::size_t Utf8Length(const unsigned char* p, std::size_t left) {
    const unsigned c = p[0];
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = 3;
    else if (c == 0xED) n = 3, hi = 0x9F;
    else if (c == 0xF0) n = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else if (c == 0xF4) n = 4, hi = 0x8F;
    else return 0;
    if (left < n || p[1] < lo || p[1] > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
      if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return n;
  }

  // The bytes a string holds as they are: printable ASCII but the quote and
  // the backslash.
  static constexpr auto kPlainInString = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

  // Past the bytes from `p` that a string holds as they are, eight at a time:
  // in each word the lowest byte that is a quote, a backslash, a control
  // character or not ASCII is found exactly (no borrow reaches it from below).
  const char* PlainEnd(const char* p) const {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    while (end_ - p >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p, sizeof x);
      const std::uint64_t quote = x ^ (kOnes * '"'), backslash = x ^ (kOnes * '\\');
      const std::uint64_t special =
          ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | ((x - kOnes * 0x20) & ~x) | x;
      if (const std::uint64_t found = special & kHighs) {
        if constexpr (std::endian::native == std::endian::little) return p + std::countr_zero(found) / 8;
        while (kPlainInString[static_cast<unsigned char>(*p)]) ++p;
        return p;
      }
      p += 8;
    }
    while (p < end_ && kPlainInString[static_cast<unsigned char>(*p)]) ++p;
    return p;
  }

  // A member name (at its opening quote): a view of the text when it holds
  // its bytes as they are (the usual case), else read into `buffer`.
  std::string_view ReadKey(std::string& buffer) {
    const char* run = p_ + 1;
    const char* plainEnd = PlainEnd(run);
    if (plainEnd < end_ && *plainEnd == '"') {
      p_ = plainEnd + 1;
      return {run, static_cast<std::size_t>(plainEnd - run)};
    }
    ReadString(buffer);
    return buffer;
  }

  // A string (at its opening quote) into `out`.
  void ReadString(std::string& out) {
    out.clear();
    ++p_;
    for (;;) {
      const char* run = p_;
      p_ = PlainEnd(p_);
      out.append(run, p_);
      if (AtEnd()) Fail("unterminated string");
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return;
      }
      if (c < 0x20) Fail("control character in a string");
      if (c >= 0x80) {
        const std::size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p_), static_cast<std::size_t>(end_ - p_));
        if (n == 0) Fail("invalid UTF-8 in a string");
        out.append(p_, n);
        p_ += n;
        continue;
      }
      ++p_;  // the backslash
      if (AtEnd()) Fail("unterminated string");
      switch (*p_++) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = ReadHex4();
          if (cp >= 0xDC00 && cp <= 0xDFFF) Fail("a low surrogate without a high one");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Fail("a high surrogate without a low one");
            p_ += 2;
            const unsigned low = ReadHex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without a low one");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          engine::AppendUtf8(out, cp);
          break;
        }
        default:
          --p_;
          Fail("invalid escape");
      }
    }
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  // The elements of the arrays being read, innermost last.
  std::vector<json> elements_;
  // The nodes of the children lists being read, innermost last.
  std::vector<Node> nodes_;
  // Where values the structure does not read go.
  json ignored_;
  // Where a layout's kept values go, and the containers among them by their
  // texts, in order, with the levels each nests.
  std::deque<Node::Kept>* values_ = nullptr;
  struct Seen {
    std::string_view text;
    Node::Kept* kept;
    int height;
  };
  std::vector<Seen> seen_;
  // The deepest level entered since it was last cleared.
  int deepest_ = 0;
};

// A value written out with the kind of each number, for KeptForm.
void WriteTyped(const json& v, std::string& out) {
  switch (v.type()) {
    case json::value_t::object:
      out += '{';
      for (auto it = v.begin(); it != v.end(); ++it) {
        out += json(it.key()).dump() + ':';
        WriteTyped(it.value(), out);
        out += ',';
      }
      out += '}';
      return;
    case json::value_t::array:
      out += '[';
      for (const auto& item : v) {
        WriteTyped(item, out);
        out += ',';
      }
      out += ']';
      return;
    case json::value_t::number_unsigned: out += "u" + v.dump(); return;
    case json::value_t::number_integer: out += "i" + v.dump(); return;
    case json::value_t::number_float: {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "f%a", v.get<double>());
      out += buffer;
      return;
    }
    default: out += v.dump(); return;
  }
}

void WriteKept(const Node& node, std::string& out) {
  out += json(node.name).dump() + " tag=" + json(node.tag).dump() + " layer=" + std::to_string(node.layer) +
         (node.active ? "" : " inactive") + (node.hasRect ? " rect" : "");
  if (node.rect) WriteTyped(*node.rect, out += " rect=");
  if (node.transform) WriteTyped(*node.transform, out += " transform=");
  for (const Node::Entry& entry : node.components) {
    out += " <" + std::string(entry.type) + (entry.enabled ? "" : " off") + (entry.enabledMalformed ? " bad" : "") + " ";
    WriteTyped(*entry.fields, out);
    out += ">";
  }
  out += " {";
  for (const Node& child : node.children) {
    WriteKept(child, out);
    out += ";";
  }
  out += "}";
}

void BuildInto(const Node& node, GameObject* go) {
  go->Reserve(1 + node.components.size(), node.children.size());
  // Most objects keep the tag they are made with; that one is not copied again.
  if (go->Tag() != node.tag) go->SetTag(node.tag);
  go->SetLayer(node.layer);
  if (node.rect) go->transform()->Deserialize(*node.rect);
  if (node.transform) go->transform()->Deserialize(*node.transform);
  for (const Node::Entry& entry : node.components) {
    Component* c = entry.factory ? (*entry.factory)(go) : ComponentRegistry::AddTo(go, entry.type);
    if (!c) continue;
    c->Deserialize(*entry.fields);
    if (auto* b = detail::ComponentAs<Behaviour>(c))
      b->SetEnabled(entry.enabledMalformed ? BoolField(*entry.fields, "enabled", true) : entry.enabled);
  }
  for (const Node& child : node.children) {
    GameObject* c = GameObject::Create(child.name, go, child.hasRect);
    c->SetActive(child.active);
    BuildInto(child, c);
  }
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error) {
  try {
    json out;
    TextReader(text).ReadDocument(out);
    return out;
  } catch (const TextReader::Error& ex) {
    if (error) *error = ex.what();
    return std::nullopt;
  }
}

LayoutTemplate::LayoutTemplate() = default;
LayoutTemplate::LayoutTemplate(const nlohmann::json* description) : description_(description) {}
LayoutTemplate::~LayoutTemplate() = default;

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Compile(nlohmann::json description) {
  auto owned = std::make_unique<nlohmann::json>(std::move(description));
  std::shared_ptr<LayoutTemplate> layout(new LayoutTemplate(owned.get()));
  layout->owned_ = std::move(owned);
  layout->Read();
  return layout;
}

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Parse(std::string text, std::string* error) {
  std::shared_ptr<LayoutTemplate> layout(new LayoutTemplate());
  auto root = std::make_unique<Node>();
  std::string structureError;
  try {
    TextReader(text).ReadLayout(*root, layout->isObject_, structureError);
  } catch (const TextReader::Error& ex) {
    if (error) *error = ex.what();
    return nullptr;
  }
  if (!layout->isObject_) layout->error_ = "a layout must be a JSON object";
  else if (!structureError.empty()) layout->error_ = "malformed description: " + structureError;
  else layout->root_ = std::move(root);
  layout->text_ = std::move(text);
  layout->described_ = std::make_unique<std::once_flag>();
  return layout;
}

void LayoutTemplate::Read() {
  isObject_ = description_->is_object();
  if (!isObject_) {
    error_ = "a layout must be a JSON object";
    return;
  }
  try {
    auto root = std::make_unique<Node>();
    engine::Read(*description_, *root, 1);
    root_ = std::move(root);
  } catch (const std::exception& ex) {
    error_ = std::string("malformed description: ") + ex.what();
  }
}

const nlohmann::json& LayoutTemplate::Description() const {
  if (described_)
    std::call_once(*described_, [this] {
      owned_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text_, nullptr, false));
      description_ = owned_.get();
    });
  return *description_;
}

std::string LayoutTemplate::KeptForm() const {
  std::string out;
  if (root_) WriteKept(*root_, out);
  return out;
}

GameObject* LayoutTemplate::Build(GameObject* parent) const {
  if (!root_) {
    Debug::LogError("layout: " + error_);
    return nullptr;
  }
  GameObject* root = nullptr;
  try {
    root = GameObject::Create(root_->name, parent, root_->hasRect);
    // Built inactive so that no component wakes before the tree is complete.
    root->SetActive(false);
    BuildInto(*root_, root);
    root->SetActive(root_->active);
    return root;
  } catch (const std::exception& ex) {
    Debug::LogError(std::string("layout: malformed description: ") + ex.what());
    if (root) DestroyImmediate(root);
    return nullptr;
  }
}

GameObject* Layout::Build(const nlohmann::json& node, GameObject* parent) {
  LayoutTemplate layout(&node);
  layout.Read();
  return layout.Build(parent);
}

GameObject* Layout::Build(const LayoutTemplate& layout, GameObject* parent) { return layout.Build(parent); }

}  // namespace engine
