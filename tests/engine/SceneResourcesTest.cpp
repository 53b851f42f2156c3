// Scenes (persistence, async activation hold) and resources (roots, order, path safety, layouts).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <typeinfo>

#include "support/engine/WorldTest.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Test component whose only jobs are to carry one string out of a layout and to note how much of
// the tree existed when it woke. The layouts below name it by its type, "Label".
struct Label : Behaviour {
  std::string text;
  // Minus one cannot be a child count, so a label whose Awake has not run can be told from one
  // that woke with no children.
  int awakeChildren = -1;
  // A missing "text" leaves the string empty. A "text" of another JSON type makes value() throw a
  // type error instead of falling back to the default.
  void Deserialize(const nlohmann::json& f) override { text = f.value("text", std::string()); }
  void Awake() override { awakeChildren = gameObject()->ChildCount(); }
};
ENGINE_REGISTER_COMPONENT(Label);

// Gives each test a built-in resource root of its own under the persistent data path. Files a test
// writes below root can then be loaded by their relative path without extension.
class SceneResourcesTest : public testsupport::WorldTest {
 protected:
  // The base SetUp runs before the data path is read and the root is set. The download folder is
  // only created here; it takes no part in lookups until a test passes it to SetDownloadedRoot.
  void SetUp() override {
    WorldTest::SetUp();
    root = Application::PersistentDataPath() / "res";
    downloaded = Application::PersistentDataPath() / "dl";
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(downloaded);
    Resources::SetBuiltInRoot(root);
  }
  // The stream is a temporary, destroyed at the end of its statement, so the file is flushed and
  // closed before the caller asks Resources to read it.
  void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root, downloaded;
};

// Two scenes are loaded one after the other, each through a registered builder, to show what a
// load removes, what it keeps and when it takes effect.
TEST_F(SceneResourcesTest, PersistentObjectsSurviveSceneLoads) {
  SceneManager::RegisterBuilder("One", [] { GameObject::Create("OneThing"); });
  SceneManager::RegisterBuilder("Two", [] { GameObject::Create("TwoThing"); });
  std::vector<std::string> loaded;
  SceneManager::AddSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject::Create("Child", keeper);
  DontDestroyOnLoad(keeper->GetChild(0));  // marks its root
  // The reference tests false once its object is gone, which lets the test ask about survival
  // before it uses the raw keeper pointer again.
  Ref<GameObject> keeperRef = keeper;
  // The return value says only that the scene is known and the load accepted. The switch itself
  // waits for the next Step.
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  EXPECT_EQ(GameObject::FindInScene("OneThing"), nullptr);  // not before the frame ends
  Step();
  EXPECT_NE(GameObject::FindInScene("OneThing"), nullptr);
  SceneManager::LoadScene("Two");
  Step();
  EXPECT_EQ(GameObject::FindInScene("OneThing"), nullptr);
  EXPECT_NE(GameObject::FindInScene("TwoThing"), nullptr);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(keeper->ChildCount(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
  // "Nowhere" has neither a registered builder nor a file under Scenes, so the load is refused at
  // the call.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

// An async load that may not activate stops at 0.9, not done, with nothing of the scene built.
// Releasing it lets the next frame finish the load.
TEST_F(SceneResourcesTest, AsyncLoadHoldsAtNinetyPercentUntilReleased) {
  SceneManager::RegisterBuilder("Big", [] { GameObject::Create("BigThing"); });
  auto op = SceneManager::LoadSceneAsync("Big");
  ASSERT_TRUE(op);
  // The hold is set before the first Step; a frame run earlier could already have activated the
  // scene.
  op->SetAllowSceneActivation(false);
  // Ten frames are far more than the single one that suffices after the release, so the load is
  // seen to wait and not merely to be slow.
  Step(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(GameObject::FindInScene("BigThing"), nullptr);
  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.f);
  EXPECT_NE(GameObject::FindInScene("BigThing"), nullptr);
}

// No builder is registered for "Shop", so the name resolves to the JSON file under Scenes. The
// second half instantiates a layout below an object of that scene.
TEST_F(SceneResourcesTest, SceneAndLayoutFromResources) {
  Write(root / "Scenes/Shop.json", R"({"objects":[{"name":"Counter","children":[
      {"name":"Sign","rect":{"sizeDelta":[50,20]},"components":[{"type":"Label","text":"Open"}]}]}]})");
  Write(root / "UI/Badge.json", R"({"name":"Badge","components":[{"type":"Label","text":"3"}],
      "children":[{"name":"Dot"},{"name":"Glow","active":false}]})");
  ASSERT_TRUE(SceneManager::LoadScene("Shop"));
  Step();
  // The slash walks from a root object to its child, so this also checks that the nesting of the
  // file was kept.
  GameObject* sign = GameObject::FindInScene("Counter/Sign");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->GetComponent<Label>()->text, "Open");
  ASSERT_NE(sign->rectTransform(), nullptr);
  EXPECT_FLOAT_EQ(sign->rectTransform()->sizeDelta.x, 50);

  // InstantiateLayout appends "(Clone)" to the name in the file, unlike a direct Build of the
  // template, which keeps the name as written.
  GameObject* badge = Resources::InstantiateLayout("UI/Badge", sign);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Name(), "Badge(Clone)");
  EXPECT_EQ(badge->GetComponent<Label>()->awakeChildren, 2);  // woke with its whole tree built
  // Find reaches inactive children too, and Glow counted among the two children seen in Awake
  // although it is switched off.
  EXPECT_FALSE(badge->Find("Glow")->ActiveSelf());
}

// Three ways to fail: text that is no JSON, valid JSON with strings where a position needs
// numbers, and a file that does not exist. Each returns null and leaves no object behind.
TEST_F(SceneResourcesTest, MalformedLayoutsFailCleanly) {
  Write(root / "UI/Broken.json", "{ not json");
  Write(root / "UI/BadTransform.json", R"({"name":"X","transform":{"position":["a","b"]}})");
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  EXPECT_EQ(Resources::InstantiateLayout("UI/Broken"), nullptr);
  EXPECT_EQ(Resources::InstantiateLayout("UI/BadTransform"), nullptr);
  EXPECT_EQ(Resources::InstantiateLayout("UI/Missing"), nullptr);
  // The capturing handler is taken out before the checks. The shared pointer keeps its entries
  // readable afterwards.
  Debug::SetHandler(nullptr);
  EXPECT_TRUE(GameObject::Roots().empty());
  EXPECT_TRUE(handler->Contains("not valid JSON"));
}

