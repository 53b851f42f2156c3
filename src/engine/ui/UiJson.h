#pragma once
// Reading component fields from layout JSON: a field that is missing or of
// the wrong kind keeps its value (layouts are outside data). An enum field
// holding a number outside its range also keeps its value, and logs an error
// naming the field and the number.
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"

namespace engine::uijson {

// The value under `key`; null when absent or when `f` is not an object.
inline const nlohmann::json* Find(const nlohmann::json& f, std::string_view key) {
  auto it = f.find(key);
  return it == f.end() ? nullptr : &*it;
}

// The values under `keys`, found in one pass over the entry's members (null
// where absent, all null when `f` is not an object): for a component that
// reads many fields, one look at each member costs less than a search of the
// members per field.
template <std::size_t N>
std::array<const nlohmann::json*, N> Pick(const nlohmann::json& f, const std::array<std::string_view, N>& keys) {
  std::array<const nlohmann::json*, N> found{};
  if (!f.is_object()) return found;
  for (const auto& [key, value] : f.get_ref<const nlohmann::json::object_t&>())
    for (std::size_t i = 0; i < N; ++i)
      if (key == keys[i]) {
        found[i] = &value;
        break;
      }
  return found;
}

// ---- one value (null: absent) ----

inline void Read(const nlohmann::json* v, float& out) {
  if (v && v->is_number()) out = v->get<float>();
}
inline void Read(const nlohmann::json* v, int& out) {
  if (v && v->is_number_integer()) out = v->get<int>();
}
inline void Read(const nlohmann::json* v, bool& out) {
  if (v && v->is_boolean()) out = v->get<bool>();
}
inline void Read(const nlohmann::json* v, std::string& out) {
  if (v && v->is_string()) out = v->get_ref<const std::string&>();
}
inline void Read(const nlohmann::json* v, Vector2& out) {
  if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return;
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
}
// "#rrggbb[aa]" or [r, g, b(, a)] in 0..1.
inline void Read(const nlohmann::json* v, Color& out) {
  if (!v) return;
  if (v->is_string()) {
    bool ok = false;
    Color c = Color::FromHex(v->get_ref<const std::string&>(), &ok);
    if (ok) out = c;
  } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
    float rgba[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_number()) return;
      rgba[i] = (*v)[i].get<float>();
    }
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
}
// `field` names the value in the error an out-of-range number logs.
template <class E>
inline void ReadEnum(const nlohmann::json* v, E& out, int count, std::string_view field) {
  if (!v || !v->is_number_integer()) return;
  const auto n = v->get<long long>();
  if (n >= 0 && n < count) {
    out = static_cast<E>(n);
    return;
  }
  Debug::LogError("layout field \"" + std::string(field) + "\" holds " + std::to_string(n) + ", outside 0.." +
                  std::to_string(count - 1) + "; it keeps " + std::to_string(static_cast<int>(out)));
}

// ---- one field of an entry ----

template <class T>
  requires requires(const nlohmann::json* v, T& out) { Read(v, out); }
inline void Read(const nlohmann::json& f, std::string_view key, T& out) {
  Read(Find(f, key), out);
}
template <class E>
inline void ReadEnum(const nlohmann::json& f, std::string_view key, E& out, int count) {
  ReadEnum(Find(f, key), out, count, key);
}

}  // namespace engine::uijson
