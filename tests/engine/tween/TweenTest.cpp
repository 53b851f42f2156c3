// Tween timing, loops, sequences and kill rules, driven by the frame step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "support/engine/WorldTest.h"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

constexpr double kFrame = 0.125;  // exact in binary, so frame sums are exact

class TweenTest : public testsupport::WorldTest {
 protected:
  // A tween of `value` from its current value to `goal`.
  Tween Value(float goal, float seconds, engine::Object* target = nullptr) {
    return engine::TweenTo<float>(target, [this] { return value; }, [this](const float& v) { value = v; }, goal,
                                  seconds);
  }
  static void Frames(int n) { Step(n, kFrame); }
  float value = 0;
};

TEST_F(TweenTest, EveryEaseFollowsItsCurveFrameByFrame) {
  const Ease eases[] = {Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                        Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                        Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,  Ease::OutQuint,
                        Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo, Ease::InCirc,
                        Ease::OutCirc,   Ease::InOutCirc, Ease::InBack,    Ease::OutBack,   Ease::InOutBack,
                        Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
                        Ease::InOutBounce};
  for (Ease ease : eases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(engine::EaseValue(ease, 0), 0.f);
    EXPECT_EQ(engine::EaseValue(ease, 1), 1.f);
    value = 0;
    Value(10, 1).Curve(ease);
    for (int k = 1; k <= 8; ++k) {
      Frames(1);
      EXPECT_NEAR(value, 10 * engine::EaseValue(ease, k * 0.125f), 1e-4) << "frame " << k;
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
  // Spot values that pin the curves down.
  EXPECT_NEAR(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-6);
  EXPECT_NEAR(engine::EaseValue(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
  EXPECT_NEAR(engine::EaseValue(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
  EXPECT_NEAR(engine::EaseValue(Ease::OutBounce, 0.5f), 0.765625f, 1e-6);
  EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.f);
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f), 1.f);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

struct Spawner : engine::Behaviour {
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
    onUpdate = nullptr;
  }
};

TEST_F(TweenTest, ATweenStartsMovingInTheFrameAfterItWasMade) {
  Value(8, 1).Curve(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 1);  // made between frames: moves in the next step

  auto* spawner = engine::GameObject::Create("S")->AddComponent<Spawner>();
  float other = 0;
  spawner->onUpdate = [&] {
    engine::TweenFromTo<float>(nullptr, 0.f, 8.f, 1.f, [&](const float& v) { other = v; }).Curve(Ease::Linear);
  };
  Frames(1);  // Start and Update of the new behaviour: the tween is made in this frame
  EXPECT_FLOAT_EQ(other, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTest, DelayCountsFirstAndItsLeftoverTimeMoves) {
  int done = 0;
  Value(10, 1).Curve(Ease::Linear).After(0.3f).WhenDone([&] { ++done; });
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0);
  Frames(1);  // 0.375: 0.075 past the delay
  EXPECT_NEAR(value, 0.75, 1e-5);
  Frames(6);  // 1.125 s
  EXPECT_NEAR(value, 8.25, 1e-5);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LoopModesRepeatAsTheySay) {
  struct Case {
    LoopMode mode;
    std::vector<float> perFrame;  // value after each 0.25 s frame of a 0.5 s tween 0 -> 4
  };
  const Case cases[] = {
      {LoopMode::Restart, {2, 4, 2, 4, 2, 4, 4}},
      {LoopMode::PingPong, {2, 4, 2, 0, 2, 4, 4}},
      {LoopMode::Incremental, {2, 4, 6, 8, 10, 12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    value = 0;
    int cyclesSeen = 0, done = 0;
    Tween t = Value(4, 0.5f).Curve(Ease::Linear).Repeat(3, c.mode).EachCycle([&] { ++cyclesSeen; }).WhenDone([&] {
      ++done;
    });
    for (size_t k = 0; k < c.perFrame.size(); ++k) {
      Step(1, 0.25);
      EXPECT_FLOAT_EQ(value, c.perFrame[k]) << "frame " << k;
    }
    EXPECT_EQ(cyclesSeen, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.Alive());
  }
}

TEST_F(TweenTest, AnEndlessLoopKilledWithCompletionEndsItsCycle) {
  int done = 0;
  Tween t = Value(4, 1).Curve(Ease::Linear).Repeat(-1, LoopMode::Restart).WhenDone([&] { ++done; });
  Step(5, 0.25);  // 1.25 s: a quarter into cycle 2
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(t.CompletedCycles(), 1);
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.Alive());
}

TEST_F(TweenTest, SequencePlacesTweensAndCallsOnOneTimeline) {
  // Like a window's opening: scale 0 -> 1.1, then -> 1, with a second value
  // running alongside the first and calls in between.
  float a = 0, b = 0;
  std::vector<std::string> log;
  auto tweenA = [&](float goal, float s) {
    return engine::TweenTo<float>(nullptr, [&] { return a; }, [&](const float& v) { a = v; }, goal, s)
        .Curve(Ease::Linear);
  };
  auto tweenB = engine::TweenTo<float>(nullptr, [&] { return b; }, [&](const float& v) { b = v; }, 5.f, 0.5f)
                    .Curve(Ease::Linear);
  Sequence seq = Sequence::Create();
  seq.Then(tweenA(1.1f, 0.25f))
      .With(tweenB)
      .ThenCall([&] { log.push_back("after b"); })
      .Then(tweenA(1.f, 0.125f))
      .Wait(0.125f)
      .ThenCall([&] { log.push_back("end"); })
      .CallAt(0.0625f, [&] { log.push_back("early"); });
  seq.WhenDone([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.CycleSeconds(), 0.75f);

  Step(1, 0.0625);
  EXPECT_NEAR(a, 1.1 * 0.25, 1e-5);
  EXPECT_NEAR(b, 0.625, 1e-5);
  EXPECT_EQ(log, (std::vector<std::string>{"early"}));
  Step(3, 0.0625);  // 0.25: the first tween at its end
  EXPECT_NEAR(a, 1.1, 1e-5);
  Step(5, 0.0625);  // 0.5625: b done, the second a-tween (placed after b) half way
  EXPECT_NEAR(b, 5, 1e-5);
  EXPECT_NEAR(a, 1.05, 1e-5);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "after b"}));
  Step(3, 0.0625);  // 0.75
  EXPECT_NEAR(a, 1, 1e-5);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "after b", "end", "done"}));
  EXPECT_FALSE(seq.Alive());
}