// The layer under test sits on the child, so a bad value deep in the tree must fail the whole
// layout and not just drop one node.
TEST_F(SceneResourcesTest, ALayerBeyondIntIsMalformedAndAnInRangeOneIsKept) {
  struct Case {
    const char* layer;
    bool builds;
    int expected;
  };
  // The limits of int are tried on both sides: 2147483647 is kept and 2147483648 refused. The
  // value 18446744073709551615 would turn into -1 if it were simply narrowed, and the last two are
  // floating-point numbers no int can hold. A float with a whole value, such as 5.0, is accepted.
  const Case cases[] = {
      {"5", true, 5},
      {"5.0", true, 5},
      {"-2147483648", true, std::numeric_limits<int>::min()},
      {"2147483647", true, std::numeric_limits<int>::max()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"18446744073709551615", false, 0},
      {"6.1e25", false, 0},
      {"-1e300", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    // A file per case: loaded layouts are cached by path.
    const std::string path = "UI/Layered" + std::to_string(&c - cases);
    // The layer text is pasted in unquoted, so it reaches the reader as a number in exactly the
    // spelling of the case.
    Write(root / (path + ".json"), std::string(R"({"name":"L","children":[{"name":"C","layer":)") + c.layer + "}]}");
    GameObject* go = Resources::InstantiateLayout(path);
    EXPECT_EQ(go != nullptr, c.builds);
    if (go) {
      EXPECT_EQ(go->transform()->GetChild(0)->gameObject()->Layer(), c.expected);
      // Each tree is removed at once, so the final check for an empty root list speaks about the
      // refused layouts alone.
      DestroyImmediate(go);
    }
  }
  EXPECT_TRUE(GameObject::Roots().empty());
}

// What a built tree is made of: names, order, flags, tags, layers,
// rectangles and the components with their values.
std::string Shape(const GameObject* go) {
  // An inactive object gets "!" after its name, then tag and layer in brackets, with ",rect" if it
  // has a rect transform. The inactive child B of the panel below thus begins "B![Untagged,0]".
  std::string out = go->Name() + (go->ActiveSelf() ? "" : "!") + "[" + go->Tag() + "," +
                    std::to_string(go->Layer()) + (go->rectTransform() ? ",rect" : "") + "]";
  // std::to_string prints six decimals, so a size of 40 by 30 appears as (40.000000,30.000000).
  // The expected strings in the tests depend on that form.
  if (const RectTransform* rt = go->rectTransform())
    out += "(" + std::to_string(rt->sizeDelta.x) + "," + std::to_string(rt->sizeDelta.y) + ")";
  for (const auto& c : go->Components()) {
    // RectTransform is tried before Transform because it derives from it; the other way round,
    // rectangles would be reported as plain transforms. Any other component shows up as "<?>" and
    // so spoils a comparison.
    if (const auto* label = dynamic_cast<const Label*>(c.get()))
      out += "<Label:" + label->text + (label->Enabled() ? "" : ",off") + ">";
    else if (dynamic_cast<const RectTransform*>(c.get()))
      out += "<RectTransform>";
    else
      out += dynamic_cast<const Transform*>(c.get()) ? "<Transform>" : "<?>";
  }
  out += "{";
  // Children are written by recursion in their stored order, each closed by a semicolon, so a
  // changed order gives a different string.
  for (const auto& child : go->Children()) out += Shape(child.get()) + ";";
  return out + "}";
}

// The sample tree mixes most node features. The bare 7 among the children is no object and is
// skipped, which leaves A and B. A1 has no rect and gets a plain transform even though its parent
// has one.
constexpr const char* kPanel = R"({"name":"Panel","tag":"Hud","layer":5,"rect":{"sizeDelta":[40,30]},
    "components":[{"type":"Label","text":"top"},{"type":"Label","text":"off","enabled":false}],
    "children":[{"name":"A","rect":{"sizeDelta":[1,2]},"components":[{"type":"Label","text":"a"}],
                 "children":[{"name":"A1","layer":2}]},
                7,
                {"name":"B","active":false,"transform":{"position":[1,2,3]}}]})";

// The same description is built three ways: from the parsed document, from the loaded template,
// and through InstantiateLayout. All three trees must have the same shape.
TEST_F(SceneResourcesTest, ALoadedLayoutIsKeptAndBuildsWhatItsDescriptionBuilds) {
  Write(root / "UI/Panel.json", kPanel);
  auto first = Resources::LoadLayout("UI/Panel");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Error().empty());

  GameObject* fromJson = Layout::Build(nlohmann::json::parse(kPanel));
  GameObject* fromTemplate = first->Build();
  GameObject* again = Resources::InstantiateLayout("UI/Panel");
  ASSERT_NE(fromJson, nullptr);
  ASSERT_NE(fromTemplate, nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Shape(fromTemplate), Shape(fromJson));
  EXPECT_EQ(again->Name(), "Panel(Clone)");
  // The clone suffix is the only expected difference, so the name is put back before the shapes
  // are compared.
  again->SetName("Panel");
  EXPECT_EQ(Shape(again), Shape(fromJson));
  EXPECT_EQ(Shape(fromJson),
            "Panel[Hud,5,rect](40.000000,30.000000)<RectTransform><Label:top><Label:off,off>{"
            "A[Untagged,0,rect](1.000000,2.000000)<RectTransform><Label:a>{A1[Untagged,2]<Transform>{};};"
            "B![Untagged,0]<Transform>{};}");
  // Shape leaves positions out, so one coordinate is checked by hand: y is the second entry of
  // [1,2,3].
  EXPECT_FLOAT_EQ(fromTemplate->Find("B")->transform()->LocalPosition().y, 2);

  // Later loads find it kept, across an unload of unused assets too; a change
  // of roots may find other files and starts over.
  EXPECT_EQ(Resources::LoadLayout("UI/Panel"), first);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::LoadLayout("UI/Panel"), first);
  // Setting the very same root again is enough to drop the kept layouts; the path is not compared
  // with the old one.
  Resources::SetBuiltInRoot(root);
  auto reloaded = Resources::LoadLayout("UI/Panel");
  // The test still holds the first template, so its address cannot have been reused and unequal
  // pointers do mean a new load.
  EXPECT_NE(reloaded, first);
  EXPECT_EQ(Shape(reloaded->Build()), Shape(fromJson));
}

