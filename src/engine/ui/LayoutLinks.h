#pragma once
// Links from a component to other objects of its layout, given in the layout
// as slash paths below the component's object ("" or "." for the object
// itself). Components read them in Deserialize and resolve them in Awake,
// when the whole layout tree exists; a path that finds nothing is a logged
// warning and leaves the link empty.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class LayoutLinks {
 public:
  // Remembers the path under `key`, if the layout gives one.
  void Read(const nlohmann::json& fields, const char* key, std::function<void(GameObject*)> bind);
  // Binds every remembered path found from `self`, then forgets them.
  void Resolve(GameObject* self);

 private:
  struct Pending {
    std::string key, path;
    std::function<void(GameObject*)> bind;
  };
  std::vector<Pending> pending_;
};

}  // namespace engine
