#pragma once
// Layouts ("prefabs"): object trees with their components and values in a
// JSON form.
//
//   { "name": "Panel", "tag": "Untagged", "layer": 5, "active": true,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0] },
//     "transform": { "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1] },
//     "components": [ { "type": "Text", "enabled": true, "text": "Hi" } ],
//     "children": [ ... ] }
//
// "rect" gives the object a RectTransform. A component "type" is a registered
// class name; the rest of its entry goes to the component's Deserialize.
#include <cstddef>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A layout read once and kept in the form objects are made from: each
// object's name, tag, layer, flags and its transform and component entries are
// found once, so a build looks nothing up in the description's structure
// (components still read their own entries). A description that is malformed
// in its structure keeps the reason and every build reports it.
class LayoutTemplate {
 public:
  struct Node;  // one object of the tree (defined where it is read)

  // Owns the description.
  static std::shared_ptr<const LayoutTemplate> Compile(nlohmann::json description);
  // Reads a layout's text straight into the kept form, without a document of
  // the whole text. Nothing when the text is not JSON (or nests deeper than
  // kMaxDepth); `error` then says why and where.
  static std::shared_ptr<const LayoutTemplate> Parse(std::string text, std::string* error = nullptr);
  static constexpr int kMaxDepth = 256;
  ~LayoutTemplate();
  LayoutTemplate(const LayoutTemplate&) = delete;
  LayoutTemplate& operator=(const LayoutTemplate&) = delete;

  // A new tree under `parent`, as Layout::Build.
  GameObject* Build(GameObject* parent = nullptr) const;
  // The whole description as a document; a template read from text makes it
  // at the first call (builds never need it).
  const nlohmann::json& Description() const;
  // Whether the description is a JSON object (without making the document).
  bool IsObject() const { return isObject_; }
  // Empty when the description builds (as far as its structure goes).
  const std::string& Error() const { return error_; }
  // The kept form written out (names, flags, values with their number kinds),
  // so two ways of reading one layout can be compared.
  std::string KeptForm() const;

 private:
  friend class Layout;
  LayoutTemplate();
  // Reads `description` without owning it (it must outlive the template).
  explicit LayoutTemplate(const nlohmann::json* description);
  void Read();

  mutable std::unique_ptr<nlohmann::json> owned_;
  mutable const nlohmann::json* description_ = nullptr;
  // The text a parsed template was read from, for Description().
  std::string text_;
  mutable std::unique_ptr<std::once_flag> described_;
  std::unique_ptr<Node> root_;
  std::string error_;
  bool isObject_ = false;
};

// Reads JSON text as nlohmann's parser does (the same values and number
// kinds, the same texts rejected) without its per-character input layer; a
// text nested deeper than LayoutTemplate::kMaxDepth is rejected too, so that
// no text can exhaust the stack. Nothing when it is not JSON; `error` then
// says why and where.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error = nullptr);

class Layout {
 public:
  // Builds the tree under `parent`. Awake and OnEnable run once the whole tree
  // exists. Returns nullptr (and logs why) when the description is malformed.
  static GameObject* Build(const nlohmann::json& node, GameObject* parent = nullptr);
  static GameObject* Build(const LayoutTemplate& layout, GameObject* parent = nullptr);
};

}  // namespace engine
