#include "world/download/DownloadJobs.h"

#include <algorithm>

#include "assets/DownloadInfo.h"
#include "assets/DownloadManager.h"

namespace Corvane {

using CorvaneKit::Asset::DownloadManager;
using CorvaneKit::Asset::DownloadResult;

JobsFate DownloadJobs::Poll() {
  bool running = false;
  for (const Job& job : jobs_) {
    const JobsFate fate = FateOf(job);
    if (fate == JobsFate::Failed) return JobsFate::Failed;
    running = running || fate == JobsFate::Running;
  }
  // An empty set has nothing running or failed, so it counts as Succeeded.
  return running ? JobsFate::Running : JobsFate::Succeeded;
}

JobsFate DownloadJobs::FateOf(const Job& job) { return FateOf(job, 0); }

JobsFate DownloadJobs::FateOf(const Job& job, int depth) {
  if (!job) return JobsFate::Failed;
  if (job->isFinished) return job->result == DownloadResult::Success ? JobsFate::Succeeded : JobsFate::Failed;
  // An unfinished job has no manager left to finish it.
  if (!DownloadManager::HasInstance()) return JobsFate::Failed;
  DownloadManager* manager = DownloadManager::Instance();
  const auto& pending = manager->pendingDownloads;
  if (std::find(pending.begin(), pending.end(), job) != pending.end()) return JobsFate::Running;
  auto running = manager->m_DownloadingTasks.find(job->fileName);
  if (running != manager->m_DownloadingTasks.end()) {
    if (running->second.DownloadInfo == job) return JobsFate::Running;
    // Dropped as a duplicate: the running job fetches the file for it.
    if (running->second.DownloadInfo && depth == 0) standIn_[job.get()] = running->second.DownloadInfo;
  }
  if (auto it = standIn_.find(job.get()); it != standIn_.end() && depth == 0) return FateOf(it->second, 1);
  return JobsFate::Failed;
}

}  // namespace Corvane