TEST_F(TweenTest, InsertAtAndRestartingSequenceRewindsItsTweens) {
  float a = 0;
  int calls = 0;
  Sequence seq = Sequence::Create();
  seq.At(0.5f, engine::TweenTo<float>(nullptr, [&] { return a; }, [&](const float& v) { a = v; }, 10.f, 0.5f)
                   .Curve(Ease::Linear))
      .CallAt(0, [&] { ++calls; });
  seq.Repeat(2, LoopMode::Restart);
  Step(1, 0.25);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(a, 0);
  Step(2, 0.25);  // 0.75: halfway through the inserted tween
  EXPECT_FLOAT_EQ(a, 5);
  Step(2, 0.25);  // 1.25: second cycle rewound the tween to its start
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_EQ(calls, 2);
  Step(3, 0.25);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FALSE(seq.Alive());
}

TEST_F(TweenTest, InstantTweensAndCallsComeBackWithEveryCycleOfASequence) {
  float b = 5;
  int calls = 0;
  auto snap = [&](float goal) {
    return engine::TweenTo<float>(nullptr, [&] { return b; }, [&](const float& v) { b = v; }, goal, 0.f);
  };
  Sequence seq = Sequence::Create();
  seq.Then(snap(0)).At(0.25f, snap(7)).Wait(0.25f).CallAt(0, [&] { ++calls; });
  seq.Repeat(2, LoopMode::Restart);
  Step(1, 0.125);
  EXPECT_FLOAT_EQ(b, 0);
  Step(1, 0.125);
  EXPECT_FLOAT_EQ(b, 7);
  Step(3, 0.125);  // 0.625: the second cycle rewound both and snapped the first again
  EXPECT_FLOAT_EQ(b, 0);
  Step(1, 0.125);
  EXPECT_FLOAT_EQ(b, 7);
  EXPECT_EQ(calls, 2);

  // Back and forth: the call fires on each way forth, not on the way back.
  float a = 0;
  int forth = 0;
  Sequence swing = Sequence::Create();
  swing.Then(engine::TweenTo<float>(nullptr, [&] { return a; }, [&](const float& v) { a = v; }, 4.f, 0.5f)
                 .Curve(Ease::Linear))
      .CallAt(0, [&] { ++forth; });
  swing.Repeat(3, LoopMode::PingPong);
  Step(6, 0.25);  // 1.5 s: forth, back, forth
  EXPECT_FLOAT_EQ(a, 4);
  EXPECT_EQ(forth, 2);
  EXPECT_FALSE(swing.Alive());
}

