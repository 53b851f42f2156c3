#pragma once
// Reading component fields from layout JSON: a field that is missing or of
// the wrong kind keeps its value (layouts are outside data).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Color.h"

namespace engine::uijson {

// A key with its length, so the object's key compares need no strlen.
inline nlohmann::json::const_iterator Find(const nlohmann::json& f, std::string_view key) { return f.find(key); }

inline void Read(const nlohmann::json& f, const char* key, float& out) {
  if (auto it = Find(f, key); it != f.end() && it->is_number()) out = it->get<float>();
}
inline void Read(const nlohmann::json& f, const char* key, int& out) {
  if (auto it = Find(f, key); it != f.end() && it->is_number_integer()) out = it->get<int>();
}
inline void Read(const nlohmann::json& f, const char* key, bool& out) {
  if (auto it = Find(f, key); it != f.end() && it->is_boolean()) out = it->get<bool>();
}
inline void Read(const nlohmann::json& f, const char* key, std::string& out) {
  if (auto it = Find(f, key); it != f.end() && it->is_string()) out = it->get<std::string>();
}
inline void Read(const nlohmann::json& f, const char* key, Vector2& out) {
  auto it = Find(f, key);
  if (it == f.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}
// "#rrggbb[aa]" or [r, g, b(, a)] in 0..1.
inline void Read(const nlohmann::json& f, const char* key, Color& out) {
  auto it = Find(f, key);
  if (it == f.end()) return;
  if (it->is_string()) {
    bool ok = false;
    Color c = Color::FromHex(it->get<std::string>(), &ok);
    if (ok) out = c;
  } else if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) return;
      v[i] = (*it)[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
  }
}
template <class E>
inline void ReadEnum(const nlohmann::json& f, const char* key, E& out, int count) {
  int v = static_cast<int>(out);
  Read(f, key, v);
  if (v >= 0 && v < count) out = static_cast<E>(v);
}

}  // namespace engine::uijson
