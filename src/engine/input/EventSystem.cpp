#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/RaycastTargets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiMath.h"
#include "engine/ui/UiTree.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventSystem);
ENGINE_REGISTER_COMPONENT(TouchPassThrough);

// Finds, from `start` upwards, the first object with an enabled component of
// kind H and calls `call` on each such component; returns that object (null
// when none, or once a handler destroyed it). Components are kept alive
// during the calls, so a handler may destroy its own object.
template <class H, class F>
Ref<GameObject> SendUpwards(GameObject* start, F&& call) {
  for (GameObject* go = start; go; go = go->Parent()) {
    std::vector<std::shared_ptr<Component>> targets;
    for (const auto& c : go->Components()) {
      if (c->IsDestroyed() || !detail::ComponentAs<H>(c.get())) continue;
      auto* b = detail::ComponentAs<Behaviour>(c.get());
      if (b && !b->IsActiveAndEnabled()) continue;
      targets.push_back(c);
    }
    if (targets.empty()) continue;
    std::shared_ptr<Object> keepObject = go->shared_from_this();
    Ref<GameObject> found(go);
    for (auto& t : targets)
      if (!t->IsDestroyed()) call(*detail::ComponentAs<H>(t.get()));
    return found;
  }
  return nullptr;
}

// Whether `go` or an ancestor has an enabled component of kind H.
template <class H>
GameObject* FindUpwards(GameObject* start) {
  for (GameObject* go = start; go; go = go->Parent())
    for (const auto& c : go->Components()) {
      if (c->IsDestroyed() || !detail::ComponentAs<H>(c.get())) continue;
      auto* b = detail::ComponentAs<Behaviour>(c.get());
      if (b && !b->IsActiveAndEnabled()) continue;
      return go;
    }
  return nullptr;
}

namespace {
float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every enabled ray-cast filter on the graphic's object must accept the point.
bool FiltersAccept(const Graphic& graphic, Canvas* canvas, Vector2 screen) {
  for (const auto& c : graphic.gameObject()->Components()) {
    if (c->IsDestroyed()) continue;
    RaycastFilter* f = detail::ComponentAs<RaycastFilter>(c.get());
    if (!f) continue;
    auto* b = detail::ComponentAs<Behaviour>(c.get());
    if (b && !b->IsActiveAndEnabled()) continue;
    if (!f->IsRaycastLocationValid(screen, canvas ? canvas->EffectiveCamera() : nullptr)) return false;
  }
  return true;
}

// Whether a filter on the graphic's object would be asked (and so run game code).
bool HasFilter(const Graphic& graphic) {
  for (const auto& c : graphic.gameObject()->Components()) {
    if (c->IsDestroyed() || !detail::ComponentAs<RaycastFilter>(c.get())) continue;
    auto* b = detail::ComponentAs<Behaviour>(c.get());
    if (!b || b->IsActiveAndEnabled()) return true;
  }
  return false;
}

bool PassesThrough(GameObject* go) {
  for (GameObject* o = go; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (!c->IsDestroyed())
        if (auto* t = detail::ComponentAs<TouchPassThrough>(c.get()); t && t->IsActiveAndEnabled()) return true;
  return false;
}

// What the kept list of targets leaves to each raycast.
struct RaycastChecks {
  std::vector<Mask*> maskScratch;

  // Canvas groups from the graphic's object up: blocking unless one says no,
  // up to and including the lowest group that ignores its parents.
  static bool Blocks(const GameObject* go) {
    for (; go; go = go->Parent()) {
      const auto& comps = go->Components();
      for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        if ((*it)->IsDestroyed()) continue;
        auto* g = detail::ComponentAs<CanvasGroup>(it->get());
        if (!g || !g->Enabled()) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) return true;
      }
    }
    return true;
  }

  // Inside every enabled mask above the graphic's object, intersected from
  // the top down as drawing does.
  bool InsideMasks(const GameObject* go, Vector2 screen) {
    std::vector<Mask*>& masks = maskScratch;
    masks.clear();
    for (const GameObject* p = go->Parent(); p; p = p->Parent()) {
      const auto& comps = p->Components();
      for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        if ((*it)->IsDestroyed()) continue;
        if (auto* m = detail::ComponentAs<Mask>(it->get()); m && m->Enabled()) masks.push_back(m);
      }
    }
    if (masks.empty()) return true;
    std::optional<Rect> clip;
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
      Rect r = (*it)->ScreenRect();
      if (!clip) {
        clip = r;
      } else {
        auto both = rects::Intersect(*clip, r);
        clip = both ? *both : Rect{clip->x, clip->y, 0, 0};
      }
    }
    return rects::Contains(*clip, screen);
  }
};

