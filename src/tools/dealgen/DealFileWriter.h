#pragma once
// The generator's files (solution files, then the statistics table), written on a thread of their
// own so that numbering deals never waits for the disk. Files queued while one batch is on its way
// go out together as the next (WriteFilesAtomically): each is still replaced atomically, and the
// folder is synced once per batch rather than once per file.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace freecell::tools {

class DealFileWriter {
 public:
  // Open files per batch stay well below any descriptor limit.
  static constexpr std::size_t kMaxBatch = 64;

  DealFileWriter();
  ~DealFileWriter();  // Finish()
  DealFileWriter(const DealFileWriter&) = delete;
  DealFileWriter& operator=(const DealFileWriter&) = delete;

  // Queues a file; files are written in the order queued. `what` names it in a failure's log
  // line ("Cannot write the <what> <path>: <why>").
  void Add(std::string path, std::string text, std::string what);
  // Waits until every queued file is written; false when one could not be (each is logged).
  // Nothing may be added afterwards.
  bool Finish();
  // Batches written so far.
  int Batches() const;

 private:
  struct File {
    std::string path;
    std::string text;
    std::string what;
  };
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<File> queue_;
  bool finishing_ = false;
  bool ok_ = true;
  int batches_ = 0;
  std::thread thread_;  // last: starts once the members above exist
};

}  // namespace freecell::tools
