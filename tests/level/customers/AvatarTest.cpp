// A customer's figure: the walk in from either entrance and out by the other,
// mirrored while it walks from left to right, the stand and mood actions, the
// callbacks that must come even for the action already playing, a missing
// action or a second walk, and the hand-over of a pooled copy.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/CharacterAnimationController.h"
#include "support/engine/WorldTest.h"
#include "FigureTestSupport.h"

namespace avatar_test {

namespace {

using Corvane::Avatar;
using Corvane::AvatarConfig;
using Type = Corvane::Customer::CustomerType;

// Half a second is exact in binary floating point, so summed frame times carry no rounding error
// and a test can name the very frame in which a walk ends.
constexpr float kFrame = 0.5f;
constexpr float kSpeed = 100;  // 300 units from an entrance to the seat: 3 s, 6 frames

// The mirrored figure is turned half around the y axis. The quaternion of that turn has y =
// sin(90°) = 1, an unturned figure has y = 0, and the sign is dropped because a quaternion and its
// negative are the same turn.
bool Mirrored(const Avatar& avatar) { return std::fabs(avatar.FigureNode()->transform()->LocalRotation().y) > 0.99f; }

// Puts one seat at x 0 and an entrance 300 units to either side, all under one layer, so their
// local x values compare directly with the figure's. Callbacks leave their trace in the calls
// list, which tests compare as text.
class AvatarTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    AvatarConfig::Init(figuretest::CatalogueTable());
    layer = engine::GameObject::Create("NPC");
    seat = engine::GameObject::Create("Seat", layer);
    seat->transform()->SetLocalPosition({0, 50, 0});
    left = engine::GameObject::Create("EntranceLeft", layer);
    left->transform()->SetLocalPosition({-300, 20, 0});
    right = engine::GameObject::Create("EntranceRight", layer);
    right->transform()->SetLocalPosition({300, 20, 0});
    // Two copies, because one test makes a second gentleman while the first still holds its copy.
    figuretest::PoolFigures("gentleman", 2, layer);
  }

  // Seeds the engine's generator so that the next figure comes in by that side.
  static void ComeFrom(bool fromLeft) {
    // Tries seeds 1, 2, 3 and so on until the first value drawn falls on the wanted side of 0.5.
    // This relies on the figure's choice of side being the first draw after seeding.
    for (int seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      const bool drawnLeft = engine::Random::Value() < 0.5f;
      // The probe has used up the first value, so the same seed is set again for the figure to
      // draw it.
      engine::Random::InitState(seed);
      if (drawnLeft == fromLeft) return;
    }
  }

  std::unique_ptr<Avatar> Make(bool fromLeft, const std::string& name = "gentleman", Type type = Type::Normal,
                               const std::string& first = "") {
    // Must stay directly before the construction: a random draw in between would shift the
    // sequence and could swap the entrance.
    ComeFrom(fromLeft);
    return std::make_unique<Avatar>(seat, left, right, name, kSpeed, type, first);
  }

  Avatar::Callback Note(const std::string& what) {
    // The frame number is read when the callback runs, not when Note is called, so an entry such
    // as "16 seated" proves the moment as well as the call.
    return [this, what] { calls.push_back(std::to_string(engine::Time::FrameCount()) + " " + what); };
  }
  // Counts from the frame in which it is called, so take it before stepping: at frame 10, Frame(6)
  // gives "16".
  static std::string Frame(int ahead) { return std::to_string(engine::Time::FrameCount() + ahead); }
  // Asks the animation controller, not the figure's CurrentActionName, so a test can check the two
  // separately.
  static const std::string& Playing(const Avatar& avatar) {
    return avatar.GetCharacterAnimationController()->AniName();
  }

