#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct KeyEvent {
  KeyCode key;
  bool down;
};

struct State {
  int64_t appliedFrame = -1;
  // Pending, for the next frame.
  std::vector<KeyEvent> pendingKeys;
  std::vector<PointerSample> pendingPointers;
  std::string pendingText;
  // This frame.
  std::set<KeyCode> held, downNow, upNow;
  std::vector<PointerSample> samples;
  std::string text;
  std::map<int, Touch> touches;  // by finger id, ordered
  bool multiTouch = true;
  Vector2 mouse;
};

State& St() {
  static State s;
  static const bool hooked [[maybe_unused]] = [] {
    World::AddResetHook([] { Input::Reset(); });
    return true;
  }();
  return s;
}

// Moves what was injected into the current frame, once per frame.
State& Sync() {
  State& s = St();
  int64_t frame = Time::FrameCount();
  if (s.appliedFrame == frame) return s;
  s.appliedFrame = frame;
  s.downNow.clear();
  s.upNow.clear();
  for (const KeyEvent& e : s.pendingKeys) {
    if (e.down) {
      if (s.held.insert(e.key).second) s.downNow.insert(e.key);
    } else if (s.held.erase(e.key)) {
      s.upNow.insert(e.key);
    }
  }
  s.pendingKeys.clear();
  s.text = std::move(s.pendingText);
  s.pendingText.clear();
  // Touches that ended last frame are gone; the others are stationary until they move.
  for (auto it = s.touches.begin(); it != s.touches.end();) {
    if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
      it = s.touches.erase(it);
    } else {
      it->second.phase = TouchPhase::Stationary;
      it->second.deltaPosition = {};
      ++it;
    }
  }
  s.samples = std::move(s.pendingPointers);
  s.pendingPointers.clear();
  for (const PointerSample& p : s.samples) {
    Touch& t = s.touches[p.id];
    t.fingerId = p.id;
    if (p.phase == TouchPhase::Began) {
      t.deltaPosition = {};
      t.phase = TouchPhase::Began;
    } else {
      t.deltaPosition = t.deltaPosition + (p.position - t.position);
      if (p.phase == TouchPhase::Ended || t.phase != TouchPhase::Began) t.phase = p.phase;
    }
    t.position = p.position;
    if (s.touches.begin()->first == p.id) s.mouse = p.position;
  }
  if (!s.multiTouch && !s.samples.empty()) {
    // Only the first finger counts.
    int first = s.touches.empty() ? s.samples.front().id : s.touches.begin()->first;
    std::erase_if(s.samples, [first](const PointerSample& p) { return p.id != first; });
  }
  return s;
}

const Touch* FirstTouch() {
  State& s = Sync();
  return s.touches.empty() ? nullptr : &s.touches.begin()->second;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Sync().held.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return Sync().downNow.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return Sync().upNow.contains(key); }
bool Input::AnyKey() { return !Sync().held.empty() || GetMouseButton(0); }
bool Input::AnyKeyDown() { return !Sync().downNow.empty() || GetMouseButtonDown(0); }
const std::string& Input::InputString() { return Sync().text; }

int Input::TouchCount() {
  State& s = Sync();
  if (!s.multiTouch) return s.touches.empty() ? 0 : 1;
  return static_cast<int>(s.touches.size());
}

Touch Input::GetTouch(int index) {
  State& s = Sync();
  if (index < 0 || index >= TouchCount()) return {};
  auto it = s.touches.begin();
  std::advance(it, index);
  return it->second;
}

bool Input::MultiTouchEnabled() { return St().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { St().multiTouch = enabled; }

Vector2 Input::MousePosition() { return Sync().mouse; }
bool Input::GetMouseButton(int button) {
  const Touch* t = FirstTouch();
  return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
  const Touch* t = FirstTouch();
  return button == 0 && t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
  const Touch* t = FirstTouch();
  return button == 0 && t && t->phase == TouchPhase::Ended;
}

const std::vector<PointerSample>& Input::PointerSamples() { return Sync().samples; }

void Input::InjectKey(KeyCode key, bool down) { St().pendingKeys.push_back({key, down}); }
void Input::InjectText(std::string_view utf8) { St().pendingText.append(utf8); }
void Input::InjectPointerDown(int id, Vector2 p) { St().pendingPointers.push_back({id, TouchPhase::Began, p}); }
void Input::InjectPointerMove(int id, Vector2 p) { St().pendingPointers.push_back({id, TouchPhase::Moved, p}); }
void Input::InjectPointerUp(int id, Vector2 p) { St().pendingPointers.push_back({id, TouchPhase::Ended, p}); }
void Input::InjectTap(Vector2 p, int id) {
  InjectPointerDown(id, p);
  InjectPointerUp(id, p);
}

void Input::Reset() {
  St() = State{};
}

}  // namespace engine
