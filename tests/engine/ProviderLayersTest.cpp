#include "engine/ProviderLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/World.h"

namespace providerlayerstest {
namespace {

// A hook whose one question tells the path it took down the layers.
class IPath {
 public:
  virtual ~IPath() = default;
  virtual std::string Path() = 0;
};

struct Bottom final : IPath {
  std::string Path() override { return "bottom"; }
};

// Two slots of the same interface, each with its own default.
IPath* gFirst = nullptr;
IPath* gSecond = nullptr;
IPath& First() {
  static Bottom fallback;
  return gFirst ? *gFirst : fallback;
}
void SetFirst(IPath* p) { gFirst = p; }
IPath& Second() {
  static Bottom fallback;
  return gSecond ? *gSecond : fallback;
}
void SetSecond(IPath* p) { gSecond = p; }

template <char Name>
class Layer final : public IPath {
 public:
  explicit Layer(IPath& below) : below_(below) {}
  std::string Path() override { return std::string(1, Name) + ">" + below_.Path(); }

 private:
  IPath& below_;
};
using A = Layer<'a'>;
using B = Layer<'b'>;
using C = Layer<'c'>;

class ProviderLayersTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::World::Reset(); }
  void TearDown() override {
    engine::World::Reset();
    SetFirst(nullptr);
    SetSecond(nullptr);
  }
};

TEST_F(ProviderLayersTest, APushWrapsWhatIsThereAndASecondPushOfTheSameTypeAddsNothing) {
  A& a = engine::PushLayer<A>(&First, &SetFirst);
  EXPECT_EQ(&engine::PushLayer<A>(&First, &SetFirst), &a);
  EXPECT_EQ(&First(), static_cast<IPath*>(&a));
  engine::PushLayer<B>(&First, &SetFirst);
  EXPECT_EQ(First().Path(), "b>a>bottom");
  EXPECT_EQ(Second().Path(), "bottom") << "another slot of the same interface is its own";
  engine::PushLayer<A>(&Second, &SetSecond);
  EXPECT_EQ(Second().Path(), "a>bottom");
  EXPECT_EQ(First().Path(), "b>a>bottom");
}

// A provider put on in between (by a feature that sets the slot itself):
// pushing again makes a new layer over it instead of reusing the old one,
// which would then sit both below and above it.
TEST_F(ProviderLayersTest, APushOverAProviderSetInBetweenMakesANewLayerAndNoLoop) {
  A& first = engine::PushLayer<A>(&First, &SetFirst);
  B between(First());
  SetFirst(&between);
  A& second = engine::PushLayer<A>(&First, &SetFirst);
  EXPECT_NE(&second, &first);
  EXPECT_EQ(First().Path(), "a>b>a>bottom");
}

// Hooks of a reset run oldest first; every layer pushed here still comes off,
// and the pushes of the next world take them off at its reset again.
TEST_F(ProviderLayersTest, AWorldResetTakesEveryPushedLayerOffWorldAfterWorld) {
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    engine::PushLayer<A>(&First, &SetFirst);
    engine::PushLayer<B>(&First, &SetFirst);
    engine::PushLayer<C>(&Second, &SetSecond);
    engine::PushLayer<C>(&First, &SetFirst);
    ASSERT_EQ(First().Path(), "c>b>a>bottom");
    engine::World::Reset();
    EXPECT_EQ(First().Path(), "bottom");
    EXPECT_EQ(Second().Path(), "bottom");
  }
}

// The unwinding stops at a provider set by someone else, which still reaches
// the kept layers below it.
TEST_F(ProviderLayersTest, AResetStopsAtAProviderSetBySomeoneElse) {
  engine::PushLayer<A>(&First, &SetFirst);
  C foreign(First());
  SetFirst(&foreign);
  engine::PushLayer<B>(&First, &SetFirst);
  engine::World::Reset();
  EXPECT_EQ(&First(), static_cast<IPath*>(&foreign));
  EXPECT_EQ(First().Path(), "c>a>bottom");
}

// A layer told apart by what it holds: PushNewLayer always puts one on, and
// a reset takes those off like the others.
class Named final : public IPath {
 public:
  Named(IPath& below, std::string name) : below_(below), name_(std::move(name)) {}
  std::string Path() override { return name_ + ">" + below_.Path(); }

 private:
  IPath& below_;
  std::string name_;
};

TEST_F(ProviderLayersTest, NewLayersWithArgumentsStackAndHasLayerSeesEveryDepth) {
  EXPECT_FALSE(engine::HasLayer<A>(&First, &SetFirst));
  engine::PushLayer<A>(&First, &SetFirst);
  engine::PushNewLayer<Named>(&First, &SetFirst, std::string("x"));
  engine::PushNewLayer<Named>(&First, &SetFirst, std::string("y"));
  EXPECT_EQ(First().Path(), "y>x>a>bottom");
  EXPECT_TRUE(engine::HasLayer<A>(&First, &SetFirst)) << "below two other layers";
  EXPECT_TRUE(engine::HasLayer<Named>(&First, &SetFirst));
  EXPECT_FALSE(engine::HasLayer<B>(&First, &SetFirst));
  EXPECT_FALSE(engine::HasLayer<A>(&Second, &SetSecond)) << "another slot";
  engine::World::Reset();
  EXPECT_EQ(First().Path(), "bottom");
  EXPECT_FALSE(engine::HasLayer<A>(&First, &SetFirst)) << "a layer taken off is no longer reached";
}

// A layer taken off by hand (its feature's pop) leaves the slot's unwinding
// intact for the layers that stay.
TEST_F(ProviderLayersTest, ALayerPoppedByHandAndPushedOverStillUnwinds) {
  A& a = engine::PushLayer<A>(&First, &SetFirst);
  engine::PushNewLayer<Named>(&First, &SetFirst, std::string("x"));
  SetFirst(&a);  // the feature's own pop
  engine::PushLayer<B>(&First, &SetFirst);
  EXPECT_EQ(First().Path(), "b>a>bottom");
  engine::World::Reset();
  EXPECT_EQ(First().Path(), "bottom");
}

}  // namespace
}  // namespace providerlayerstest
