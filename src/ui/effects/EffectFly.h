#pragma once
// The per-icon movers of the reward flights. Each one sits at its start point
// during its start delay, then follows a quadratic Bezier curve with the
// scaled frame time and destroys its object on arrival.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Corvane::Config {
class RewardsConfig;
}

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace ui {

// A flying sprite, or any object flown as it looks.
class EffectFly : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> Sprite;
  float TimeTotal = 1;
  engine::Vector2 SrcPos, ControlPos, DestPos;
  float Delay = 0;
  float Scale = 1;
  float DelayDestroy = 0;  // seconds kept at the destination; 0 destroys on arrival
  float Tick = 0;
  engine::Ref<engine::Image> ImageFly;
  engine::Ref<engine::RectTransform> Rect;

  void InitData(std::shared_ptr<engine::Sprite> sprite, engine::Vector2 srcPos, engine::Vector2 controlPos,
                engine::Vector2 destPos, float time = 1, float scale = 1, float delay = 0);
  void Awake() override;
  void Update() override;

 private:
  bool arrived_ = false;
};

// A flying gem; plays "sfx_add_diamond" as it lands.
class EffectDiamond : public engine::Behaviour {
 public:
  float TimeTotal = 1;
  engine::Vector2 SrcPos, ControlPos, DestPos;
  float Delay = 0;
  float Tick = 0;

  void InitData(engine::Vector2 srcPos, engine::Vector2 controlPos, engine::Vector2 destPos, float time = 1);
  void Update() override;
};

// A flying item icon (child "Icon") that scales toward EndScale on the way and
// runs its own end action when it lands.
class EffectFlyProp : public engine::Behaviour {
 public:
  float TimeTotal = 1;
  engine::Vector2 SrcPos, ControlPos, DestPos;
  float Delay = 0;
  float Scale = 1;
  float EndScale = 0.7f;
  std::function<void()> CallBack;
  float Tick = 0;
  engine::Ref<engine::Image> ImageFly;
  std::string Atlas, Image;
  bool TrailOn = true;  // whether the icon's trail (a UITrail on the object) emits

  void InitData(std::string atlas, std::string image, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                float scale, float endScale, std::function<void()> callBack, bool effect);
  void InitData(std::string atlas, std::string image, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                std::function<void()> callBack, bool effect);
  // The reward's own fly picture (FlyImage of AtlasPath), scale 1 to 0.7, trail on.
  void InitData(const Corvane::Config::RewardsConfig& rewardConfig, engine::Vector2 srcPos, engine::Vector2 destPos,
                float time, std::function<void()> callBack);
  void Update() override;
};

}  // namespace ui
