// Extension operations on UI and animation objects, atlas and bundle names.
#include "ui/ExtendMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/AtlasUtils.h"
#include "assets/ResourcesManager.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"

namespace extend_methods_test {
using namespace engine;

namespace {

// Exercises the extension helpers on live objects in a test world: playing an animator state with
// a completion callback, finding or adding a component below a start point, writing formatted
// text, and drawing atlas sprites on an Image. The fixture builds an animator whose states have
// known lengths, and Step moves time past or short of them, so the callback counters show when a
// playback ended. The empty Marker gives the lookup test a start component that is neither a
// transform nor an Image.
class Marker : public Behaviour {};

class ExtendMethodsTest : public testsupport::WorldTest {
 protected:
  Animator* MakeAnimator(GameObject* go) {
    // The clip lengths set the timings of the playback test: 0.5 s for Open, 0.005 s for Blink and
    // 1 s for Idle, which is also the default state.
    auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
      "clips": [{"name": "Open", "length": 0.5}, {"name": "Blink", "length": 0.005}, {"name": "Idle", "length": 1}],
      "states": [{"name": "Open"}, {"name": "Blink"}, {"name": "Idle"}], "defaultState": "Idle"})"),
                                                "test");
    auto* a = go->AddComponent<Animator>();
    a->SetController(controller);
    return a;
  }
};

TEST_F(ExtendMethodsTest, PlayCompletesAtTheStatesEndUnlessReplaced) {
  GameObject* go = GameObject::Create("Chest");
  Animator* a = MakeAnimator(go);
  int opened = 0, idled = 0, blinked = 0;
  EXPECT_TRUE(ExtendMethods::Play(a, "Open", [&](Animator*) { ++opened; }));
  // Two steps reach 0.2 s of Open's 0.5 s, so its callback is still pending when Idle takes over.
  Step(2, 0.1);
  EXPECT_TRUE(ExtendMethods::Play(a, "Idle", [&](Animator*) { ++idled; }));  // replaces Open
  // 1.5 s is past Idle's 1 s and also past the 0.3 s Open had left, so a callback kept from the
  // replaced playback would show up in opened.
  Step(15, 0.1);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(idled, 1);

  // A start at 1.0 leaves nothing of the state to play, so the callback runs inside Play, before
  // any Step.
  EXPECT_TRUE(ExtendMethods::Play(a, "Open", 0, 1.0f, [&](Animator*) { ++opened; }));
  EXPECT_EQ(opened, 1);  // from its end: at once
  ExtendMethods::Play(a, "Blink", [&](Animator*) { ++blinked; });
  EXPECT_EQ(blinked, 0);
  // One frame of 0.006 s outlasts Blink's 0.005 s. Even so short a state waits for a frame when
  // played from its start.
  Step(1, 0.006);
  EXPECT_EQ(blinked, 1);

  // An unknown state and a null animator are both answered with false. The cast gives the null
  // pointer the type the call needs.
  EXPECT_FALSE(ExtendMethods::Play(a, "Missing", [&](Animator*) { ++opened; }));
  EXPECT_FALSE(ExtendMethods::Play(static_cast<Animator*>(nullptr), "Open"));
  // Playing on an inactive object switches the object on first, so Play still succeeds.
  go->SetActive(false);
  EXPECT_TRUE(ExtendMethods::Play(a, "Open"));
  EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(ExtendMethodsTest, ChildLookupsStartFromATransformAnObjectOrAComponent) {
  // Wraps both lookups in one signature, so that the same checks run for each kind of start.
  struct Start {
    const char* form;
    std::function<Image*(GameObject*, std::string_view)> get, getDefault;
  };
  const Start starts[] = {
      {"transform", [](GameObject* g, std::string_view p) { return ExtendMethods::GetComponent<Image>(g->transform(), p); },
       [](GameObject* g, std::string_view p) { return ExtendMethods::GetComponentDefault<Image>(g->transform(), p); }},
      {"object", [](GameObject* g, std::string_view p) { return ExtendMethods::GetComponent<Image>(g, p); },
       [](GameObject* g, std::string_view p) { return ExtendMethods::GetComponentDefault<Image>(g, p); }},
      {"component",
       [](GameObject* g, std::string_view p) {
         return ExtendMethods::GetComponent<Image>(g->GetComponent<Marker>(), p);
       },
       [](GameObject* g, std::string_view p) {
         return ExtendMethods::GetComponentDefault<Image>(g->GetComponent<Marker>(), p);
       }},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.form);
    // A new tree for each form: an Image added in an earlier round would make the first lookup
    // below succeed.
    GameObject* go = GameObject::Create("Root");
    go->AddComponent<Marker>();
    GameObject* icon = GameObject::Create("Icon", GameObject::Create("Box", go));
    EXPECT_EQ(start.get(go, "Box/Icon"), nullptr);  // the child has no Image yet
    EXPECT_EQ(start.get(go, "Box/Nope"), nullptr);
    Image* added = start.getDefault(go, "Box/Icon");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->gameObject(), icon);
    // Asking again returns the Image added before, and the count of one shows that no second one
    // was attached.
    EXPECT_EQ(start.getDefault(go, "Box/Icon"), added);
    EXPECT_EQ(icon->GetComponents<Image>().size(), 1u);
    EXPECT_EQ(start.get(go, "Box/Icon"), added);
    // The default form adds a missing component, never a missing object, so a path that leads
    // nowhere still gives null.
    EXPECT_EQ(start.getDefault(go, "Box/Nope"), nullptr);
    // An empty path is the start object itself.
    Image* own = start.getDefault(go, "");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject(), go);
  }
  // A null start gives null in both forms. The second call also leaves out the path, which is
  // optional.
  EXPECT_EQ(ExtendMethods::GetComponent<Image>(static_cast<Component*>(nullptr), "Box"), nullptr);
  EXPECT_EQ(ExtendMethods::GetComponentDefault<Image>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(ExtendMethodsTest, TextsFormatsAndLookups) {
  GameObject* go = GameObject::Create("Label");
  Text* text = go->AddComponent<Text>();
  auto* local = go->AddComponent<Corvane::LocalizeText>();
  local->SetTerm("SOME_KEY");
  // A frame passes with the term set, so the format below meets a component that already holds a
  // key.
  Step();
  // The formatted text goes to the Text on the same object, and the term is dropped with it.
  ExtendMethods::SetFormat(local, "{0}/{1}", 3, 5);
  EXPECT_EQ(text->text(), "3/5");
  EXPECT_EQ(local->GetTerm(), "");
  // Without arguments the string is shown as it is, braces included.
  ExtendMethods::SetFormat(local, "{0}/{1}");
  EXPECT_EQ(text->text(), "{0}/{1}");
  ExtendMethods::SetFormat(text, "{0}%", 7);
  EXPECT_EQ(text->text(), "7%");
  ExtendMethods::SetString(local, "", 1);
  EXPECT_EQ(text->text(), "");

  GameObject* child = GameObject::Create("Icon", GameObject::Create("Box", go));
  EXPECT_EQ(ExtendMethods::GetComponent<Image>(go, "Box/Icon"), nullptr);
  Image* added = ExtendMethods::GetComponentDefault<Image>(go, "Box/Icon");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(ExtendMethods::GetComponentDefault<Image>(go, "Box/Icon"), added);
  EXPECT_EQ(child->GetComponents<Image>().size(), 1u);
  EXPECT_EQ(ExtendMethods::GetComponent<Image>(go, "Box/Icon"), added);
  EXPECT_EQ(ExtendMethods::GetComponent<Image>(go, "Nope"), nullptr);
  // A null object is ignored. Given a component, the call switches that component's object, here
  // the child.
  ExtendMethods::SafeActive(static_cast<GameObject*>(nullptr), false);
  ExtendMethods::SafeActive(added, false);
  EXPECT_FALSE(child->ActiveSelf());

  AtlasUtils::SetCommonAtlas(added, "");
  EXPECT_EQ(added->sprite(), nullptr);
  // at() throws for a group without an entry, so a missing name fails here as well as a wrong one.
  EXPECT_EQ(AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::GalleryGame), "GalleryGameRes");
  EXPECT_EQ(AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::Common), "CommonRes");
}