  engine::GameObject* layer = nullptr;
  engine::GameObject* seat = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AvatarTest, AFigureWalksInToTheSeatAndOutByTheOtherEntranceMirroredOnlyWhileWalkingRight) {
  for (const bool fromLeft : {true, false}) {
    SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
    calls.clear();
    auto avatar = Make(fromLeft);
    // From the left this is -300, which makes the way out +300; from the right the signs swap.
    const float in = fromLeft ? -300 : 300;
    EXPECT_EQ(avatar->WalkInNode.Get(), fromLeft ? left : right);
    EXPECT_FLOAT_EQ(avatar->WalkInPos.x, in);
    EXPECT_FLOAT_EQ(avatar->WalkOutPos.x, -in);
    EXPECT_FLOAT_EQ(avatar->StandPos.y, 0) << "y is the head margin's, not the seat's";
    EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, in);
    EXPECT_TRUE(avatar->FigureNode()->ActiveSelf());
    EXPECT_EQ(avatar->CurrentActionName(), "stand");
    EXPECT_EQ(avatar->NeedFlipXWhenStand, fromLeft);

    // As the customer does it: turn, walk in, stand and turn back on arrival.
    avatar->TryFlipX();
    EXPECT_EQ(Mirrored(*avatar), fromLeft);
    const std::string seated = Frame(6);
    // The lambda holds the avatar by reference. That works because it fires during the steps
    // below, while the avatar is still in scope.
    avatar->WalkInWithEmotion("normal", [&] {
      Note("seated")();
      avatar->RunStandAction();
      avatar->TryRevertFlipX();
    });
    EXPECT_TRUE(avatar->IsWalking);
    EXPECT_EQ(Playing(*avatar), "walk");
    // Three frames of 0.5 s at 100 units a second cover 150 of the 300 units, which is half the
    // way in.
    Step(3, kFrame);
    EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, in / 2);
    EXPECT_EQ(Mirrored(*avatar), fromLeft);
    Step(3, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{seated + " seated"});
    EXPECT_FALSE(avatar->IsWalking);
    EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, 0);
    EXPECT_FALSE(Mirrored(*avatar));
    EXPECT_FALSE(avatar->IsFlipXNow);
    EXPECT_EQ(Playing(*avatar), "stand");

    // The arrival callback turned the figure back, so it has to be turned again before it leaves.
    // One that came from the right goes on to the left and stays unmirrored.
    avatar->TryFlipX();
    const std::string gone = Frame(6);
    avatar->WalkOutWithEmotion("angry", Note("gone"));
    EXPECT_EQ(Playing(*avatar), "walk_angry");
    EXPECT_EQ(Mirrored(*avatar), fromLeft) << "walking on to the right";
    Step(6, kFrame);
    EXPECT_EQ(calls.back(), gone + " gone");
    EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, -in);
    avatar->Hide();
    EXPECT_FALSE(avatar->FigureNode()->ActiveSelf());
  }
}