// A tag is built as written, the default one and those that differ from it
// by case, a space or nothing at all alike; an object without one keeps the
// default.
TEST_F(SceneResourcesTest, EveryTagIsBuiltAsWrittenWhetherOrNotItIsTheDefault) {
  // The near misses matter because a shortcut for the default tag must match it exactly.
  // "untagged" and "Untagged " are different tags, and an empty tag is not the same as a missing
  // one.
  for (const std::string tag : {"Untagged", "", "untagged", "Untagged ", "Hud", "a tag longer than sixteen bytes"}) {
    SCOPED_TRACE(tag);
    const std::string text = R"({"name":"R","tag":")" + tag + R"(","children":[{"name":"C","tag":")" + tag +
                             R"("},{"name":"D"}]})";
    const auto kept = LayoutTemplate::Parse(text);
    ASSERT_NE(kept, nullptr);
    // The template is built twice, so a first build that altered the kept tag would show in the
    // second. All three trees exist at the same time.
    for (GameObject* go : {Layout::Build(nlohmann::json::parse(text)), kept->Build(), kept->Build()}) {
      ASSERT_NE(go, nullptr);
      EXPECT_EQ(go->Tag(), tag);
      EXPECT_EQ(go->Find("C")->Tag(), tag);
      // D names no tag and gets the default even when its parent has another one: tags are not
      // inherited.
      EXPECT_EQ(go->Find("D")->Tag(), "Untagged");
    }
  }
}

// Layouts are kept up to a number of bytes, counted by the size of their text. When a load goes
// over that bound, the layout whose last use lies furthest back is dropped.
TEST_F(SceneResourcesTest, KeptLayoutsStayWithinTheirBoundOldestUseFirst) {
  const std::string body = R"({"name":"N","components":[{"type":"Label","text":"x"}]})";
  for (const char* name : {"A", "B", "C"}) Write(root / "UI" / (std::string(name) + ".json"), body);
  // The three files have equal text, so this limit holds exactly two of them, and the third load
  // must push one out.
  Resources::SetLayoutCacheLimit(2 * body.size());
  auto a = Resources::LoadLayout("UI/A");
  auto b = Resources::LoadLayout("UI/B");
  EXPECT_EQ(Resources::LoadLayout("UI/A"), a);  // A is now the one used last
  auto c = Resources::LoadLayout("UI/C");       // B goes
  EXPECT_EQ(Resources::CachedLayoutBytes(), 2 * body.size());
  EXPECT_EQ(Resources::LoadLayout("UI/A"), a);
  EXPECT_EQ(Resources::LoadLayout("UI/C"), c);
  // A was used before C in the two lines above, so it is A that makes room for B this time. B
  // itself is read anew; the old template is still held in b, which makes the pointer comparison
  // meaningful.
  auto b2 = Resources::LoadLayout("UI/B");
  EXPECT_NE(b2, b);
  // A template dropped from the cache still builds for whoever holds it.
  GameObject* go = b->Build();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Label>()->text, "x");
  // One layout larger than the bound is kept alone.
  Resources::SetLayoutCacheLimit(1);
  EXPECT_EQ(Resources::CachedLayoutBytes(), body.size());
  EXPECT_EQ(Resources::LoadLayout("UI/B"), b2);
}

// Here the text is valid JSON but its structure is wrong. Loading still yields a template, which
// carries the reason, and each attempt to build it fails and logs that reason again.
TEST_F(SceneResourcesTest, AMalformedKeptLayoutFailsEveryBuildWithItsReason) {
  struct Case {
    const char* layout;
    const char* logged;
  };
  // The faults sit at different depths: in the root's own members, in a child, in the component
  // list, and in the top-level value, which is an array where an object is needed.
  const Case cases[] = {
      {R"({"name":"X","tag":3})", "malformed description"},
      {R"({"name":7})", "malformed description"},
      {R"({"name":"X","children":[{"name":"C","active":"yes"}]})", "malformed description"},
      {R"({"name":"X","components":[5]})", "a component entry must be an object"},
      {R"({"name":"X","components":[{"type":"Label","enabled":1}]})", "malformed description"},
      {R"([{"name":"X"}])", "a layout must be a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    const std::string path = "UI/Bad" + std::to_string(&c - cases);
    Write(root / (path + ".json"), c.layout);
    // Each case has a fresh handler, so the count below cannot include messages of the case
    // before.
    auto handler = std::make_shared<testsupport::CapturingLogHandler>();
    Debug::SetHandler(handler);
    ASSERT_NE(Resources::LoadLayout(path), nullptr);
    EXPECT_EQ(Resources::InstantiateLayout(path), nullptr);
    EXPECT_EQ(Resources::InstantiateLayout(path), nullptr);
    EXPECT_EQ(Layout::Build(nlohmann::json::parse(c.layout)), nullptr);
    Debug::SetHandler(nullptr);
    std::size_t reported = 0;
    for (const auto& [type, message] : handler->entries)
      if (type == LogType::Error && message.find(c.logged) != std::string::npos) ++reported;
    // One report comes from each of the two InstantiateLayout calls and one from the direct build
    // of the document. A template that logged only its first failure would give two.
    EXPECT_EQ(reported, 3u);
    EXPECT_TRUE(GameObject::Roots().empty());
  }
}

// Two values alike down to each number's kind and bits (== takes 1 and 1.0
// for one value).
bool SameTyped(const nlohmann::json& a, const nlohmann::json& b) {
  // The type check tells signed, unsigned and floating numbers apart. The size check must come
  // first too, since the loops below step through both containers but test only the end of a.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  switch (a.type()) {
    case nlohmann::json::value_t::object:
      // The default JSON object stores its members sorted by key, so walking both in step pairs
      // equal keys whatever their order in the text.
      for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x.key() != y.key() || !SameTyped(x.value(), y.value())) return false;
      return true;
    case nlohmann::json::value_t::array:
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameTyped(a[i], b[i])) return false;
      return true;
    case nlohmann::json::value_t::number_float: {
      const double x = a.get<double>(), y = b.get<double>();
      // Comparing the bytes separates 0.0 from -0.0, which == would call equal.
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    // Strings, booleans, null and both integer kinds have no hidden differences once their types
    // agree, so plain equality is enough.
    default: return a == b;
  }
}

