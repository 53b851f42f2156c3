#pragma once
// Makes a guide widget from its layout under `parent`; a missing layout is
// logged and the widget made bare, so a guide still runs without its art.
#include <string>

#include "assets/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Corvane {

template <class T>
T* LoadGuideWidget(const char* path, engine::GameObject* parent) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent);
  if (!go) {
    engine::Debug::LogError(std::string("guide widget layout missing: ") + path);
    go = engine::GameObject::Create(path, parent, true);
  }
  T* widget = go->GetComponent<T>();
  return widget ? widget : go->AddComponent<T>();
}

// The widget named `name` under `layer` when one was made before, else a new
// one from its layout, named so: a guide that runs again reuses its widgets.
template <class T>
T* FindOrLoadGuideWidget(engine::GameObject* layer, const char* name, const char* path) {
  if (engine::Transform* kept = layer->transform()->Find(name))
    if (T* widget = kept->gameObject()->GetComponent<T>()) return widget;
  T* widget = LoadGuideWidget<T>(path, layer);
  widget->gameObject()->SetName(name);
  return widget;
}

}  // namespace Corvane
