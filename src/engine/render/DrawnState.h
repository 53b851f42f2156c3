#pragma once
// A cheap fingerprint of everything a frame draws, so that a frame whose
// picture would not change is not rasterised again. The frame walks the
// object tree (identity, order, activity, transforms) and asks each component
// that draws or shapes drawing for the fields it draws from. Fields here are
// plain public members, so no setter could raise a flag on every change;
// comparing the fingerprint sees a change however it was made.
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Color.h"

namespace engine {

class StateHash {
 public:
  void Add(uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ull + (h_ >> 29); }
  void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
  template <class T>
  void Add(const std::shared_ptr<T>& p) { Add(static_cast<const void*>(p.get())); }
  void Add(bool b) { Add(static_cast<uint64_t>(b ? 0x9e37 : 0x51ed)); }
  void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  void Add(Vector2 v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v.x)) << 32 | std::bit_cast<uint32_t>(v.y)); }
  void Add(Vector3 v) { Add(Vector2{v.x, v.y}), Add(v.z); }
  void Add(Quaternion q) { Add(Vector2{q.x, q.y}), Add(Vector2{q.z, q.w}); }
  void Add(Color c) { Add(Vector2{c.r, c.g}), Add(Vector2{c.b, c.a}); }
  void Add(std::string_view s) {
    Add(static_cast<uint64_t>(s.size()));
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      Add(word);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, s.data() + i, s.size() - i);
    Add(rest);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// Implemented by components whose fields change what a frame draws.
class DrawnState {
 public:
  virtual void AddDrawnState(StateHash& hash) const = 0;

 protected:
  DrawnState() = default;
  DrawnState(const DrawnState&) = default;
  DrawnState& operator=(const DrawnState&) = default;
  ~DrawnState() = default;
};

}  // namespace engine
