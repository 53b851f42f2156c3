/*
 * Moves icons along three-point curves, one step per frame, and removes each icon's object at the
 * end of its flight. InitData stores the path and puts the object at its start, so it belongs
 * before the first Update. Update then counts Delay down, advances Tick, places the object at the
 * EffectManager::Bezier point for the elapsed share, and finishes once Tick has reached TimeTotal.
 * The movers share no state with one another and differ mainly in how they finish: with an
 * optional linger, a sound or a callback.
 */
#include "ui/effects/EffectFly.h"

#include "app/AudioManager.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/Math.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/UITrail.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(EffectFly);
ENGINE_REGISTER_COMPONENT(EffectDiamond);
ENGINE_REGISTER_COMPONENT(EffectFlyProp);

namespace {
// Moves to a 2D world point, keeping the object's z.
void PlaceAt(engine::Transform* t, engine::Vector2 p) {
  engine::Vector3 at = t->Position();
  t->SetPosition({p.x, p.y, at.z});
}
}  // namespace

// ---- EffectFly ----

void EffectFly::Awake() {
  // InitData checks this reference before use, so an object without an Image can fly too.
  ImageFly = gameObject()->GetComponent<engine::Image>();
  Rect = gameObject()->rectTransform();
}

// Resetting Tick and arrived_ lets a component that has already flown start over. DelayDestroy is
// not a parameter here; the caller sets it on the field.
void EffectFly::InitData(std::shared_ptr<engine::Sprite> sprite, engine::Vector2 srcPos, engine::Vector2 controlPos,
                         engine::Vector2 destPos, float time, float scale, float delay) {
  Sprite = std::move(sprite);
  SrcPos = srcPos;
  ControlPos = controlPos;
  DestPos = destPos;
  TimeTotal = time;
  Scale = scale;
  Delay = delay;
  Tick = 0;
  arrived_ = false;
  PlaceAt(transform(), SrcPos);
  // A null sprite leaves picture, size and scale alone, which is how FlyObject flies an object
  // unchanged.
  if (Sprite) {
    if (engine::Image* image = ImageFly.Get()) {
      image->SetSprite(Sprite);
      image->SetNativeSize();
      image->transform()->SetLocalScale({Scale, Scale, Scale});
    }
  }
}

void EffectFly::Update() {
  if (arrived_) {
    // Kept at the destination for DelayDestroy seconds, then removed.
    DelayDestroy -= engine::Time::DeltaTime();
    if (DelayDestroy <= 0) engine::Destroy(gameObject());
    return;
  }
  if (Delay > 0) {
    Delay -= engine::Time::DeltaTime();
    return;
  }
  // The test comes before the step, so the object is seen at its destination for a frame. With
  // TimeTotal 0.5 and frames of 0.2, Tick goes 0.2, 0.4, 0.6; the third step lands, because Bezier
  // clamps 1.2 to 1, and the fourth Update finishes.
  if (Tick >= TimeTotal) {
    if (DelayDestroy <= 0) {
      engine::Destroy(gameObject());
    } else {
      arrived_ = true;
    }
    return;
  }
  Tick += engine::Time::DeltaTime();
  PlaceAt(transform(), EffectManager::Bezier(TimeTotal > 0 ? Tick / TimeTotal : 1.0f, SrcPos, ControlPos, DestPos));
}

// ---- EffectDiamond ----

void EffectDiamond::InitData(engine::Vector2 srcPos, engine::Vector2 controlPos, engine::Vector2 destPos, float time) {
  // Delay is left alone here; FlyDiamonds sets it after this call.
  SrcPos = srcPos;
  ControlPos = controlPos;
  DestPos = destPos;
  TimeTotal = time;
  Tick = 0;
  PlaceAt(transform(), SrcPos);
}

void EffectDiamond::Update() {
  if (Delay > 0) {
    Delay -= engine::Time::DeltaTime();
    return;
  }
  if (Tick >= TimeTotal) {
    engine::Destroy(gameObject());
    // Played per gem, so a flight of five gems plays it five times.
    Corvane::AudioManager::PlaySound("sfx_add_diamond");
    return;
  }
  Tick += engine::Time::DeltaTime();
  PlaceAt(transform(), EffectManager::Bezier(TimeTotal > 0 ? Tick / TimeTotal : 1.0f, SrcPos, ControlPos, DestPos));
}

// ---- EffectFlyProp ----

void EffectFlyProp::InitData(std::string atlas, std::string image, engine::Vector2 srcPos, engine::Vector2 destPos,
                             float time, float scale, float endScale, std::function<void()> callBack, bool effect) {
  Atlas = std::move(atlas);
  Image = std::move(image);
  SrcPos = srcPos;
  DestPos = destPos;
  TimeTotal = time;
  Scale = scale;
  EndScale = endScale;
  CallBack = std::move(callBack);
  TrailOn = effect;
  if (auto* trail = gameObject()->GetComponent<UITrail>()) trail->emitting = effect;
  engine::Vector2 d = DestPos - SrcPos;
  // The bend is a random share of the distance on each axis. Flying from (0,0) to (10,5) puts the
  // control point at x -4 to 4 and y 1 to 4.5.
  ControlPos = SrcPos + engine::Vector2{d.x * engine::Random::Range(-0.4f, 0.4f), d.y * engine::Random::Range(0.2f, 0.9f)};
  if (engine::GameObject* icon = gameObject()->Find("Icon")) ImageFly = icon->GetComponent<engine::Image>();
  if (engine::Image* img = ImageFly.Get()) {
    img->SetSprite(Atlas, Image);
    img->SetNativeSize();
  }
  if (Scale != 1) transform()->SetLocalScale({Scale, Scale, Scale});
  PlaceAt(transform(), SrcPos);
  engine::ScaleTo(transform(), EndScale, TimeTotal);
  Tick = 0;
}

void EffectFlyProp::InitData(std::string atlas, std::string image, engine::Vector2 srcPos, engine::Vector2 destPos,
                             float time, std::function<void()> callBack, bool effect) {
  InitData(std::move(atlas), std::move(image), srcPos, destPos, time, 1, 0.7f, std::move(callBack), effect);
}

void EffectFlyProp::InitData(const Corvane::Config::RewardsConfig& rewardConfig, engine::Vector2 srcPos,
                             engine::Vector2 destPos, float time, std::function<void()> callBack) {
  InitData(rewardConfig.AtlasPath.Get(), rewardConfig.FlyImage.Get(), srcPos, destPos, time, 1, 0.7f,
           std::move(callBack), true);
}

void EffectFlyProp::Update() {
  if (Delay > 0) {
    Delay -= engine::Time::DeltaTime();
    return;
  }
  // The share is taken before Tick advances, so the first moving frame still shows the start
  // point.
  float t = TimeTotal <= 0 ? 1.0f : Tick / TimeTotal;
  Tick += engine::Time::DeltaTime();
  PlaceAt(transform(), EffectManager::Bezier(t, SrcPos, ControlPos, DestPos));
  if (Tick >= TimeTotal) {
    // The callback is moved into a local first, so running it does not depend on the component
    // being destroyed.
    auto done = std::move(CallBack);
    engine::Destroy(gameObject());
    if (done) done();
  }
}

}  // namespace ui
