#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/EveryReset.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct KeyEvent {
  KeyCode key;
  bool down;
  int64_t frame;  // when injected
};
struct PendingPointer {
  PointerSample sample;
  int64_t frame;
};

struct State {
  int64_t appliedFrame = -1;
  // Pending, for the next frame.
  std::vector<KeyEvent> pendingKeys;
  std::vector<PendingPointer> pendingPointers;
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
  // Every world starts with no input (read on each call: one check, no re-arming).
  static State& s = []() -> State& {
    static State state;
    AddEveryResetHook([] { Input::Reset(); });
    return state;
  }();
  return s;
}

// Moves what was injected into the current frame, once per frame.
State& Sync() {
  State& s = St();
  int64_t frame = Time::FrameCount();
  if (s.appliedFrame == frame) return s;
  s.appliedFrame = frame;
  // Most frames have no input at all, before or now: nothing to move.
  if (s.pendingKeys.empty() && s.pendingPointers.empty() && s.pendingText.empty() && s.touches.empty() &&
      s.samples.empty() && s.downNow.empty() && s.upNow.empty() && s.text.empty())
    return s;
  s.downNow.clear();
  s.upNow.clear();
  // Input injected before the last frame (when nobody read input in it) still
  // changes what is held, but is not news in this frame.
  for (const KeyEvent& e : s.pendingKeys) {
    bool fresh = e.frame == frame - 1;
    if (e.down) {
      if (s.held.insert(e.key).second && fresh) s.downNow.insert(e.key);
    } else if (s.held.erase(e.key) && fresh) {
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
  s.samples.clear();
  std::vector<PointerSample> all;
  for (const PendingPointer& p : s.pendingPointers) {
    all.push_back(p.sample);
    if (p.frame == frame - 1) s.samples.push_back(p.sample);
  }
  s.pendingPointers.clear();
  for (const PointerSample& p : all) {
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

// Injection first brings the current frame up to date, so what is injected
// now always waits for the next frame.
void Input::InjectKey(KeyCode key, bool down) { Sync().pendingKeys.push_back({key, down, Time::FrameCount()}); }
void Input::PressKey(KeyCode key) {
  InjectKey(key, true);
  InjectKey(key, false);
}
void Input::InjectText(std::string_view utf8) { Sync().pendingText.append(utf8); }
void Input::InjectPointerDown(int id, Vector2 p) {
  Sync().pendingPointers.push_back({{id, TouchPhase::Began, p}, Time::FrameCount()});
}
void Input::InjectPointerMove(int id, Vector2 p) {
  Sync().pendingPointers.push_back({{id, TouchPhase::Moved, p}, Time::FrameCount()});
}
void Input::InjectPointerUp(int id, Vector2 p) {
  Sync().pendingPointers.push_back({{id, TouchPhase::Ended, p}, Time::FrameCount()});
}
void Input::InjectTap(Vector2 p, int id) {
  InjectPointerDown(id, p);
  InjectPointerUp(id, p);
}

void Input::Reset() {
  St() = State{};
}

}  // namespace engine
