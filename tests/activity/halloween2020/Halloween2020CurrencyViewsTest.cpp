// The event's currency layouts bind their counter, doubled amount and flying
// icon; a layout that lacks a part binds the rest and names what is missing.
#include <gtest/gtest.h>

#include <string>

#include "Halloween2020Fixture.h"
#include "activity/halloween2020/Halloween2020CurrencyViews.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "ui/ExtendMethods.h"

namespace halloween2020currencytest {
namespace {

using namespace Corvane;
using halloween2020test::Halloween2020Fixture;

// Adds nothing of its own: the name only groups these tests, and the base class's set-up supplies
// the resources root that the layouts load from.
class Halloween2020CurrencyViewsTest : public Halloween2020Fixture {};

TEST_F(Halloween2020CurrencyViewsTest, TheCounterBindsItsAmountAndItsHiddenDoubledAmount) {
  // Both sides are wrapped in std::string because EXPECT_EQ on two const char pointers would
  // compare addresses, not text. The two constants must differ by exactly the "UI/" prefix.
  EXPECT_EQ(std::string(Halloween2020CurrencyView::AssetPath),
            std::string("UI/") + Halloween2020CurrencyView::AssetPath4UIWindow);
  engine::GameObject* go = engine::Resources::InstantiateLayout(Halloween2020CurrencyView::AssetPath);
  ASSERT_NE(go, nullptr);
  // Moved off the origin so that FindChildren's second argument has a visible effect: with false x
  // stays 7, and with true, further down, it becomes 0.
  go->transform()->SetLocalPosition({7, 3, 0});
  Halloween2020CurrencyView view;
  ASSERT_TRUE(view.FindChildren(go->transform(), false));
  EXPECT_TRUE(view.MissingPaths().empty());
  EXPECT_EQ(go->transform()->LocalPosition().x, 7) << "left where its owner put it";
  // An ASSERT, since the lines below dereference these fields and an unbound one would crash the
  // test instead of failing it.
  ASSERT_TRUE(view.RectTransform && view.Animator && view.QuantityTextTextMesh && view.DoubleGroupImage &&
              view.DoubleTextTextMesh);
  EXPECT_EQ(view.RectTransform->gameObject(), go);
  EXPECT_EQ(view.Animator->gameObject(), go);
  EXPECT_EQ(view.DoubleTextTransform->Parent(), view.DoubleGroupTransform.Get());
  EXPECT_EQ(view.QuantityTextTextMesh->GetText(), "0");
  EXPECT_FALSE(view.DoubleGroupTransform->gameObject()->ActiveSelf()) << "the doubled amount shows only when asked";

  // The bound texts are the ones on screen.
  ExtendMethods::SetFormat(view.QuantityTextTextMesh.Get(), "{0}", 125);
  // Looked up by name in the object tree rather than through the view, which proves the view's
  // field refers to that same component and not to a copy.
  EXPECT_EQ(go->Find("__QuantityText")->GetComponent<LocalizeText>()->GetText(), "125");

  // A second view over the same object shows that binding can be repeated.
  Halloween2020CurrencyView moved;
  ASSERT_TRUE(moved.FindChildren(go->transform(), true));
  EXPECT_EQ(go->transform()->LocalPosition().x, 0);
}

TEST_F(Halloween2020CurrencyViewsTest, TheFlyingCoinIsItsRootImage) {
  EXPECT_EQ(std::string(Halloween2020FlyCurrencyView::AssetPath),
            std::string("UI/") + Halloween2020FlyCurrencyView::AssetPath4UIWindow);
  engine::GameObject* go = engine::Resources::InstantiateLayout(Halloween2020FlyCurrencyView::AssetPath);
  ASSERT_NE(go, nullptr);
  Halloween2020FlyCurrencyView view;
  ASSERT_TRUE(view.FindChildren(go->transform()));
  ASSERT_TRUE(view.Image && view.RectTransform);
  EXPECT_EQ(view.Image->gameObject(), go);
}

TEST_F(Halloween2020CurrencyViewsTest, ALayoutWithoutTheDoubledGroupBindsTheRestAndNamesWhatIsMissing) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(Halloween2020CurrencyView::AssetPath);
  ASSERT_NE(go, nullptr);
  // The step after Destroy gives the engine a frame to drop the group before the view searches for
  // it.
  engine::Destroy(go->Find("__DoubleGroup"));
  Step(1);
  Halloween2020CurrencyView view;
  EXPECT_FALSE(view.FindChildren(go->transform()));
  EXPECT_TRUE(view.QuantityTextTextMesh);
  EXPECT_FALSE(view.DoubleGroupImage);
  EXPECT_FALSE(view.DoubleTextTextMesh);
  // Asserted first because the loop below would pass without checking anything on an empty list.
  ASSERT_FALSE(view.MissingPaths().empty());
  // rfind with position 0 is a starts-with test: it gives 0 when the path begins with the group's
  // name and npos otherwise. So the group and parts under it may be reported, and no unrelated
  // path.
  for (const std::string& path : view.MissingPaths()) EXPECT_EQ(path.rfind("__DoubleGroup", 0), 0u) << path;

  // A bare object (no layout at all) leaves every field empty, without a crash.
  engine::GameObject* bare = engine::GameObject::Create("Bare", nullptr, true);
  Halloween2020FlyCurrencyView fly;
  EXPECT_FALSE(fly.FindChildren(bare->transform()));
  EXPECT_FALSE(fly.Image);
}

}  // namespace
}  // namespace halloween2020currencytest