// Reading a layout's text must give what reading its document gives: the
// same kept form (values with their number kinds), the same structure error,
// and no template exactly when the document parser rejects the text; read as
// a plain value, the text gives the document itself.
void ExpectReadsAsTheDocument(const std::string& text) {
  std::string error;
  auto fromText = LayoutTemplate::Parse(text, &error);
  // With exceptions switched off, the parser returns a discarded value for bad text, so rejection
  // can be compared like any other result.
  auto document = nlohmann::json::parse(text, nullptr, false);
  // An ASSERT leaves only this helper, not the calling test. Callers with long loops therefore
  // look at HasFailure themselves.
  ASSERT_EQ(fromText == nullptr, document.is_discarded()) << error;
  std::string valueError;
  const std::optional<nlohmann::json> value = ParseJsonText(text, &valueError);
  ASSERT_EQ(value.has_value(), !document.is_discarded()) << valueError;
  if (value) {
    EXPECT_TRUE(SameTyped(*value, document));
  } else {
    EXPECT_FALSE(valueError.empty());
  }
  // Both readers refused the text; all that is left to ask is that the reason was given.
  if (!fromText) {
    EXPECT_FALSE(error.empty());
    return;
  }
  // From here on both forms exist, so the document can be compiled and the two templates compared.
  auto fromDocument = LayoutTemplate::Compile(document);
  EXPECT_EQ(fromText->IsObject(), fromDocument->IsObject());
  // Only the presence of a structure error is compared, not its wording; both messages are printed
  // if the two disagree.
  EXPECT_EQ(fromText->Error().empty(), fromDocument->Error().empty())
      << fromText->Error() << " / " << fromDocument->Error();
  EXPECT_EQ(fromText->KeptForm(), fromDocument->KeptForm());
}

TEST_F(SceneResourcesTest, EveryResourceFileReadsAsItsDocumentDoes) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(build_paths::ResourcesDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    // Binary mode hands over the bytes as stored, line ends included, so both readers see the real
    // file.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ExpectReadsAsTheDocument(text);
    ++files;
  }
  // Without a lower bound, an empty or wrong directory would let the test pass without having read
  // anything.
  EXPECT_GT(files, 100u);
  // The kept form is not empty for a real level layout, and its document is
  // made on demand.
  std::ifstream in(std::filesystem::path(build_paths::ResourcesDir()) / "UI/Map1/map1.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto layout = LayoutTemplate::Parse(text);
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->Error().empty());
  EXPECT_NE(layout->KeptForm().find("map1_wall"), std::string::npos);
  EXPECT_EQ(layout->Description(), nlohmann::json::parse(text));
}

// A built tree written out: names, flags, transform values, component classes
// and their enabled state, in order.
void WriteTree(const GameObject* go, std::string& out) {
  // The %a format writes floats in hexadecimal without rounding, for instance 0x1p+0 for 1, so two
  // trees that differ in the last bit of a coordinate give different text. Shape with its six
  // decimals would miss that.
  char buffer[256];
  const Transform* t = go->transform();
  const Vector3 p = t->LocalPosition(), s = t->LocalScale();
  const Quaternion r = t->LocalRotation();
  std::snprintf(buffer, sizeof buffer, " p%a,%a,%a r%a,%a,%a,%a s%a,%a,%a", p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y,
                s.z);
  out += go->Name() + " " + go->Tag() + " " + std::to_string(go->Layer()) + (go->ActiveSelf() ? "" : " off") + buffer;
  // The rectangle's fields are added only when the transform really is a RectTransform; the
  // transform values before them are written for both kinds.
  if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
    const Vector2 min = rt->anchorMin, max = rt->anchorMax, pivot = rt->pivot, at = rt->anchoredPosition,
                  size = rt->sizeDelta;
    std::snprintf(buffer, sizeof buffer, " rect %a,%a %a,%a %a,%a %a,%a %a,%a", min.x, min.y, max.x, max.y, pivot.x,
                  pivot.y, at.x, at.y, size.x, size.y);
    out += buffer;
  }
  for (const auto& c : go->Components()) {
    const Component& component = *c;
    // typeid needs a reference to the object, not a pointer, to report its dynamic class. The
    // name's spelling depends on the compiler, which does no harm as both trees come from the same
    // program.
    out += std::string(" <") + typeid(component).name();
    // Only behaviours have an enabled state, so other components are written by class alone.
    if (const auto* b = dynamic_cast<const Behaviour*>(&component)) out += b->Enabled() ? "" : " off";
    out += ">";
  }
  out += " {";
  for (const auto& child : go->Children()) {
    WriteTree(child.get(), out);
    out += ";";
  }
  out += "}";
}

// Each layout under the resource folder is built once from its text and once from its parsed
// document. The trees and everything logged along the way must match.
TEST_F(SceneResourcesTest, EveryResourceLayoutBuildsFromItsTextAsFromItsDocument) {
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  std::size_t built = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(build_paths::ResourcesDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fromText = LayoutTemplate::Parse(text);
    // The folder also holds JSON that is no layout. Such files either fail to parse or carry a
    // structure error, and are passed over.
    if (!fromText || !fromText->Error().empty()) continue;  // not a layout
    SCOPED_TRACE(entry.path().string());
    auto fromDocument = LayoutTemplate::Compile(nlohmann::json::parse(text));
    std::string trees[2], logs[2];
    const LayoutTemplate* layouts[2] = {fromText.get(), fromDocument.get()};
    for (int way = 0; way < 2; ++way) {
      // The entries are cleared before each way, so the two logs start empty and can be compared
      // as a whole.
      handler->entries.clear();
      // Each way looks its atlases up afresh, so a miss is logged by both.
      SpriteAtlas::ClearCache();
      GameObject* go = layouts[way]->Build();
      ASSERT_NE(go, nullptr);
      WriteTree(go, trees[way]);
      // The first tree is gone before the second is built, so the second way meets no objects left
      // by the first. Messages logged while destroying are collected too.
      DestroyImmediate(go);
      for (const auto& [type, message] : handler->entries) logs[way] += message + "\n";
    }
    EXPECT_EQ(trees[0], trees[1]);
    EXPECT_EQ(logs[0], logs[1]);
    ++built;
  }
  Debug::SetHandler(nullptr);
  EXPECT_GT(built, 100u);
}