TEST_F(AvatarTest, EachMoodPlaysItsStandAndWalkAction) {
  struct Case {
    const char* mood;
    const char* stand;
    const char* walk;
  };
  // Upset has a stand action of its own but shares the plain walk, and a mood without a rule, such
  // as sleepy, falls back to stand and walk.
  const Case cases[] = {{"angry", "angry", "walk_angry"}, {"upset", "upset", "walk"},
                        {"normal", "stand", "walk"},      {"happy", "happy", "walk_happy"},
                        {"sleepy", "stand", "walk"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    // Starting with "upset" gives the rows that expect "stand" their meaning: from the default
    // first action, which is "stand", they would pass even if StandWithEmotion did nothing.
    auto avatar = Make(true, "gentleman", Type::Normal, "upset");
    avatar->ForceSetStandPosition();
    avatar->StandWithEmotion(c.mood);
    EXPECT_EQ(avatar->CurrentActionName(), c.stand);
    EXPECT_EQ(Playing(*avatar), c.stand);
    avatar->WalkOutWithEmotion(c.mood, nullptr);
    EXPECT_EQ(Playing(*avatar), c.walk);
    // Five rows share the pool's two copies, so each figure is hidden before the next is made.
    avatar->Hide();
  }
}

TEST_F(AvatarTest, AHappyStandCallsBackAfterTwoSecondsAndTheGhostPicksOneOfThreeHappyActions) {
  auto avatar = Make(true);
  const std::string done = Frame(5);  // 2 s is used up in frame 4, below 0 in frame 5
  avatar->StandWithEmotion("happy", Note("happy over"));
  // Four frames use up exactly 2 s. The wait has to fall below zero, not just reach it, so nothing
  // has been called yet.
  Step(4, kFrame);
  EXPECT_TRUE(calls.empty());
  Step(1, kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{done + " happy over"});

  EXPECT_EQ(avatar->GetHappyActionName(), "happy");
  // The ghost is not one of the ordinary figures, so it is given the gentleman's actions and a
  // pooled copy of its own before one is made.
  AvatarConfig::Data["ghost"] = AvatarConfig::Data["gentleman"];
  figuretest::PoolFigures("ghost", 1, layer);
  auto ghost = Make(true, "ghost", Type::SuperCustomer);
  std::set<std::string> names;
  // With equal odds, sixty picks miss one of three names with a chance far below one in a billion,
  // so the whole set can be compared.
  for (int i = 0; i < 60; ++i) names.insert(ghost->GetHappyActionName());
  EXPECT_EQ(names, (std::set<std::string>{"happy1", "happy2", "happy3"}));
}

TEST_F(AvatarTest, TheActionPlayingAlreadyStillCallsBackWithoutRestarting) {
  auto avatar = Make(true);
  avatar->ForceSetStandPosition();
  const std::string end = Frame(4);  // angry lasts 1 s: 4 frames of 0.25 s
  avatar->PlayAction("angry", Note("first"));
  Step(1, 0.25f);
  auto* tracks = avatar->FigureNode()->GetComponent<engine::SkeletonFigure>()->Tracks();
  // Keeps the entry now on the track. A restart would put a new entry there, so finding the same
  // one after the second PlayAction proves the animation simply ran on.
  auto run = tracks->OnTrack(1);
  avatar->PlayAction("angry", Note("again"));
  EXPECT_EQ(tracks->OnTrack(1), run) << "not restarted";
  // With the first quarter second this completes the 1 s action. Both callbacks come in that one
  // frame, in the order they were asked for.
  Step(3, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{end + " first", end + " again"}));

  // Ended (it does not loop): the callback comes in the next frame; a timed
  // one after its time.
  calls.clear();
  const std::string next = Frame(1);
  avatar->PlayAction("angry", Note("ended"));
  avatar->PlayAction("angry", Note("timed"), 0.5f);
  Step(1, 0.25f);
  EXPECT_EQ(calls, std::vector<std::string>{next + " ended"});
  // The 0.5 s wait reaches zero in the second quarter-second frame and falls below it in the
  // third, so one frame would not be enough.
  Step(2, 0.25f);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(avatar->CurrentActionName(), "angry");
}

TEST_F(AvatarTest, AnActionTheFigureLacksPlaysNothingButStillCallsBack) {
  auto avatar = Make(true);
  const std::string next = Frame(1);
  // The timed callback waits its full 2 s although nothing plays: four frames to use the time up,
  // and a fifth to fall below zero.
  const std::string later = Frame(5);
  avatar->PlayAction("dance", Note("dance"));
  avatar->PlayAction("dance", Note("timed dance"), 2);
  EXPECT_EQ(avatar->CurrentActionName(), "stand");
  EXPECT_EQ(Playing(*avatar), "stand");
  Step(5, kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{next + " dance", later + " timed dance"}));

  // A figure whose table lacks the walk still walks, without the animation.
  AvatarConfig::Data["gentleman"].JsonData = {figuretest::Action("stand", true)};
  // The first figure is still on the floor, so this one takes the other pooled copy.
  auto lame = Make(true);
  lame->WalkInWithEmotion("happy", Note("arrived"));
  Step(6, kFrame);
  // The arrival comes in the sixth frame, as with the animation: distance and speed set the length
  // of a walk.
  EXPECT_EQ(calls.back(), Frame(0) + " arrived");
  EXPECT_EQ(Playing(*lame), "stand");
}

