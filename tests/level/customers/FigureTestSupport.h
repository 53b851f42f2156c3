#pragma once
// Customer figures for tests: a small skeleton with every customer action,
// copies of it (skeleton, animation driver and a "move" trail child) put in
// the level pool's avatar lists, and the catalogue's action table.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/CharacterAnimationController.h"
#include "level/pool/GameItemPool.h"

namespace figuretest {

// stand and the moods last 1 s, the walks 0.5 s; happy1..3 for the ghost.
inline std::shared_ptr<const engine::SkeletonModel> FigureData() {
  return engine::SkeletonModel::Parse(nlohmann::json::parse(R"({
    "name": "test_customer", "defaultFade": 0.1,
    "animations": [ { "name": "stand", "duration": 1.0 }, { "name": "happy", "duration": 1.0 },
                    { "name": "angry", "duration": 1.0 }, { "name": "upset", "duration": 1.0 },
                    { "name": "happy1", "duration": 1.0 }, { "name": "happy2", "duration": 1.0 },
                    { "name": "happy3", "duration": 1.0 },
                    { "name": "walk", "duration": 0.5 }, { "name": "walk_happy", "duration": 0.5 },
                    { "name": "walk_angry", "duration": 0.5 } ],
    "skins": [ "default", { "name": "Normal", "attachments": { "body": "body_normal" } } ],
    "slots": [ { "name": "body", "attachment": "body" } ]
  })"),
                                       "test figure");
}

// A figure copy as the pool makes it: skeleton playing "stand" on track 0,
// the driver, a hidden "move" trail; active (the caller hides it to pool it).
inline engine::GameObject* MakeFigure(const std::string& name, engine::GameObject* parent = nullptr) {
  auto* node = engine::GameObject::Create(name + "(Clone)", parent);
  auto* skeleton = node->AddComponent<engine::SkeletonFigure>();
  skeleton->SetData(FigureData());
  skeleton->firstAnimation = "stand";
  skeleton->firstLoops = true;
  skeleton->Rebuild();
  node->AddComponent<Corvane::CharacterAnimationController>();
  engine::GameObject::Create("move", node)->SetActive(false);
  return node;
}

// `count` hidden copies in the pool's list for the name.
inline void PoolFigures(const std::string& name, int count, engine::GameObject* parent) {
  auto& list = Corvane::GameItemPool::Instance()->AvatarCloneMap[name];
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = MakeFigure(name, parent);
    copy->SetActive(false);
    list.emplace_back(copy);
  }
}

inline Corvane::Config::ActionConfig Action(const std::string& id, bool loop) {
  Corvane::Config::ActionConfig action;
  action.AnimationId.Set(id);
  action.Animation.Set(id);
  action.BMirror.Set(false);
  action.Loop.Set(loop);
  return action;
}

// Every customer action; stand and the walks loop.
inline std::vector<Corvane::Config::ActionConfig> CustomerActions() {
  return {Action("stand", true),  Action("happy", false),      Action("angry", false),
          Action("upset", false), Action("walk", true),        Action("walk_happy", true),
          Action("walk_angry", true), Action("happy1", false), Action("happy2", false),
          Action("happy3", false)};
}

// The NPC action file's table for every ordinary figure.
inline Corvane::AvatarConfig::ActionTable CatalogueTable() {
  Corvane::AvatarConfig::ActionTable table;
  for (const std::string& name : Corvane::AvatarConfig::Names) table[name] = CustomerActions();
  return table;
}

}  // namespace figuretest
