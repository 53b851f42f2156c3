// The stack of download progress widgets: placement, one widget per tag, the
// progress shown, and the widget's end.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/DownloadInfo.h"
#include "assets/DownloadUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "world/ProgressFixture.h"
#include "world/download/MapDownloadItem.h"
#include "world/download/MapDownloadMgr.h"

namespace {

using namespace Corvane;
using CorvaneKit::Asset::DownloadInfo;
using Jobs = MapDownloadMgr::Jobs;

// Tests of the manager that keeps one progress widget per tag in DownloadTask. AddTask places a
// widget and ties it to a list of jobs; in each frame the widget shows the mean progress of its
// jobs and reports it to the progress action, and it goes once all jobs are finished or RemoveTask
// is called. No real download runs: the tests keep the shared job objects and change their fields
// between Steps. TearDown empties the assets layer's widget hooks, which would otherwise stay set
// for later tests.
class MapDownloadMgrTest : public worldtest::ProgressFixture {
 protected:
  void TearDown() override {
    CorvaneKit::Asset::DownloadProgressWidgets::Instance() = {};
    ProgressFixture::TearDown();
  }
  static std::shared_ptr<DownloadInfo> Job(const std::string& name, float progress = 0, bool finished = false) {
    auto job = std::make_shared<DownloadInfo>(name, "md5", nullptr);
    job->currProgress = progress;
    job->isFinished = finished;
    return job;
  }
  static MapDownloadItem* Item(const std::string& tag) {
    // Looks the tag up with find because indexing the map would insert an empty entry, which the
    // size and contains checks would then see.
    auto& tasks = MapDownloadMgr::Instance()->DownloadTask;
    auto it = tasks.find(tag);
    return it == tasks.end() ? nullptr : it->second.Get();
  }
};

TEST_F(MapDownloadMgrTest, WidgetsStackALittleLeftAndBelowTheOneBeforeAndATagIsShownOnce) {
  // A landscape screen: no wide-screen shift.
  engine::Screen::SetResolution(2000, 1000);
  MapDownloadMgr* mgr = MapDownloadMgr::Instance();
  const std::vector<std::string> tags{"2", "3", "gallery"};
  for (const auto& tag : tags) mgr->AddTask(tag, {Job(tag + ".ab")}, nullptr);
  const auto firstJobs = mgr->TasksOf("2");
  mgr->AddTask("2", {Job("other.ab"), Job("more.ab")}, nullptr);  // ignored

  ASSERT_EQ(mgr->DownloadTask.size(), 3u);
  EXPECT_EQ(mgr->TasksOf("2"), firstJobs);
  // Each widget sits 5 units left of and 10 below the one before, so the third, n = 2, is at (-10,
  // -20).
  const float expected[3][2] = {{0, 0}, {-5, -10}, {-10, -20}};
  for (int n = 0; n < 3; ++n) {
    MapDownloadItem* item = Item(tags[n]);
    ASSERT_NE(item, nullptr);
    engine::Transform* t = item->transform();
    EXPECT_EQ(t->Parent(), mgr->ContentTr.Get());
    EXPECT_FLOAT_EQ(t->LocalPosition().x, expected[n][0]) << tags[n];
    EXPECT_FLOAT_EQ(t->LocalPosition().y, expected[n][1]) << tags[n];
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0.01f);
    ASSERT_TRUE(item->ProgressSlider && item->ProgressText) << "the widget's layout";
    EXPECT_EQ(item->ProgressText->text(), "0/100");
  }
}

TEST_F(MapDownloadMgrTest, OnAWideScreenTheWidgetSitsFiftyUnitsLower) {
  // The screen that gets the shift is the one taller than it is wide: the first widget sits at y =
  // -50 here and at 0 on 2000 by 1000.
  engine::Screen::SetResolution(1080, 1920);
  MapDownloadMgr::Instance()->AddTask("2", {Job("a.ab")}, nullptr);
  ASSERT_NE(Item("2"), nullptr);
  EXPECT_FLOAT_EQ(Item("2")->transform()->LocalPosition().y, -50);
}

TEST_F(MapDownloadMgrTest, TheWidgetShowsTheMeanOfItsJobsAndGoesWhenAllHaveFinished) {
  std::vector<float> heard;
  auto a = Job("a.ab", 0.5f), b = Job("b.ab", 0.25f);
  // A finished job counts by its own progress, not as whole.
  auto failed = Job("c.ab", 0.1f, true);
  MapDownloadMgr::Instance()->AddTask("2", {a, b, failed}, [&](float p) { heard.push_back(p); });
  MapDownloadItem* item = Item("2");
  ASSERT_NE(item, nullptr);
  engine::GameObject* widget = item->gameObject();
  Step();
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back(), (0.5f + 0.25f + 0.1f) / 3, 1e-6);
  // The mean is 0.85 / 3 = 0.2833, shown as 28.
  EXPECT_EQ(item->ProgressText->text(), "28/100");
  EXPECT_NEAR(item->ProgressSlider->Value(), (0.5f + 0.25f + 0.1f) / 3, 1e-6);

  a->currProgress = 1;
  a->isFinished = true;
  // Chosen to tell cutting from rounding: (1 + 0.999 + 0.1) / 3 = 0.6997, which is shown as 69
  // where rounding would give 70.
  b->currProgress = 0.999f;
  Step();
  EXPECT_EQ(item->ProgressText->text(), "69/100");  // the whole part
  // The mean is still below 1 at this point, so it is the finished flags and not full progress
  // that end the widget. A failed job therefore cannot keep it on screen.
  b->isFinished = true;
  // The reference turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> gone = widget;
  Step(2);
  EXPECT_FALSE(MapDownloadMgr::Instance()->DownloadTask.contains("2"));
  EXPECT_FALSE(gone) << "destroyed";
}