RaycastChecks& Checks() {
  static RaycastChecks checks;
  return checks;
}

}  // namespace

EventSystem* EventSystem::Current() {
  for (GameObject* root : GameObject::Roots())
    for (EventSystem* e : root->GetComponentsInChildren<EventSystem>(false))
      if (e->Enabled()) return e;
  return nullptr;
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 screen) {
  std::vector<RaycastHit> found;
  RaycastAll(screen, found);
  return found;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastHit>& found) {
  RaycastChecks& checks = Checks();
  found.clear();
  const std::shared_ptr<const RaycastTargets::List> targets = RaycastTargets::Kept().Refresh();
  // The point in the world of each target's canvas: the same for every canvas
  // of one root canvas, worked out once per sorting canvas while the list
  // is as the tree is (until a filter runs game code; then each target asks
  // its own way).
  bool listAsTree = true;
  Canvas* worldOf = nullptr;
  Vector3 world;
  auto hits = [&](const RaycastTargets::Target& t, const Graphic& graphic) {
    if (!listAsTree) return graphic.HitsScreenPoint(screen);
    if (worldOf != t.canvas) {
      worldOf = t.canvas;
      world = t.canvas->ScreenToWorld(screen);
    }
    return graphic.HitsWorldPoint(world);
  };
  for (auto it = targets->rbegin(); it != targets->rend(); ++it) {
    const RaycastTargets::Target& t = *it;
    Graphic* graphic = t.graphic.Get();  // a filter's game code may have destroyed it
    if (!graphic || !graphic->raycastTarget || !hits(t, *graphic)) continue;
    GameObject* go = graphic->gameObject();
    if (!RaycastChecks::Blocks(go) || !checks.InsideMasks(go, screen)) continue;
    if (t.hole) {
      auto hole = t.hole->HoleScreenRect();
      if (hole && rects::Contains(*hole, screen)) continue;  // the hole lets the touch through
    }
    listAsTree = listAsTree && !HasFilter(*graphic);
    if (!FiltersAccept(*graphic, t.canvas, screen)) continue;
    found.push_back({go, graphic, t.canvas});
  }
}

bool EventSystem::IsPointerOverUi(Vector2 screen) { return !RaycastAll(screen).empty(); }

const PointerEventData* EventSystem::Pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Update() {
  if (Input::PointerSamples().empty() && pointers_.empty()) return;  // no touch this frame, none held
  // Copy: a handler may inject more input (it arrives next frame) or disable us.
  std::vector<PointerSample> samples = Input::PointerSamples();
  // A handler may destroy this system's object: keep the memory until we return.
  auto keep = shared_from_this();
  Ref<EventSystem> self(this);
  for (const PointerSample& s : samples) {
    if (!self || !IsActiveAndEnabled()) return;
    // Handlers may switch this system off (which clears the pointers), so
    // each event works on a copy that is stored back while still wanted.
    if (s.phase == TouchPhase::Began) {
      PointerEventData e;
      e.pointerId = s.id;
      e.position = e.pressPosition = s.position;
      e.pressTime = Time::UnscaledTime();
      Press(e);
      if (self && IsActiveAndEnabled()) pointers_[s.id] = e;
    } else {
      auto it = pointers_.find(s.id);
      if (it == pointers_.end()) continue;
      PointerEventData e = it->second;
      e.delta = s.position - e.position;
      e.position = s.position;
      if (s.phase == TouchPhase::Moved) {
        Move(e);
        if (self && IsActiveAndEnabled())
          if (auto again = pointers_.find(s.id); again != pointers_.end()) again->second = e;
      } else {
        pointers_.erase(it);
        Release(e);
      }
    }
  }
  if (!self || !IsActiveAndEnabled()) return;
  // Long presses: held still long enough.
  std::vector<int> due;
  for (auto& [id, e] : pointers_)
    if (!e.longPressed && !e.dragging && Time::UnscaledTime() - e.pressTime >= longPressSeconds) due.push_back(id);
  for (int id : due) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) continue;
    it->second.longPressed = true;
    PointerEventData copy = it->second;
    SendUpwards<LongPressHandler>(copy.rawPointerPress.Get(), [&](LongPressHandler& h) { h.OnLongPress(copy); });
    if (!self) return;
  }
}

