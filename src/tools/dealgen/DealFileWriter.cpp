/*
 * Moves file output off the caller's thread. Add puts a file on a queue under the mutex and wakes
 * Loop, which takes a limited batch at a time and writes it with the lock released. Finish lets
 * the queue drain, joins the thread and returns false if a write failed or a file was added too
 * late.
 */
#include "tools/dealgen/DealFileWriter.h"

#include <algorithm>
#include <vector>

#include "base/AtomicFile.h"
#include "base/Log.h"

namespace freecell::tools {

DealFileWriter::DealFileWriter() : thread_([this] { Loop(); }) {}

DealFileWriter::~DealFileWriter() { Finish(); }

void DealFileWriter::Add(std::string path, std::string text, std::string what) {
  {
    std::lock_guard lock(mutex_);
    if (finishing_) {
      Log::Error("The " + what + " " + path + " was queued after the writer finished; it is not written");
      ok_ = false;
      return;
    }
    queue_.push_back({std::move(path), std::move(text), std::move(what)});
  }
  wake_.notify_one();
}

// Loop returns only once the queue is empty, so the join waits for files still queued. The
// joinable check lets the destructor call this again after an explicit Finish.
bool DealFileWriter::Finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  return ok_;
}

int DealFileWriter::Batches() const {
  std::lock_guard lock(mutex_);
  return batches_;
}

void DealFileWriter::Loop() {
  std::unique_lock lock(mutex_);
  std::vector<File> batch;
  std::vector<FileToWrite> files;
  while (true) {
    wake_.wait(lock, [&] { return !queue_.empty() || finishing_; });
    if (queue_.empty()) return;
    batch.clear();
    // 130 files already waiting go out as 64, 64 and 2.
    while (!queue_.empty() && batch.size() < kMaxBatch) {
      batch.push_back(std::move(queue_.front()));
      queue_.pop_front();
    }
    // Released so that Add can queue more files while the disk is busy.
    lock.unlock();
    files.clear();
    for (const File& file : batch) files.push_back({file.path, file.text});
    const std::vector<FileWriteFailure> failures = WriteFilesAtomically(files);
    for (const FileWriteFailure& failure : failures) {
      const auto it = std::find_if(batch.begin(), batch.end(), [&](const File& f) { return f.path == failure.path; });
      const std::string what = it != batch.end() ? it->what : "file";
      Log::Error("Cannot write the " + what + " " + failure.path.string() + ": " + failure.error);
    }
    lock.lock();
    if (!failures.empty()) ok_ = false;
    ++batches_;
  }
}

}  // namespace freecell::tools