TEST_F(AvatarTest, AWalkAskedForWhileWalkingOrRightAfterOneStillHappens) {
  auto avatar = Make(true);
  const std::string seated = Frame(6);
  avatar->WalkInWithEmotion("normal", Note("seated"));
  Step(2, kFrame);
  avatar->WalkOutWithEmotion("normal", Note("gone"));  // queued behind the walk in
  // Completes the six frames of the walk in. The queued walk starts only then, so one callback has
  // come and the figure is walking again.
  Step(4, kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{seated + " seated"});
  EXPECT_TRUE(avatar->IsWalking) << "walking out";
  Step(6, kFrame);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, 300);

  // "walk" is still the current action, and the figure stands at an
  // entrance: a new walk goes back to the seat and calls back.
  avatar->WalkInWithEmotion("upset", Note("back"));
  Step(6, kFrame);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls.back(), Frame(0) + " back");
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, 0);
}

TEST_F(AvatarTest, APooledCopyTakenAgainStartsCleanAndObeysOnlyItsNewFigure) {
  AvatarConfig::Data["japanwomen"] = AvatarConfig::Data["gentleman"];
  // A single copy forces the reuse that this test is about.
  figuretest::PoolFigures("japanwomen", 1, layer);
  auto first = Make(true, "japanwomen");
  engine::GameObject* copy = first->FigureNode();
  // Leaves two kinds of callback pending, one on a timer and one on the end of an animation. Hide
  // has to drop both, or they would fire while the next figure wears the copy.
  first->StandWithEmotion("happy", Note("stale happy"));
  first->PlayAction("angry", Note("stale completion"));
  first->Hide();

  auto second = Make(false, "japanwomen", Type::Normal, "upset");
  ASSERT_EQ(second->FigureNode(), copy) << "the one copy is reused";
  EXPECT_EQ(second->CurrentActionName(), "upset");
  EXPECT_EQ(Playing(*second), "upset");
  EXPECT_FALSE(Mirrored(*second));
  // Eight frames are 4 s, longer than the 2 s happy wait and the 1 s angry action, so a stale
  // callback would have shown up by now.
  Step(8, kFrame);
  EXPECT_TRUE(calls.empty());

  // The copy was hidden behind the first figure's back while it walked: the
  // next figure takes it, and the first one's walk, orders and end touch it no more.
  auto third = Make(true, "japanwomen");
  third->WalkInWithEmotion("normal", Note("stale walk"));
  // Switches the node off directly, without Hide. The pool still counts it as free and hands it to
  // the next figure.
  copy->SetActive(false);
  auto fourth = Make(false, "japanwomen");
  ASSERT_EQ(fourth->FigureNode(), copy);
  fourth->WalkInWithEmotion("normal", Note("walked in"));
  third->Hide();
  third->StandWithEmotion("angry", Note("stale angry"));
  third.reset();
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_FALSE(third);
  // One frame more than the walk needs, so the arrival lies one frame back, hence Frame(-1).
  Step(7, kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{Frame(-1) + " walked in"});
  EXPECT_FLOAT_EQ(fourth->GetPosition(true).x, 0);
}