void EventSystem::UpdateEnter(PointerEventData& e, GameObject* overNow) {
  Ref<GameObject> over(overNow);
  GameObject* old = e.pointerEnter.Get();
  if (old == overNow) return;
  e.pointerEnter = over;
  if (old) SendUpwards<PointerExitHandler>(old, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
  if (GameObject* o = over.Get())
    SendUpwards<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(PointerEventData& e) {
  std::vector<RaycastHit> hits = RaycastAll(e.position);
  // The top hit, and those below it while a hit passes the touch on.
  std::vector<Ref<GameObject>> targets;
  for (const RaycastHit& h : hits) {
    targets.emplace_back(h.gameObject);
    if (!PassesThrough(h.gameObject)) break;
  }
  // Handlers may destroy anything: hold handles, not pointers, across calls.
  Ref<GameObject> top = targets.empty() ? nullptr : targets.front();
  UpdateEnter(e, top.Get());
  e.rawPointerPress = top;
  e.eligibleForClick = true;
  Ref<GameObject> taker;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    GameObject* hit = targets[i].Get();
    if (!hit) continue;
    Ref<GameObject> t = SendUpwards<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    if (!t && targets[i]) t = FindUpwards<PointerClickHandler>(targets[i].Get());
    if (i == 0) taker = t;
  }
  e.pointerPress = taker;
  e.pointerDrag = nullptr;
  if (GameObject* t = top.Get()) {
    e.pointerDrag = FindUpwards<DragHandler>(t);
    if (!e.pointerDrag) e.pointerDrag = FindUpwards<BeginDragHandler>(t);
  }
  // Extra receivers of a passed-on touch are remembered for the click.
  if (IsDestroyed()) return;
  passOn_[e.pointerId].clear();
  for (std::size_t i = 1; i < targets.size(); ++i)
    if (GameObject* hit = targets[i].Get()) passOn_[e.pointerId].emplace_back(FindUpwards<PointerClickHandler>(hit));
}

void EventSystem::Move(PointerEventData& e) {
  std::vector<RaycastHit> hits = RaycastAll(e.position);
  UpdateEnter(e, hits.empty() ? nullptr : hits.front().gameObject);
  if (!e.dragging && e.pointerDrag && Distance(e.position, e.pressPosition) >= dragThreshold) {
    e.dragging = true;
    e.eligibleForClick = false;
    SendUpwards<BeginDragHandler>(e.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  if (e.dragging && e.pointerDrag)
    SendUpwards<DragHandler>(e.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e) {
  std::vector<RaycastHit> hits = RaycastAll(e.position);
  Ref<GameObject> over = hits.empty() ? nullptr : hits.front().gameObject;
  Ref<EventSystem> self(this);
  auto extra = std::move(passOn_[e.pointerId]);
  passOn_.erase(e.pointerId);
  if (GameObject* raw = e.rawPointerPress.Get())
    SendUpwards<PointerUpHandler>(raw, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  Ref<GameObject> clickUnder = over ? FindUpwards<PointerClickHandler>(over.Get()) : nullptr;
  if (e.eligibleForClick && e.pointerPress && clickUnder && clickUnder == e.pointerPress) {
    ++e.clickCount;
    SendUpwards<PointerClickHandler>(clickUnder.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.eligibleForClick) {
    for (Ref<GameObject>& r : extra)
      if (GameObject* go = r.Get(); go && !(clickUnder == go))
        SendUpwards<PointerClickHandler>(go, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging && e.pointerDrag)
    SendUpwards<EndDragHandler>(e.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  if (self) UpdateEnter(e, nullptr);
}

void EventSystem::OnEnable() { pointers_.clear(); }
// Presses in progress are dropped, not finished: a switched-off system delivers nothing.
void EventSystem::OnDisable() {
  pointers_.clear();
  passOn_.clear();
}
void EventSystem::OnDestroy() { OnDisable(); }

void EventSystem::Deserialize(const nlohmann::json& f) {
  uijson::Read(f, "dragThreshold", dragThreshold);
  uijson::Read(f, "longPressSeconds", longPressSeconds);
}

}  // namespace engine