// No case says whether it is valid. The document parser gives the verdict each time, and the text
// reader has to agree with it, which is why good and bad spellings stand side by side. The
// integers around 9223372036854775807 and 18446744073709551615 test where a number changes from
// signed to unsigned to floating.
TEST_F(SceneResourcesTest, TheTextReaderAcceptsAndRejectsWhatTheDocumentParserDoes) {
  // Values inside a component's fields, where they are kept as read.
  const std::string values[] = {
      "0", "-0", "7", "-7", "0.5", "-1.25e-3", "1E5", "1e+2", "9223372036854775807", "-9223372036854775808",
      "9223372036854775808", "18446744073709551615", "18446744073709551616", "-9223372036854775809", "1e-400",
      "1e400", "-1e400", "01", "1.", ".5", "+1", "-", "1e", "0x10", "2.2250738585072014e-308", "123456789012345678901234",
      R"("plain")", R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u00e9\u4e2d")", R"("\ud83d\ude00")", R"("\ud83d")",
      R"("\ude00")", R"("\ud83dx")", R"("\u12")", R"("\x")", "\"caf\xC3\xA9\"", "\"\xC0\x80\"", "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"\xFF\"", "\"tab\there\"", std::string("\"nul\0x\"", 7), std::string("[1,\0]", 5),
      "\"\\u0000\"", "true", "false", "null", "tru", "nul", "[]", "{}", "[1,2,[3,{\"k\":[]}]]", "[1,]", "[,1]",
      "{\"a\":1,}", "{\"a\" 1}", "{\"a\":1,\"a\":2}", "{1:2}", "/* c */ 1", "[1 2]",
  };
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    // Label does not know the field "v", so whatever it holds cannot upset the component and only
    // the reading is tested.
    ExpectReadsAsTheDocument(R"({"name":"N","components":[{"type":"Label","v":)" + value + "}]}");
  }
  // The structure's own members, a byte order mark, what follows the value.
  const char* layouts[] = {
      R"({"name":"A","name":"B"})",
      R"({"name":7,"name":"B"})",
      R"({"name":"A","name":7})",
      R"({"name":"A","name":null})",
      R"({"name":"a\u00e9\"b\\","tag":"t\nu"})",
      R"({"tag":"T","tag":"U","children":[{"tag":"C","name":"K"}]})",
      R"({"tag":"T","tag":false})",
      R"({"children":[{"children":[{"name":"a"},{"name":"b","children":[{},{}]}]},{"name":"c"}],"children":[{"name":"d","children":[{"name":"e"}]},7,{"name":"f"}]})",
      R"({"children":[{"name":"Gone"}],"children":[{"name":"Kept"}]})",
      R"({"children":[{"tag":1}],"children":[{"name":"Kept"}]})",
      R"({"children":[{"name":"X"}],"children":{"name":"Y"}})",
      R"({"children":[1,"two",null,{"name":"C"},[{"name":"D"}]]})",
      R"({"components":[{"type":"Label"}],"components":[{"type":"Label","text":"last"}]})",
      R"({"components":{"type":"Label"},"rect":5,"transform":[1]})",
      R"({"rect":{"sizeDelta":[1,2]},"rect":null})",
      R"({"layer":true,"children":[{"layer":2.9},{"layer":-1}]})",
      R"({"layer":"5"})",
      R"({"children":[{"components":[{"type":"Label","enabled":"no"}]}]})",
      R"({"children":[{"tag":5}],"name":9})",
      R"({"unknown":{"deep":[1,2,{"x":null}]},"name":"U"})",
      // Alike rects and component lists, which a tree read from text shares.
      R"({"rect":{"sizeDelta":[1,2]},"children":[{"rect":{"sizeDelta":[1,2]},"components":[{"type":"Label","text":"a"}]},)"
      R"({"rect":{"sizeDelta":[1,2]},"components":[{"type":"Label","text":"a"}],"transform":{"scale":[2,2,2]}},)"
      R"({"transform":{"scale":[2,2,2]},"rect":{"sizeDelta":[1, 2]}}]})",
      R"({"components":[7],"children":[{"components":[7]}]})",
      R"({"children":[{"components":[{"type":"Label","enabled":"no"}]},{"components":[{"type":"Label","enabled":"no"}]}]})",
      R"({"rect":{"a":"}]"},"children":[{"rect":{"a":"}]"}},{"rect":{"a":"\"}"}},{"rect":{"a":"\"}"}}]})",
      R"({"rect":{"a":"\\"},"children":[{"rect":{"a":"\\"},"name":"x"}]})",
      R"({"rect":[1,2],"rect":{"sizeDelta":[3,4]},"children":[{"rect":[1,2]},{"rect":{"sizeDelta":[3,4]}}]})",
      R"({"children":[{"rect":{"sizeDelta":[1,2]}}],"name":"R","rect":{"sizeDelta":[1,2]})",
      R"({"rect":{"sizeDelta":[1,2]},"children":[{"rect":{"sizeDelta":[1,2]},"components":[{"type":"Label"}]}],"x":{"sizeDelta":[1,2])",
      "\xEF\xBB\xBF{\"name\":\"Bom\"}",
      "\xEF\xBB{\"name\":\"HalfBom\"}",
      " \t\r\n{\"name\":\"Spaced\"} \n",
      R"({"name":"A"} x)",
      R"({"name":"A"}{})",
      R"([{"name":"X"}])",
      R"("just text")",
      "",
      "   ",
  };
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    ExpectReadsAsTheDocument(layout);
  }
}

TEST_F(SceneResourcesTest, RepeatedValuesReadAsTheirDocumentsDo) {
  // Containers whose texts start alike, are prefixes of the rest of the file
  // or follow one another closely in order, among values read once.
  const char* layouts[] = {
      R"({"rect":{"a":1},"children":[{"rect":{"a":1}},{"rect":{"a":1,"b":2}},{"rect":{"a":10}},{"rect":{"a":1} }]})",
      R"({"rect":{"a":1,"b":2},"children":[{"rect":{"a":1}},{"rect":{"a":1,"b":2}},{"rect":{"a":1,"b":2,"c":3}}]})",
      R"({"components":[{"type":"Label"},{"type":"Label"}],"children":[{"components":[{"type":"Label"}]},{"components":[{"type":"Label"},{"type":"Label"}]},{"components":[{"type":"Label"}]}]})",
      R"({"rect":[],"transform":[],"children":[{"rect":[[]]},{"rect":[]},{"transform":{}},{"rect":{}}]})",
      R"({"rect":{"a":"x\\"},"children":[{"rect":{"a":"x\\"}},{"rect":{"a":"x\\\""}},{"rect":{"a":"x"}}]})",
      R"({"rect":{"a":1},"children":[{"rect":{"a":1}x}]})",
      R"({"rect":{"a":[1,2]},"children":[{"rect":{"a":[1,2]},"name":"B"},{"rect":{"a":[1,2])",
      R"({"rect":{"a":[1,2]},"children":[{"rect":{"a":[1,2}}]})",
      R"({"rect":{"a":1},"children":[{"rect":{"a":1})",
  };
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    ExpectReadsAsTheDocument(layout);
  }
  // Many children whose values repeat in every order, some once only.
  std::string text = R"({"name":"Many","children":[)";
  // The remainders 7 and 11 give 77 different rects, which then come round again. Child 4 has the
  // size [4,40] and two labels, child 3 has no components.
  for (int i = 0; i < 300; ++i) {
    if (i) text += ",";
    text += R"({"name":"C)" + std::to_string(i) + R"(","rect":{"sizeDelta":[)" + std::to_string(i % 7) + "," +
            std::to_string(i % 11 * 10) + "]}";
    // Two of three children get a label list, and those whose index divides by four get a second,
    // disabled label, so some lists are longer versions of others.
    if (i % 3) text += R"(,"components":[{"type":"Label","text":"t)" + std::to_string(i % 13) + "\"}" +
                       (i % 4 ? "" : R"(,{"type":"Label","enabled":false})") + "]";
    // Every seventeenth child has a transform with its own index as x, so these values occur once
    // each among the repeated ones.
    if (i % 17 == 0) text += R"(,"transform":{"position":[)" + std::to_string(i) + ",0,0]}";
    text += "}";
  }
  ExpectReadsAsTheDocument(text + "]}");
}