TEST_F(TweenTest, EndlessLoopsStayOnTheirCurveThroughThousandsOfCycles) {
  // Ten minutes of 60 frames a second over a cycle that is no binary fraction:
  // each frame's value and the cycles counted match a plain model of the loop.
  // The cycle and the frame time as the engine keeps them.
  const double kCycle = 0.7f, dt = static_cast<float>(1.0 / 60);
  struct Case {
    LoopMode mode;
    const char* name;
  };
  const Case cases[] = {{LoopMode::Restart, "restart"}, {LoopMode::PingPong, "ping-pong"},
                        {LoopMode::Incremental, "incremental"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    value = 0;
    int cycles = 0;
    Tween t = Value(4, 0.7f).Curve(Ease::Linear).Repeat(-1, c.mode).EachCycle([&] { ++cycles; });
    Step(1, dt);  // made between frames: moves from this frame on
    double time = dt;
    int wrong = 0;
    for (int frame = 0; frame < 36000; ++frame) {
      const double k = std::floor(time / kCycle);
      const double p = (time - k * kCycle) / kCycle;
      double expected = 4 * p;
      if (c.mode == LoopMode::PingPong && static_cast<int64_t>(k) % 2 == 1) expected = 4 * (1 - p);
      if (c.mode == LoopMode::Incremental) expected += 4 * k;
      // Incremental values grow to about 3,400: allow for float rounding there.
      if ((std::abs(value - expected) > 1e-3 * std::max(1.0, expected / 100) || cycles != static_cast<int>(k)) &&
          wrong++ == 0)
        ADD_FAILURE() << "frame " << frame << ": " << value << " against " << expected << ", cycles " << cycles;
      Step(1, dt);
      time += dt;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(t.CompletedCycles(), cycles);
    EXPECT_TRUE(t.Alive());
  }
}

TEST_F(TweenTest, ASetterOrFrameCallbackPartWayThroughACycleMayEndItsTween) {
  // Frames 2 and later move inside the cycle: what a setter or frame callback
  // does to its tween there takes effect as it would on any other frame.
  enum class Act { Kill, Finish, DestroyTarget };
  struct Case {
    Act act;
    bool fromSetter;
    float value;  // what the value shows at the end
    int done, killed;
  };
  const Case cases[] = {
      {Act::Kill, true, 2.5f, 0, 1},          {Act::Kill, false, 2.5f, 0, 1},
      {Act::Finish, true, 10, 1, 1},          {Act::Finish, false, 10, 1, 1},
      {Act::DestroyTarget, true, 2.5f, 0, 0}, {Act::DestroyTarget, false, 2.5f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.act) * 2 + c.fromSetter);
    engine::World::Reset();
    auto* go = engine::GameObject::Create("Target");
    float shown = 0;
    int sets = 0, done = 0, killed = 0;
    Tween t;
    auto act = [&] {
      if (sets != 2) return;
      if (c.act == Act::Kill) t.Kill();
      if (c.act == Act::Finish) t.Finish();
      if (c.act == Act::DestroyTarget) engine::DestroyImmediate(go);
    };
    t = engine::TweenFromTo<float>(go, 0.f, 10.f, 1.f, [&](const float& v) {
          shown = v;
          ++sets;
          if (c.fromSetter) act();
        })
            .Curve(Ease::Linear)
            .Repeat(-1)
            .EachFrame([&] {
              if (!c.fromSetter) act();
            })
            .WhenDone([&] { ++done; })
            .WhenKilled([&] { ++killed; });
    Frames(5);
    EXPECT_FLOAT_EQ(shown, c.value);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(killed, c.killed);
    EXPECT_FALSE(t.Alive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
  struct Case {
    bool complete;
    float value;
    int done;
  };
  for (const Case c : {Case{false, 2.5f, 0}, Case{true, 10.f, 1}}) {
    value = 0;
    int done = 0, killed = 0;
    Tween t = Value(10, 1).Curve(Ease::Linear).WhenDone([&] { ++done; }).WhenKilled([&] { ++killed; });
    Step(2, 0.125);
    t.Kill(c.complete);
    t.Kill(c.complete);  // a second kill changes nothing
    Step(4, 0.125);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.Alive());
  }
}

TEST_F(TweenTest, KillWithCompletionFromInsideItsOwnCallbacksCompletesOnce) {
  int done = 0, killed = 0;
  Tween t;
  t = Value(10, 1).Curve(Ease::Linear).EachFrame([&] { t.Kill(true); }).WhenDone([&] {
    ++done;
    t.Kill(true);
  }).WhenKilled([&] { ++killed; });
  Frames(1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(killed, 1);
  Frames(3);
  EXPECT_EQ(done, 1);

  // A delayed call killed with completion runs its work once.
  int ran = 0;
  Tween call = engine::CallAfter(5, [&] { ++ran; });
  call.Finish();
  Frames(50);
  EXPECT_EQ(ran, 1);
}

TEST_F(TweenTest, PauseResumeAndGroupControlByTargetAndId) {
  auto* go = engine::GameObject::Create("Target");
  float other = 0;
  Value(10, 1, go).Curve(Ease::Linear);
  engine::TweenFromTo<float>(nullptr, 0.f, 10.f, 1.f, [&](const float& v) { other = v; })
      .Curve(Ease::Linear)
      .Tag("pulse");
  Frames(1);
  EXPECT_TRUE(Tweens::AnyFor(go));
  EXPECT_EQ(Tweens::PauseFor(go), 1);
  EXPECT_EQ(Tweens::PauseById("pulse"), 1);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 1.25);
  EXPECT_FLOAT_EQ(other, 1.25);
  Tweens::ResumeFor(go);
  Tweens::ResumeById("pulse");
  Frames(1);
  EXPECT_FLOAT_EQ(value, 2.5);
  EXPECT_EQ(Tweens::KillById("pulse", true), 1);
  EXPECT_FLOAT_EQ(other, 10);
  EXPECT_EQ(Tweens::KillFor(go), 1);
  EXPECT_FALSE(Tweens::AnyFor(go));
  Value(3, 1);
  Value(4, 1);
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SpeedBasedAndUnscaledTime) {
  Value(100, 50).Curve(Ease::Linear).BySpeed();  // 100 units at 50 per second: 2 s
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(value, 50);
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(value, 100);

  float scaled = 0, real = 0;
  engine::TweenFromTo<float>(nullptr, 0.f, 1.f, 1.f, [&](const float& v) { scaled = v; }).Curve(Ease::Linear);
  engine::TweenFromTo<float>(nullptr, 0.f, 1.f, 1.f, [&](const float& v) { real = v; })
      .Curve(Ease::Linear)
      .RealTime();
  engine::Time::SetTimeScale(0);
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(real, 0.5);
  int fired = 0;
  engine::CallAfter(0.5f, [&] { ++fired; }, true);
  Step(1, 0.25);
  EXPECT_EQ(fired, 0);
  Step(1, 0.25);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  int after = 0;
  engine::CallAfter(0.1f, [] { throw std::runtime_error("boom"); });
  Tween t = Value(1, 0.25f).EachFrame([] { throw std::runtime_error("frame"); }).WhenDone([&] { ++after; });
  Step(2, 0.125);
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(log->Contains("boom"));
  EXPECT_TRUE(log->Contains("frame"));
  EXPECT_EQ(after, 1);
}

// A callback runs from its place every time; one that sets a new callback (or
// none) in its place, or another of its tween's, leaves that in place.
TEST_F(TweenTest, ACallbackMayReplaceOrClearItselfWhileItRuns) {
  std::vector<std::string> calls;
  Tween replacing = Value(1, 1);
  replacing.EachFrame([&calls, replacing]() mutable {
    calls.push_back("first");
    replacing.EachFrame([&calls] { calls.push_back("second"); });
  });
  Tween clearing = Value(1, 1);
  int cleared = 0;
  clearing.EachFrame([&cleared, clearing]() mutable {
    ++cleared;
    clearing.EachFrame(nullptr);
  });
  Tween keeping = Value(1, 0.5f);
  int kept = 0, done = 0;
  keeping.EachFrame([&kept, &done, keeping]() mutable {
    if (++kept == 2) keeping.WhenDone([&done] { ++done; });  // another callback: this one stays
  });
  Frames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "second", "second"}));
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(kept, 4);
  EXPECT_EQ(done, 1);
}

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