TEST_F(AvatarTest, AFigureGoneBeforeItsCallbacksCallsNothing) {
  auto avatar = Make(true);
  avatar->WalkInWithEmotion("normal", Note("walk"));
  avatar->WalkOutWithEmotion("normal", Note("queued"));
  avatar->StandWithEmotion("happy", Note("timed"));
  avatar.reset();
  // Fourteen frames are 7 s, enough for the 3 s walk in, the queued 3 s walk out and the 2 s happy
  // wait, had they survived the figure.
  Step(14, kFrame);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AvatarTest, StopHoldsTheWalkAndTheSmallOperationsActOnTheFigure) {
  auto avatar = Make(true);
  avatar->WalkInWithEmotion("normal", Note("seated"));
  Step(2, kFrame);
  avatar->Stop();
  // Six frames would have finished the walk. The figure stays at -300 + 100 = -200 and still
  // counts as walking, so Resume needs just four frames for the other 200 units.
  Step(6, kFrame);
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, -200);
  EXPECT_TRUE(avatar->IsWalking);
  avatar->Resume();
  Step(4, kFrame);
  EXPECT_EQ(calls.size(), 1u);

  engine::GameObject* move = avatar->FigureNode()->Find("move");
  avatar->SetMoveEffectVisible(true);
  EXPECT_TRUE(move->ActiveSelf());
  avatar->SetMoveEffectVisible(false);
  EXPECT_FALSE(move->ActiveSelf());
  engine::DestroyImmediate(move);
  avatar->SetMoveEffectVisible(true);  // without a trail: nothing

  avatar->SetPosition(10, 20, 0, true);
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).y, 20);
  // Moving the layer separates local from world positions: local 10 now reads as world 110, and
  // setting world 0 gives local -100.
  layer->transform()->SetLocalPosition({100, 0, 0});
  EXPECT_FLOAT_EQ(avatar->GetPosition(false).x, 110);
  avatar->SetPosition(0, 0, 0, false);
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, -100);
  avatar->ForceSetStandPosition();
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, 0);
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).y, 0);
}

TEST_F(AvatarTest, WithoutACopyInThePoolTheFigureIsMissingAndCallbacksComeAtOnce) {
  auto avatar = Make(true, "nobody");
  EXPECT_EQ(avatar->FigureNode(), nullptr);
  avatar->WalkInWithEmotion("normal", Note("walk"));
  avatar->StandWithEmotion("happy", Note("happy"));
  // No Step has run: both calls came inside the requests themselves, and the happy stand skipped
  // its 2 s wait.
  EXPECT_EQ(calls.size(), 2u);
  avatar->TryFlipX();
  avatar->Hide();
  EXPECT_FLOAT_EQ(avatar->GetPosition(true).x, 0);
}

// Works on the shipped layouts without the fixture, so it resets the world itself before and
// after.
TEST(ShippedFigures, EveryFigureLayoutHasEachActionItsCustomerPlays) {
  engine::World::Reset();
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  const std::vector<std::string> everyone{"stand", "angry", "upset", "walk", "walk_happy", "walk_angry"};
  struct Figure {
    std::string folder, name;
    std::vector<std::string> own;
  };
  std::vector<Figure> figures;
  // Ordinary figures need one "happy" action; the ghost needs the three names that
  // GetHappyActionName picks from.
  for (const std::string& name : AvatarConfig::Names) figures.push_back({"Character/", name, {"happy"}});
  // The ghost events' pools take the ghost from the ghost map's folder.
  figures.push_back({"UI/Map97/", "ghost", {"happy1", "happy2", "happy3"}});
  for (const auto& [folder, name, own] : figures) {
    SCOPED_TRACE(folder + name);
    const auto layout = engine::Resources::LoadJson(folder + name);
    ASSERT_TRUE(layout);
    std::string skeleton;
    for (const auto& component : layout->at("components"))
      if (component.at("type") == "SkeletonFigure") skeleton = component.at("skeleton").get<std::string>();
    const auto data = engine::SkeletonModel::Load(skeleton);
    ASSERT_TRUE(data) << skeleton;
    EXPECT_TRUE(data->FindSkin("Normal"));
    for (const auto* list : {&everyone, &own})
      for (const std::string& action : *list) EXPECT_TRUE(data->FindAnimation(action)) << action;
  }
  engine::World::Reset();
}

}  // namespace

}  // namespace avatar_test