TEST_F(SceneResourcesTest, StringsReadAsTheirDocumentsDoWhereverTheirSpecialBytesFall) {
  // A byte that ends a string's plain run, at every place of strings up to
  // two words long, as a node name, a member name and a field value.
  const std::string specials[] = {"\\\"", "\\n", "\\u00e9", "\x01", "\x1f", "\x7f", "\xC3\xA9", "\xFF", "\"", "\\"};
  for (const std::string& special : specials) {
    // Seventeen goes one past two words of eight bytes, so the special byte falls on each place
    // within a word and on both sides of its borders.
    for (std::size_t length = 0; length <= 17; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        // With at 2 and length 5, the newline escape gives aa\nbbb: the position moves while the
        // plain characters around it keep their total.
        const std::string value = std::string(at, 'a') + special + std::string(length - at, 'b');
        SCOPED_TRACE(value);
        ExpectReadsAsTheDocument(R"({"name":")" + value + R"("})");
        ExpectReadsAsTheDocument(R"({"components":[{"type":"Label",")" + value + R"(":1,"text":")" + value + R"("}]})");
        // Ten specials at 171 places make 3420 texts, so the first mismatch ends the test instead
        // of repeating itself.
        if (HasFailure()) return;
      }
    }
  }
}

TEST_F(SceneResourcesTest, AMalformedTextSaysWhyAndAtWhichByte) {
  struct Case {
    std::string text;
    const char* why;
    // Naming the rest of the text saves counting bytes by hand. An empty rest means the error is
    // at the end of the text.
    std::string at;  // the text from the byte the error names
  };
  // The literals with \x01 are split before the "c", since a hexadecimal escape would otherwise
  // swallow it as a further digit.
  const Case cases[] = {
      {R"({"rect":{"a":[1,2]},"children":[{"rect":{"a":[1,2}}]})", "expected ',' or ']'", "}}]}"},
      {R"({"rect":{"a":1},"children":[{"rect":{"a":1}x}]})", "expected ',' or '}'", "x}]}"},
      {R"({"rect":{"a":[1,2]},"children":[{"rect":{"a":[1,2])", "expected ',' or '}'", ""},
      {"{\"name\":\"ab\x01" "c\"}", "control character in a string", "\x01" "c\"}"},
      {R"({"name":"abcdefghij\q"})", "invalid escape", "q\"}"},
      {"{\"components\":[{\"type\":\"Label\",\"text\":\"abcdefgh\xC3(\"}]}", "invalid UTF-8 in a string",
       "\xC3(\"}]}"},
      {R"({"name":"N","layer":01})", "expected ',' or '}'", "1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(LayoutTemplate::Parse(c.text, &error), nullptr);
    // In {"name":"N","layer":01} the text has 23 bytes and the rest "1}" has 2, so the error must
    // name byte 21, counted from zero. The number ends after its leading 0, and the 1 stands where
    // a comma or brace belongs.
    EXPECT_EQ(error, std::string(c.why) + " at byte " + std::to_string(c.text.size() - c.at.size()));
  }
}

// All three nodes have the same rect and component list, which a template read from text may store
// once. Building must still give each object values of its own.
TEST_F(SceneResourcesTest, NodesSharingAValueBuildCopiesThatChangeAlone) {
  const std::string text = R"({"name":"Root","rect":{"sizeDelta":[4,5]},"components":[{"type":"Label","text":"same"}],
      "children":[{"name":"A","rect":{"sizeDelta":[4,5]},"components":[{"type":"Label","text":"same"}]},
                  {"name":"B","rect":{"sizeDelta":[4,5]},"components":[{"type":"Label","text":"same"}]}]})";
  auto layout = LayoutTemplate::Parse(text);
  ASSERT_NE(layout, nullptr);
  // Taken before any build, so that a build writing back into the template would show up at the
  // end.
  const std::string kept = layout->KeptForm();
  EXPECT_EQ(kept, LayoutTemplate::Compile(nlohmann::json::parse(text))->KeptForm());
  const std::string original = "Root[Untagged,0,rect](4.000000,5.000000)<RectTransform><Label:same>{"
                               "A[Untagged,0,rect](4.000000,5.000000)<RectTransform><Label:same>{};"
                               "B[Untagged,0,rect](4.000000,5.000000)<RectTransform><Label:same>{};}";
  GameObject* first = layout->Build();
  GameObject* second = layout->Build();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // What a build does to its copy of a shared value stays in that copy.
  GameObject* a = first->Find("A");
  ASSERT_NE(a, nullptr);
  // Both kinds of shared value are changed on one node. Its parent, its sibling and the whole
  // second tree must keep the old ones.
  a->rectTransform()->sizeDelta = {9, 9};
  a->GetComponent<Label>()->text = "changed";
  EXPECT_EQ(Shape(first), "Root[Untagged,0,rect](4.000000,5.000000)<RectTransform><Label:same>{"
                          "A[Untagged,0,rect](9.000000,9.000000)<RectTransform><Label:changed>{};"
                          "B[Untagged,0,rect](4.000000,5.000000)<RectTransform><Label:same>{};}");
  EXPECT_EQ(Shape(second), original);
  DestroyImmediate(first);
  // This build comes after a tree was changed and destroyed, and must still give the original
  // values.
  GameObject* third = layout->Build();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(Shape(third), original);
  EXPECT_EQ(layout->KeptForm(), kept);
  EXPECT_EQ(layout->Description(), nlohmann::json::parse(text));
  DestroyImmediate(second);
  DestroyImmediate(third);
}

