/*
 * Runs HTTP requests through one curl multi handle on a worker thread. Send wraps a request in a
 * Transfer and queues it under a mutex; the worker starts it, drives it and posts its completion
 * to the main thread. Apart from wake-ups, curl handles are touched only by the worker while it
 * runs. Shutdown has a fixed order: expire the alive token, stop and join the thread, then free
 * the multi handle.
 */
#include "services/online/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace freecell::services {
namespace {

std::once_flag curlInit;

// Owned by one holder at a time: the incoming queue, the running map, then the posted completion.
// It lives on the heap because curl keeps its raw address while the transfer runs.
struct Transfer {
  HttpRequest request;
  std::function<void(const HttpResponse&)> onDone;
  HttpResponse response;
  curl_slist* headers = nullptr;
  bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the limit: 1,048,000 bytes held plus 1,000
  // more passes 1,048,576 and ends the transfer.
  if (transfer->response.Body.size() + bytes > HttpClient::kMaxAnswerBytes) {
    transfer->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer->response.Body.append(data, bytes);
  return bytes;
}

}  // namespace

// The curl side, on its own thread. A completion handed to the main thread
// checks `alive` first: once the client (and with it this worker) is gone,
// it does nothing.
class HttpClient::Worker {
 public:
  Worker(HttpTimeouts timeouts, PostToMain post) : timeouts_(timeouts), post_(std::move(post)) {
    // curl's global set-up is done once per process, however many clients are made.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
  ~Worker() { curl_multi_cleanup(multi_); }

  void Start() {
    thread_ = std::thread([this] { Run(); });
  }

  // Main thread, once.
  void Stop() {
    // Comes first, so completions already queued on the main thread find the token expired and do
    // not touch this worker.
    aliveToken_.reset();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Without the wake-up, the join could wait out a poll of up to a second.
    curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    // Counted before queuing, so the completion's decrement cannot come first.
    ++inFlight_;
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

  int InFlight() const { return inFlight_; }

 private:
  void Begin(std::unique_ptr<Transfer> transfer) {
    CURL* easy = curl_easy_init();
    Transfer* t = transfer.get();
    curl_easy_setopt(easy, CURLOPT_URL, t->request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status reaches the caller as an ordinary answer.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for time-outs, which is unsuited to a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeouts_.ConnectMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeouts_.TotalMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "freecell");
    if (t->request.Method == "POST" || t->request.Method == "PUT" || t->request.Method == "PATCH") {
      // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise curl
      // would measure the body up to its first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->request.Body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, t->request.Body.c_str());
      // Setting post fields makes the request a POST, so PUT and PATCH replace just the method
      // name.
      if (t->request.Method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t->request.Method.c_str());
      t->headers = curl_slist_append(t->headers, ("Content-Type: " + t->request.ContentType).c_str());
      t->headers = curl_slist_append(t->headers, "Expect:");  // no 100-continue round trip
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    }
    curl_multi_add_handle(multi_, easy);
    running_.emplace(easy, std::move(transfer));
  }

  void Finish(CURL* easy, CURLcode result) {
    auto it = running_.find(easy);
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    running_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    if (result == CURLE_OK) {
      // Any HTTP status counts as answered, 404 included; callers must look at Status themselves.
      transfer->response.Answered = true;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->response.Status);
    } else {
      // Drops a partly received body, so a failed call cannot pass for a short answer.
      transfer->response.Body.clear();
      transfer->response.Error = transfer->tooLarge ? "the answer is larger than 1 MiB" : curl_easy_strerror(result);
    }
    curl_easy_cleanup(easy);
    // The header list is freed after the easy handle that refers to it.
    curl_slist_free_all(transfer->headers);
    transfer->headers = nullptr;
    // Shared so the hand-over stays copyable for any queue.
    std::shared_ptr<Transfer> done(std::move(transfer));
    std::weak_ptr<bool> alive = alive_;
    post_([this, done, alive] {
      if (alive.expired()) return;  // the client is gone: nobody to tell
      // Lowered before the callback, so a callback that reads InFlight() does not count its own
      // call.
      --inFlight_;
      done->onDone(done->response);
    });
  }

  void Run() {
    while (true) {
      std::deque<std::unique_ptr<Transfer>> added;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Taken out in one swap, so senders are not held up by the lock while curl handles are set
        // up.
        added.swap(incoming_);
      }
      for (auto& transfer : added) Begin(std::move(transfer));
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      // Sleeps until there is socket activity, a wake-up or one second has passed. A wake-up sent
      // just before the poll is remembered, so a new request is not left waiting.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Calls still running are released without their completions being posted.
    for (auto& [easy, transfer] : running_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(transfer->headers);
    }
    running_.clear();
  }

  // Reset on the main thread when the client goes; the worker thread only
  // copies the weak half, which is never written after construction.
  std::shared_ptr<bool> aliveToken_ = std::make_shared<bool>(true);
  // Declared after aliveToken_, which must exist before this copy is made.
  const std::weak_ptr<bool> alive_ = aliveToken_;
  HttpTimeouts timeouts_;
  PostToMain post_;
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::atomic<int> inFlight_{0};
  std::deque<std::unique_ptr<Transfer>> incoming_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

HttpClient::HttpClient(HttpTimeouts timeouts, PostToMain postToMain)
    : worker_(std::make_unique<Worker>(timeouts, std::move(postToMain))) {
  worker_->Start();
}

HttpClient::~HttpClient() { worker_->Stop(); }

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->onDone = std::move(onDone);
  worker_->Add(std::move(transfer));
}

int HttpClient::InFlight() const { return worker_->InFlight(); }

}  // namespace freecell::services
