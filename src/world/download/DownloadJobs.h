#pragma once
// Watches a set of bundle download jobs for their end. A job ends when it is
// finished, but the download manager can also drop one without finishing it
// or calling it back: the whole queue when the world scene aborts its
// downloads, or a second job for a file already being fetched. A dropped job
// counts as failed, unless another job is fetching its file; then that one
// speaks for it.
#include <map>
#include <memory>
#include <vector>

namespace CorvaneKit::Asset {
class DownloadInfo;
}

namespace Corvane {

enum class JobsFate { Running, Succeeded, Failed };

class DownloadJobs {
 public:
  using Job = std::shared_ptr<CorvaneKit::Asset::DownloadInfo>;

  DownloadJobs() = default;
  explicit DownloadJobs(std::vector<Job> jobs) : jobs_(std::move(jobs)) {}
  void Add(Job job) { jobs_.push_back(std::move(job)); }
  const std::vector<Job>& Jobs() const { return jobs_; }

  // Failed as soon as one job failed or was dropped; Succeeded once every job
  // (or the job standing in for it) finished with success; else Running.
  JobsFate Poll();
  // The fate of one job in the same sense.
  JobsFate FateOf(const Job& job);

 private:
  JobsFate FateOf(const Job& job, int depth);
  std::vector<Job> jobs_;
  std::map<const CorvaneKit::Asset::DownloadInfo*, Job> standIn_;
};

}  // namespace Corvane