// Damaged versions of the sample panel are read in bulk. As with the other comparisons, the
// document parser decides which of them are still valid.
TEST_F(SceneResourcesTest, TruncatedAndMutatedLayoutsReadAsTheirDocumentsDo) {
  const std::string text = kPanel;
  // Each proper prefix is tried, from the empty text up to the one lacking just the final brace.
  for (std::size_t length = 0; length < text.size(); ++length) {
    SCOPED_TRACE(length);
    ExpectReadsAsTheDocument(text.substr(0, length));
  }
  // Single bytes changed, inserted or removed, from a fixed seed.
  std::uint32_t seed = 12345;
  // Unsigned 32-bit arithmetic wraps in a defined way, so the same sequence of changes, and thus
  // the same failure, comes back on every run.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  const char alphabet[] = "{}[]\",:01-.eE\\u tfn\x80\xC3\xA9";
  for (int round = 0; round < 3000; ++round) {
    std::string mutated = text;
    // The position is always that of an existing byte, so overwriting and erasing stay in range
    // and an insertion lands before some byte, not after the last.
    const std::size_t at = next() % mutated.size();
    // The subtraction leaves out the terminating zero of the literal, which is not meant as a test
    // byte.
    const char byte = alphabet[next() % (sizeof alphabet - 1)];
    switch (next() % 3) {
      case 0: mutated[at] = byte; break;
      case 1: mutated.insert(mutated.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
      default: mutated.erase(at, 1); break;
    }
    SCOPED_TRACE(mutated);
    ExpectReadsAsTheDocument(mutated);
    if (HasFailure()) break;
  }
}

TEST_F(SceneResourcesTest, DeeplyNestedLayoutsFailCleanly) {
  // A level costs two nested containers, an object and its "children" array, around an innermost
  // empty object. That is why the bound is halved below.
  auto nestedChildren = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name":"L","children":[)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  };
  // Within the bound the tree builds whole.
  Write(root / "UI/Deep.json", nestedChildren(LayoutTemplate::kMaxDepth / 2 - 1));
  GameObject* deep = Resources::InstantiateLayout("UI/Deep");
  ASSERT_NE(deep, nullptr);
  int levels = 0;
  // The count goes down the only child of each node until one has none, so it equals the number of
  // levels asked for.
  for (GameObject* go = deep; go->ChildCount() > 0; go = go->GetChild(0)) ++levels;
  EXPECT_EQ(levels, LayoutTemplate::kMaxDepth / 2 - 1);
  DestroyImmediate(deep);

  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  Write(root / "UI/TooDeep.json", nestedChildren(100000));
  // The brackets are never closed, so the text is also incomplete. The depth bound has to stop the
  // reader before it gets to the end.
  std::string values(200000, '[');
  Write(root / "UI/DeepValue.json", R"({"components":[{"type":"Label","v":)" + values + "}]}");
  EXPECT_EQ(Resources::InstantiateLayout("UI/TooDeep"), nullptr);
  EXPECT_EQ(Resources::InstantiateLayout("UI/DeepValue"), nullptr);
  // A rect read well near the root is read again where it would nest too deep.
  const std::string tall = R"({"a":)" + std::string(249, '[') + std::string(249, ']') + "}";
  auto rectAtLevel = [&tall](int levels) {
    std::string text = R"({"rect":)" + tall;
    for (int i = 0; i < levels; ++i) text += R"(,"children":[{"name":"L")";
    text += R"(,"rect":)" + tall;
    for (int i = 0; i < levels; ++i) text += "}]";
    return text + "}";
  };
  std::string error;
  // At two levels the inner rect lies inside five containers, which makes 255 deep and fits. Three
  // levels make it 257, which is refused, although the same text was accepted further up in the
  // same file.
  auto fits = LayoutTemplate::Parse(rectAtLevel(2), &error);
  ASSERT_NE(fits, nullptr) << error;
  EXPECT_EQ(fits->KeptForm(), LayoutTemplate::Compile(nlohmann::json::parse(rectAtLevel(2)))->KeptForm());
  EXPECT_EQ(LayoutTemplate::Parse(rectAtLevel(3), &error), nullptr);
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  // A document built elsewhere is bounded the same way when it is read.
  const auto document = nlohmann::json::parse(nestedChildren(600));
  EXPECT_EQ(Layout::Build(document), nullptr);
  EXPECT_FALSE(LayoutTemplate::Compile(document)->Error().empty());
  Debug::SetHandler(nullptr);
  std::size_t reported = 0;
  for (const auto& [type, message] : handler->entries)
    if (type == LogType::Error && message.find("nested deeper than") != std::string::npos) ++reported;
  // The three reports are the two InstantiateLayout calls and the Layout::Build of the document.
  // Parse and Compile hand their error back to the caller and do not log it.
  EXPECT_EQ(reported, 3u);
  EXPECT_TRUE(GameObject::Roots().empty());
}

// Covers where a resource path is looked up, in which order the two roots are asked, how the
// extension is completed and which paths are refused.
TEST_F(SceneResourcesTest, RootsSearchOrderExtensionsAndPathSafety) {
  Write(root / "Configs/table.json", "built-in");
  Write(downloaded / "Configs/table.json", "downloaded");
  Write(root / "Texts/plain.txt", "plain");
  // The file lies beside the root, exactly where "../secret" would lead, and .txt is an extension
  // that lookup completes. A failed load below therefore means the path was refused, not that
  // nothing was there.
  Write(Application::PersistentDataPath() / "secret.txt", "secret");
  EXPECT_EQ(Resources::LoadText("Configs/table"), "built-in");
  // With a downloaded root set, its files come before the built-in ones by default.
  Resources::SetDownloadedRoot(downloaded);
  EXPECT_EQ(Resources::LoadText("Configs/table"), "downloaded");
  Resources::SetSearchOrder(Resources::SearchOrder::BuiltInFirst);
  // The same path was just loaded from the other root, so changing the order must not hand back
  // the text kept from then.
  EXPECT_EQ(Resources::LoadText("Configs/table"), "built-in");
  EXPECT_EQ(Resources::LoadText("Texts/plain"), "plain");
  EXPECT_EQ(Resources::LoadText("Texts/plain.txt"), "plain");
  for (const char* bad : {"../secret", "/etc/passwd", "Configs/../../secret", "a\\b", ""})
    EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
  // Dots are harmless as part of a name, as in "..a" or "...". Only a segment that is exactly ".."
  // is refused, wherever in the path it stands.
  for (const char* safe : {"..a/b", "a..", "a/./b", "a//b", "...", "a/b/"})
    EXPECT_TRUE(Resources::IsSafeRelativePath(safe)) << safe;
  for (const char* unsafe : {"..", "a/..", "a/../b", "../", "a/../", "a//../b"})
    EXPECT_FALSE(Resources::IsSafeRelativePath(unsafe)) << unsafe;
  EXPECT_GT(Resources::CachedCount(), 0u);
  Resources::UnloadUnusedAssets();
  // Loaded texts are let go here, in contrast to layouts, which stay kept across the same call.
  EXPECT_EQ(Resources::CachedCount(), 0u);
  // The file found is the root joined to the path as paths join, whether the
  // root ends with a slash or not.
  for (const std::filesystem::path& builtIn : {root, std::filesystem::path(root.native() + "/")}) {
    Resources::SetBuiltInRoot(builtIn);
    const auto found = Resources::Locate("Texts/plain");
    ASSERT_TRUE(found.has_value());
    // The native strings are compared because path equality goes element by element and would
    // overlook a doubled slash.
    EXPECT_EQ(found->native(), (builtIn / "Texts/plain.txt").native());
  }
}

// Application facts can be set by a test, while requests such as opening a URL or quitting are
// only recorded. World::Reset puts both back.
TEST_F(SceneResourcesTest, ApplicationFactsAreSettableAndRequestsRecorded) {
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  // The cast pins the number behind the enumerator, 0 here and 2 for the state after a reset.
  EXPECT_EQ(static_cast<int>(Application::InternetReachability()), 0);
  SystemInfo::SetDeviceModel("Phone X");
  EXPECT_EQ(SystemInfo::DeviceModel(), "Phone X");
  Application::OpenURL("https://store.example/app");
  Application::Quit();
  EXPECT_EQ(Application::OpenedUrls().size(), 1u);
  EXPECT_TRUE(Application::QuitRequested());
  World::Reset();
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_TRUE(Application::OpenedUrls().empty());
  EXPECT_EQ(static_cast<int>(Application::InternetReachability()), 2);
}

}  // namespace