TEST_F(TweenTest, IntegersRoundAndColoursMixPerChannel) {
  std::vector<int> shown;
  engine::TweenFromTo<int>(nullptr, 12, 16, 1.f, [&](const int& n) { shown.push_back(n); }).Curve(Ease::Linear);
  Step(8, 0.125);
  EXPECT_EQ(shown, (std::vector<int>{13, 13, 14, 14, 15, 15, 16, 16}));

  Rgba colour{1, 0, 0, 1};
  engine::TweenTo(nullptr, [&] { return colour; }, [&](const Rgba& c) { colour = c; }, Rgba{0, 1, 0, 0}, 1.f)
      .Curve(Ease::Linear);  // the value type comes from the goal
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.g, 0.5f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

// ---- lifetime ----

// A small setter is kept inside its tween, a large one apart from it: both
// move their value, and what each holds is let go of once its tween ends, is
// killed or the world is reset.
TEST_F(TweenTest, SmallAndLargeSettersMoveTheirValueAndAreLetGoWithTheirTween) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"ended", [] { Frames(7); }},
      {"killed", [] {
         Tweens::KillAll();
         Frames(1);  // the next pass lets go of what was killed
       }},
      {"reset", [] { engine::World::Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto held = std::make_shared<int>(0);
    float small = 0, large = 0;
    std::array<float, 32> pad{};  // makes the second setter too big to keep inside its tween
    engine::TweenFromTo<float>(nullptr, 0.f, 8.f, 1.f, [held, &small](const float& v) { small = v; })
        .Curve(Ease::Linear);
    engine::TweenFromTo<float>(nullptr, 0.f, 8.f, 1.f, [held, pad, &large](const float& v) { large = v + pad[0]; })
        .Curve(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(small, 1);
    EXPECT_FLOAT_EQ(large, 1);
    EXPECT_EQ(held.use_count(), 3);
    c.end();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutCallingIntoIt) {
  auto* go = engine::GameObject::Create("Target");
  engine::Transform* t = go->transform();
  int calls = 0;
  engine::MoveTo(t, {10, 0, 0}, 1).EachFrame([&] { ++calls; }).WhenDone([&] { ++calls; }).WhenKilled([&] {
    ++calls;
  });
  Frames(1);
  EXPECT_EQ(calls, 1);
  engine::DestroyImmediate(go);  // the transform's memory is gone now
  Frames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyingTheTargetInsideACallbackNeverTouchesFreedMemory) {
  // A sequence that scales an object, destroys it from a call, and would
  // scale it again afterwards.
  auto* go = engine::GameObject::Create("Window");
  engine::Transform* t = go->transform();
  int after = 0;
  Sequence seq = Sequence::Create();
  seq.Then(engine::ScaleTo(t, 2, 0.25f))
      .ThenCall([go] { engine::DestroyImmediate(go); })
      .Then(engine::ScaleTo(t, 1, 0.25f))
      .ThenCall([&] { ++after; });
  seq.WhenDone([&] { ++after; });
  Frames(8);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(seq.Alive());

  // The same from a tween's own frame callback, with Destroy at the end of the frame.
  auto* go2 = engine::GameObject::Create("Icon");
  engine::Transform* t2 = go2->transform();
  int frames = 0;
  engine::MoveTo(t2, {5, 5, 0}, 1).EachFrame([&] {
    ++frames;
    engine::Destroy(go2);
  });
  Frames(4);
  EXPECT_EQ(frames, 1);
}

TEST_F(TweenTest, ASetterThatDestroysItsOwnTargetEndsTheTweenAtThatMove) {
  // A one-second tween moves in eight frames: the first move starts it, the
  // last completes it, the ones between take the short path. Wherever its own
  // setter destroys the target, nothing of the tween runs after that call.
  for (int destroyAt : {1, 3, 8}) {
    SCOPED_TRACE(destroyAt);
    auto* go = engine::GameObject::Create("Target");
    int sets = 0, frames = 0, done = 0, killed = 0;
    Tween tween = engine::TweenTo<float>(
                      go, [] { return 0.f; },
                      [&, go](const float&) {
                        if (++sets == destroyAt) engine::DestroyImmediate(go);
                      },
                      1.f, 1.f)
                      .EachFrame([&] { ++frames; })
                      .WhenDone([&] { ++done; })
                      .WhenKilled([&] { ++killed; });
    Frames(12);
    EXPECT_EQ(sets, destroyAt);
    EXPECT_EQ(frames, destroyAt - 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(killed, 0);
    EXPECT_FALSE(tween.Alive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, EveryWayATargetGoesStopsItsTweensAndOnlyThose) {
  // Several tweens on one object and on its neighbours, some of them gone
  // before the object; each way the object can go stops exactly the tweens
  // bound to it, and none touches the object afterwards.
  auto* row = engine::GameObject::Create("Row");
  auto* shelf = engine::GameObject::Create("Shelf");
  auto* icon = engine::GameObject::Create("Icon", row);
  auto* other = engine::GameObject::Create("Other");
  float a = 0, b = 0, c = 0;
  const auto on = [](engine::Object* target, float& v) {
    return engine::TweenTo<float>(target, [&v] { return v; }, [&v](const float& x) { v = x; }, 8.f, 1.f)
        .Repeat(-1);
  };
  Tween first = engine::MoveTo(icon->transform(), {4, 0, 0}, 1, engine::Space::Local).Repeat(-1);
  on(icon, a).Tag("early");  // gone before its target, no handle left to it
  Tween third = on(icon, b);
  Tween rebound = on(icon, c);
  rebound.BindTo(other);  // no longer on the icon
  Frames(1);
  EXPECT_EQ(Tweens::KillById("early"), 1);
  Frames(1);

  // A new parent changes nothing; the old one going no longer takes the icon.
  icon->SetParent(shelf);
  engine::DestroyImmediate(row);
  Frames(1);
  EXPECT_TRUE(first.Alive());
  EXPECT_TRUE(third.Alive());

  // A transform replaced by a rectangle one is gone: its move stops, the
  // tweens on the object go on.
  icon->AddComponent<engine::RectTransform>();
  Frames(1);
  EXPECT_FALSE(first.Alive());
  EXPECT_TRUE(third.Alive());

  // The new parent takes the icon along when it goes.
  const float bBefore = b;
  engine::DestroyImmediate(shelf);
  Frames(3);
  EXPECT_FALSE(third.Alive());
  EXPECT_EQ(b, bBefore);
  EXPECT_TRUE(rebound.Alive());
  engine::DestroyImmediate(other);
  Frames(1);
  EXPECT_FALSE(rebound.Alive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // An object destroyed while something still holds its memory: the tweens
  // on it stop all the same, and one bound afterwards never moves.
  auto* held = engine::GameObject::Create("Held");
  float d = 0, e = 0;
  Tween before = on(held, d);
  Frames(1);
  const float dBefore = d;
  const std::shared_ptr<engine::Object> holder = held->shared_from_this();
  engine::DestroyImmediate(held);
  Tween after = on(held, e);
  Frames(2);
  EXPECT_FALSE(before.Alive());
  EXPECT_EQ(d, dBefore);
  EXPECT_FALSE(after.Alive());
  EXPECT_EQ(e, 0);
}

TEST_F(TweenTest, ASequenceSeesTargetsBoundOrPlacedAfterItStarted) {
  // The targets a sequence checks follow the tree as it is: a tween bound
  // after the start, and one placed in a nested sequence that had not started
  // yet, stop the whole sequence once their objects go.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto* lamp = engine::GameObject::Create("Lamp");
    int calls = 0;
    Sequence inner = Sequence::Create();
    inner.Then(Value(1, 0.25f));
    Tween late = Value(2, 0.25f);
    Sequence outer = Sequence::Create();
    outer.Then(late).Then(inner).Wait(1).ThenCall([&] { ++calls; });
    outer.WhenDone([&] { ++calls; });
    Frames(1);  // the outer sequence started
    ASSERT_TRUE(outer.Alive());
    if (round == 0) late.BindTo(lamp);
    else inner.Then(engine::ScaleTo(lamp->transform(), 3, 0.25f));
    Frames(1);
    EXPECT_TRUE(outer.Alive());
    engine::DestroyImmediate(lamp);
    Frames(8);
    EXPECT_FALSE(outer.Alive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, AWorldResetFromInsideTheTweenPassEndsEveryTweenSafely) {
  // The tween layer drops its tweens on a reset; the one whose callback asked
  // for it is still being stepped and must stay readable until its step ends.
  int calls = 0;
  Value(10, 1).EachFrame([&] {
    ++calls;
    engine::World::Reset();
  });
  Tween other = Value(5, 1);
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(other.Alive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // The layer works on after it.
  value = 0;
  Value(8, 0.25f);
  Frames(3);
  EXPECT_FLOAT_EQ(value, 8);
}

// Pausing, resuming, killing and making tweens from inside the pass and
// between frames, over seeded rounds, against a plain model of the rules: one
// list in creation order, visited once a frame up to its length at the start
// of the pass, paused and killed tweens passed over; one reaching its end is
// done and killed after its last frame call; a tween killed with
// completion jumps to its end (one more frame call, then done, then killed);
// one that kills itself ends as its step ends.
class TweenOrderModel {
 public:
  struct Rec {
    int id;
    bool paused = false, killed = false;
    bool selfKill = false, selfComplete = false;
    int steps = 0;
    int total = 0;  // frames to its end; 0: endless
  };
  std::vector<Rec> recs;
  std::vector<std::string> log;

  Rec* Find(int id) { return id >= 0 && id < static_cast<int>(recs.size()) ? &recs[id] : nullptr; }
  void Complete(Rec& r) {
    log.push_back("frame " + std::to_string(r.id));
    log.push_back("done " + std::to_string(r.id));
  }
  void Kill(Rec& r, bool complete) {
    if (r.killed) return;
    if (complete) Complete(r);
    r.killed = true;
    log.push_back("killed " + std::to_string(r.id));
  }
};

// What one operation does: 0 nothing, 1 pause, 2 resume, 3 kill, 4 kill with
// completion, 5 make a tween, 6/7/8 pause/resume/complete a tag group.
struct TweenOp {
  int kind = 0;
  int arg = 0;
};

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

TweenOp OpFor(uint64_t seed, int64_t frame, int who, int count) {
  const uint64_t h = Mix(seed * 1000003u + static_cast<uint64_t>(frame) * 4099u + static_cast<uint64_t>(who + 7));
  const int roll = static_cast<int>(h % 100);
  const int arg = static_cast<int>((h >> 20) % static_cast<uint64_t>(std::max(count, 1)));
  if (roll < 10) return {1, arg};
  if (roll < 22) return {2, arg};
  if (roll < 26) return {3, arg};
  if (roll < 28) return {4, arg};
  if (roll < 34) return {5, 0};
  if (roll < 36) return {6, arg % 3};
  if (roll < 39) return {7, arg % 3};
  if (roll < 40) return {8, arg % 3};
  return {};
}

// Every fourth tween ends after a few frames; the others run forever.
int FramesToEnd(int id) { return id % 4 == 3 ? 3 + id % 5 : 0; }

TEST_F(TweenTest, PauseResumeKillAndNewTweensKeepOneOrderOfSteps) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    engine::World::Reset();
    TweenOrderModel model;
    std::vector<std::string> log;
    std::vector<Tween> handles;
    std::deque<float> values;  // the setters keep pointers into it
    std::vector<int64_t> opFrame;
    int inOp = 0;
    int64_t frame = 0;
    std::function<void(int)> make;
    std::function<void(const TweenOp&, int)> apply;
    apply = [&](const TweenOp& op, int self) {
      ++inOp;
      const int count = static_cast<int>(handles.size());
      switch (op.kind) {
        case 1: handles[op.arg].Pause(); break;
        case 2: handles[op.arg].Resume(); break;
        case 3: handles[op.arg].Kill(); break;
        case 4: handles[op.arg].Kill(true); break;
        case 5: make(count); break;
        case 6: Tweens::PauseById("g" + std::to_string(op.arg)); break;
        case 7: Tweens::ResumeById("g" + std::to_string(op.arg)); break;
        case 8: Tweens::KillById("g" + std::to_string(op.arg), true); break;
        default: break;
      }
      --inOp;
      (void)self;
    };
    make = [&](int id) {
      values.push_back(0);
      opFrame.push_back(-1);
      float* v = &values[id];
      const int frames = FramesToEnd(id);
      Tween t = engine::TweenTo<float>(nullptr, [v] { return *v; }, [v](const float& x) { *v = x; }, 1e6f,
                                       frames > 0 ? static_cast<float>(frames * kFrame) : 1e6f)
                    .Curve(Ease::Linear)
                    .Repeat(frames > 0 ? 1 : -1)
                    .Tag("g" + std::to_string(id % 3));
      t.EachFrame([&, id] {
        log.push_back("frame " + std::to_string(id));
        if (inOp || opFrame[id] == frame) return;  // a completion, not a step
        opFrame[id] = frame;
        apply(OpFor(seed, frame, id, static_cast<int>(handles.size())), id);
      });
      t.WhenDone([&log, id] { log.push_back("done " + std::to_string(id)); });
      t.WhenKilled([&log, id] { log.push_back("killed " + std::to_string(id)); });
      handles.push_back(t);
    };
    // The model's side of one operation, by tween `self` (-1: between frames).
    std::function<void(const TweenOp&, int)> model_apply = [&](const TweenOp& op, int self) {
      const int count = static_cast<int>(model.recs.size());
      (void)count;
      auto kill = [&](TweenOrderModel::Rec& r, bool complete) {
        if (r.killed) return;
        if (r.id == self) {
          r.selfKill = true;
          r.selfComplete = r.selfComplete || complete;
          return;
        }
        model.Kill(r, complete);
      };
      switch (op.kind) {
        case 1: if (!model.recs[op.arg].killed) model.recs[op.arg].paused = true; break;
        case 2: if (!model.recs[op.arg].killed) model.recs[op.arg].paused = false; break;
        case 3: kill(model.recs[op.arg], false); break;
        case 4: kill(model.recs[op.arg], true); break;
        case 5: {
          const int id = static_cast<int>(model.recs.size());
          model.recs.push_back({id});
          model.recs.back().total = FramesToEnd(id);
          break;
        }
        case 6:
        case 7:
        case 8:
          for (auto& r : model.recs)
            if (!r.killed && r.id % 3 == op.arg) {
              if (op.kind == 8) kill(r, true);
              else r.paused = op.kind == 6;
            }
          break;
        default: break;
      }
    };
    for (int i = 0; i < 12; ++i) {
      make(i);
      model.recs.push_back({i});
      model.recs.back().total = FramesToEnd(i);
    }
    for (int f = 0; f < 60; ++f) {
      // Between frames: up to two operations from outside the pass.
      for (int k = 0; k < 2; ++k) {
        const TweenOp op = OpFor(seed + 977, f, -1 - k, static_cast<int>(handles.size()));
        apply(op, -1);
        model_apply(op, -1);
      }
      frame = engine::Time::FrameCount() + 1;
      log.push_back("pass");
      model.log.push_back("pass");
      engine::World::Step(kFrame);
      const size_t n = model.recs.size();
      for (size_t i = 0; i < n; ++i) {
        auto& r = model.recs[i];
        if (r.killed || r.paused) continue;
        ++r.steps;
        model.log.push_back("frame " + std::to_string(r.id));
        model_apply(OpFor(seed, frame, r.id, static_cast<int>(model.recs.size())), r.id);
        auto& me = model.recs[i];  // the list may have grown
        if (me.total > 0 && me.steps >= me.total) {
          if (!me.selfKill || me.selfComplete) model.log.push_back("done " + std::to_string(me.id));
          me.killed = true;
          model.log.push_back("killed " + std::to_string(me.id));
        } else if (me.selfKill) {
          if (me.selfComplete) model.Complete(me);
          me.killed = true;
          model.log.push_back("killed " + std::to_string(me.id));
        }
      }
      ASSERT_EQ(log, model.log) << "frame " << f;
    }
    int alive = 0;
    for (auto& r : model.recs) {
      EXPECT_EQ(handles[r.id].Alive(), !r.killed) << r.id;
      if (r.killed) continue;
      ++alive;
      EXPECT_EQ(handles[r.id].Elapsed(), static_cast<float>(r.steps * kFrame)) << r.id;
      EXPECT_EQ(handles[r.id].Playing(), !r.paused) << r.id;
    }
    EXPECT_EQ(Tweens::ActiveCount(), alive);
    EXPECT_EQ(Tweens::KillAll(), alive);
  }
}

// ---- transform tweens ----

TEST_F(TweenTest, TransformMovesRotatesAndScalesInWorldOrLocalSpace) {
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({100, 0, 0});
  auto* child = engine::GameObject::Create("Child", parent);
  engine::Transform* t = child->transform();
  engine::MoveTo(t, {110, 20, 0}, 1).Curve(Ease::Linear);
  Step(2, 0.5);
  EXPECT_TRUE(engine::Approximately(t->Position(), {110, 20, 0}));
  EXPECT_TRUE(engine::Approximately(t->LocalPosition(), {10, 20, 0}));

  engine::MoveXTo(t, 300, 4, engine::Space::Local).Curve(Ease::Linear);  // the walk of a figure
  Step(1, 1);
  EXPECT_NEAR(t->LocalPosition().x, 82.5, 1e-3);
  EXPECT_NEAR(t->LocalPosition().y, 20, 1e-4);
  Tweens::KillFor(t);

  engine::RotateTo(t, {0, 0, 90}, 1, engine::Space::Local).Curve(Ease::Linear);
  engine::ScaleTo(t, 3, 1).Curve(Ease::Linear);
  Step(1, 0.5);
  EXPECT_NEAR(t->LocalEulerAngles().z, 45, 1e-3);
  EXPECT_TRUE(engine::Approximately(t->LocalScale(), {2, 2, 2}));
  Step(1, 0.5);
  EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-3);

  engine::RotateTo(t, {0, 0, 810}, 1, engine::Space::Local, true).Curve(Ease::Linear);  // spins, not the short way
  Step(1, 0.5);
  EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-2);  // 450 degrees
}

TEST_F(TweenTest, PathsMoveAtAnEvenSpeedThroughTheirPoints) {
  auto* go = engine::GameObject::Create("Flyer");
  engine::Transform* t = go->transform();
  // Two straight legs of 10 and 30 units: a quarter of the time ends the first leg.
  engine::MoveAlongPath(t, {{10, 0, 0}, {10, 30, 0}}, 1, engine::PathShape::Straight).Curve(Ease::Linear);
  Step(1, 0.25);
  EXPECT_TRUE(engine::Approximately(t->Position(), {10, 0, 0}, 1e-3f));
  Step(1, 0.25);
  EXPECT_TRUE(engine::Approximately(t->Position(), {10, 10, 0}, 1e-3f));
  Step(2, 0.25);
  EXPECT_TRUE(engine::Approximately(t->Position(), {10, 30, 0}));

  // A smooth path passes through its inner point.
  t->SetPosition({0, 0, 0});
  std::vector<engine::Vector3> seen;
  engine::MoveAlongPath(t, {{5, 5, 0}, {10, 0, 0}}, 1, engine::PathShape::Smooth)
      .Curve(Ease::Linear)
      .EachFrame([&] { seen.push_back(t->Position()); });
  Step(100, 0.01);
  ASSERT_EQ(seen.size(), 100u);
  float closest = 1e9f;
  for (auto& p : seen) closest = std::min(closest, engine::Vector3::Distance(p, {5, 5, 0}));
  EXPECT_LT(closest, 0.3f);
  EXPECT_TRUE(engine::Approximately(seen.back(), {10, 0, 0}));
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyStarted) {
  auto* go = engine::GameObject::Create("Button");
  engine::Transform* t = go->transform();
  float widest = 0;
  engine::Shake(t, engine::TransformPart::Scale, 2, {0.1f, 0.1f, 0.1f}, 5, 90, true).EachFrame([&] {
    widest = std::max(widest, std::fabs(t->LocalScale().x - 1));
  });
  Step(30, 0.1);
  EXPECT_TRUE(engine::Approximately(t->LocalScale(), {1, 1, 1}));
  EXPECT_GT(widest, 0.f);
  EXPECT_LE(widest, 0.1f + 1e-5f);

  engine::Punch(t, engine::TransformPart::LocalPosition, {0, 10, 0}, 1, 4, 0.5f);
  Step(1, 0.2);  // the first of five pieces: at the kick
  EXPECT_NEAR(t->LocalPosition().y, 10, 1e-3);
  Step(1, 0.2);  // the swing back reaches past the start by half
  EXPECT_NEAR(t->LocalPosition().y, -3.75, 1e-3);
  Step(3, 0.2);
  EXPECT_NEAR(t->LocalPosition().y, 0, 1e-4);
}

}  // namespace