TEST_F(MapDownloadMgrTest, AThrowingProgressActionIsLoggedAndTheWidgetCarriesOn) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  int calls = 0;
  auto job = Job("a.ab", 0.5f);
  MapDownloadMgr::Instance()->AddTask("2", {job}, [&](float) {
    ++calls;
    throw std::runtime_error("listener gone wrong");
  });
  Step(3);
  // Reset before the checks, because a failing assertion leaves the test at once and would keep
  // the capturing handler installed.
  engine::Debug::SetHandler(nullptr);
  // One call per frame: the action is called again after it has thrown, not dropped.
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(log->Contains("listener gone wrong"));
  ASSERT_NE(Item("2"), nullptr);
  EXPECT_EQ(Item("2")->ProgressText->text(), "50/100");
}

TEST_F(MapDownloadMgrTest, TheAssetsLayersOnDemandDownloadsShowTheirProgressInAWidget) {
  using CorvaneKit::Asset::DownloadProgressWidgets;
  MapDownloadMgr::InstallOnDemandWidgets();
  DownloadProgressWidgets& widgets = DownloadProgressWidgets::Instance();
  // The assets layer reaches the widgets through these two hooks, so both must be set before they
  // are called below.
  ASSERT_TRUE(widgets.AddTask && widgets.RemoveTask);
  std::vector<float> heard;
  auto job = Job("gallery/cards.ab", 0.5f);
  widgets.AddTask("gallery", {job}, [&](float p) { heard.push_back(p); });
  MapDownloadItem* item = Item("gallery");
  ASSERT_NE(item, nullptr);
  // Compares the job pointers: the widget has to watch the same object that the download updates,
  // or its progress would stand still.
  EXPECT_EQ(MapDownloadMgr::Instance()->TasksOf("gallery"), Jobs{job});
  Step();
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back(), 0.5f, 1e-6);
  EXPECT_EQ(item->ProgressText->text(), "50/100");

  engine::Ref<engine::GameObject> widget = item->gameObject();
  // The job is not finished, so only this call can be what ends the widget.
  widgets.RemoveTask("gallery");
  Step();
  EXPECT_FALSE(widget);
  EXPECT_FALSE(MapDownloadMgr::Instance()->DownloadTask.contains("gallery"));
}

TEST_F(MapDownloadMgrTest, RemovingATagDestroysItsWidgetAndAnUnknownTagChangesNothing) {
  MapDownloadMgr* mgr = MapDownloadMgr::Instance();
  mgr->AddTask("2", {Job("a.ab")}, nullptr);
  mgr->AddTask("3", {Job("b.ab")}, nullptr);
  engine::Ref<engine::GameObject> widget = Item("2")->gameObject();
  mgr->RemoveTask("9");
  mgr->RemoveTask("2");
  // The widget leaves its parent at once but is destroyed only in the following frame, so it can
  // still be read here.
  EXPECT_EQ(widget->transform()->Parent(), nullptr);
  Step();
  EXPECT_FALSE(widget);
  EXPECT_EQ(mgr->DownloadTask.size(), 1u);
  // The tag can be shown anew, at the next free place.
  engine::Screen::SetResolution(2000, 1000);
  mgr->AddTask("2", {Job("c.ab")}, nullptr);
  EXPECT_FLOAT_EQ(Item("2")->transform()->LocalPosition().x, -5);
}

TEST_F(MapDownloadMgrTest, WidgetsThatWentWithTheirParentLeaveNoEntryBehind) {
  MapDownloadMgr* mgr = MapDownloadMgr::Instance();
  mgr->AddTask("2", {Job("a.ab")}, nullptr);
  // The map window that held them closes with the world scene.
  engine::DestroyImmediate(mgr->ContentTr->gameObject());
  Step();
  mgr->AddTask("2", {Job("b.ab")}, nullptr);
  ASSERT_NE(Item("2"), nullptr);
  // A leftover entry would make the second AddTask count as a repeat and be ignored, and the jobs
  // would still be those of "a.ab".
  EXPECT_EQ(mgr->TasksOf("2").front()->fileName, "b.ab");
  // The old container is gone, so the manager must also have obtained a new one for this widget.
  EXPECT_EQ(Item("2")->transform()->Parent(), mgr->ContentTr.Get());
}

}  // namespace