namespace {

// Returns the first line without its newline. A missing file gives an empty string, so callers
// check separately that the id is not empty.
std::string ReadId(const std::filesystem::path& folder) {
  std::ifstream in(folder / "device_id");
  std::string line;
  std::getline(in, line);
  return line;
}

// One id per data folder: made on first use and kept in the folder, so a
// second installation on the same machine is a second device.
TEST_F(SceneResourcesTest, EachDataFolderIsItsOwnDeviceAndKeepsItsId) {
  // Both paths are worked out before the data path changes; otherwise the second folder would end
  // up inside the first. Neither is created here, so asking for the id has to make the folder.
  const std::filesystem::path a = Application::PersistentDataPath() / "install_a";
  const std::filesystem::path b = Application::PersistentDataPath() / "install_b";
  Application::SetPersistentDataPath(a);
  const std::string first = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(ReadId(a), first);
  Application::SetPersistentDataPath(b);
  const std::string second = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_NE(second, first);
  EXPECT_EQ(ReadId(b), second);
  // The next start of each installation reads its own id back.
  Application::SetPersistentDataPath(a);
  // Going back to the first folder must give its id again, so an id remembered in memory may not
  // outlive a change of folder.
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), first);
}

// An id file with usable content is taken as it is. One that is empty or holds characters outside
// the allowed set is replaced, and the new id is written to the same file.
TEST_F(SceneResourcesTest, AKeptIdStaysAndAnUnreadableOneIsReplaced) {
  struct Case {
    const char* kept;
    bool stays;
  };
  const Case cases[] = {{"4f1c0a9e2b7d4c55a3e1f0b2c6d8e9a1\n", true},
                        {"machine-id-of-an-earlier-build", true},
                        {"", false},
                        {"two words\n", false},
                        {"../../etc/passwd", false}};
  int n = 0;
  for (const Case& c : cases) {
    const std::filesystem::path folder = Application::PersistentDataPath() / ("case_" + std::to_string(n++));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "device_id") << c.kept;
    Application::SetPersistentDataPath(folder);
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    std::string kept = c.kept;
    // A newline at the end of the file is not part of the id, so it is removed before comparing.
    if (!kept.empty() && kept.back() == '\n') kept.pop_back();
    if (c.stays) {
      EXPECT_EQ(id, kept) << c.kept;
    } else {
      EXPECT_NE(id, kept) << c.kept;
    }
    // Letters, digits, '-', '_' and '.' are all an id may contain, whether it was kept or newly
    // made. The space and the slashes in the cases fall outside this set.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_."), std::string::npos);
    EXPECT_EQ(ReadId(folder), id) << c.kept;
    // Back to the common parent, so that the next case folder is made beside this one and not
    // inside it.
    Application::SetPersistentDataPath(folder.parent_path());
  }
}

TEST_F(SceneResourcesTest, APosedDeviceIdWinsOverTheFolder) {
  SystemInfo::SetDeviceUniqueIdentifier("posed-device");
  // The folder changes after the id was set, which would give a new id if the folder had the last
  // word.
  Application::SetPersistentDataPath(Application::PersistentDataPath() / "elsewhere");
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "posed-device");
  World::Reset();
  EXPECT_NE(SystemInfo::DeviceUniqueIdentifier(), "posed-device");
}

TEST_F(SceneResourcesTest, ATerminationSignalAsksTheFrameLoopToQuit) {
  // The handlers must be in place before the signal is raised, as the default action of SIGTERM
  // would end the test program.
  Application::QuitOnTerminationSignals();
  EXPECT_FALSE(Application::QuitRequested());
  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_TRUE(Application::QuitRequested());
  // The loop ends at its next check; no frame runs after the signal.
  int frames = 0;
  // The callback would stop the loop after 1001 calls, so a quit request that was ignored makes
  // the test fail instead of hang. A count of zero means the request was seen before the first
  // call.
  World::RunRealtime(60, [&] { return ++frames > 1000; });
  EXPECT_EQ(frames, 0);
  World::Reset();
  EXPECT_FALSE(Application::QuitRequested());
  // The reset cleared the request but not the handlers, so the second signal is caught without
  // installing them again.
  ASSERT_EQ(raise(SIGINT), 0);
  EXPECT_TRUE(Application::QuitRequested());
  World::Reset();
  // Signal handlers belong to the whole process. With the defaults back, an interrupt during a
  // later test ends the program as usual.
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
}

}  // namespace