TEST_F(ExtendMethodsTest, AnAtlasSpriteComesThroughTheResourcesManagerWhichKeepsItsAtlas) {
  Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  Resources::SetPicturesRoot(build_paths::PicturesDir());
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  Image* image = GameObject::Create("Icon")->AddComponent<Image>();
  AtlasUtils::SetCommonAtlas(image, "UI_red_point");
  ASSERT_NE(image->sprite(), nullptr);
  // The manager answers with the very sprite the image holds, not an equal copy.
  EXPECT_EQ(image->sprite(), resources->GetSprite(AtlasUtils::common, "UI_red_point"));
  const std::vector<std::string> kept = resources->GetAllCachedAtlasName();
  EXPECT_NE(std::find(kept.begin(), kept.end(), "UICommon"), kept.end()) << "so that it can be released";
  // A name its atlas lacks clears the image instead of leaving the former sprite there.
  AtlasUtils::SetCommonAtlas(image, "UI_no_such_sprite");
  EXPECT_EQ(image->sprite(), nullptr);
  // An atlas the resources do not hold clears the sprite, even for a name
  // another atlas draws.
  AtlasUtils::SetCommonAtlas(image, "UI_red_point");
  // The image must hold a sprite again, or the null below would prove nothing.
  ASSERT_NE(image->sprite(), nullptr);
  AtlasUtils::SetAtlas(image, "NoSuchAtlas/NoSuchAtlas", "UI_red_point");
  EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace

}  // namespace extend_methods_test
