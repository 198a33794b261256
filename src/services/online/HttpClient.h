#pragma once
// HTTP calls on a worker thread (libcurl's multi interface: many calls at
// once, none waiting for another). Every call ends: a connect time-out and a
// total time-out bound it, and an answer over 1 MiB is cut off as a failure.
// The completion is handed to `postToMain`, so it runs on the main thread;
// it never runs inside Send, and never after the client is gone.
//
//   HttpClient http(settingsTimeouts, [](auto fn) { delayCall.Post(fn); });
//   http.Send({"GET", url}, [](const HttpResponse& r) { ... main thread ... });

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace freecell::services {

struct HttpRequest {
  std::string Method;  // GET, POST, PUT, PATCH
  std::string Url;
  std::string Body;
  std::string ContentType;  // with a body
};

struct HttpResponse {
  bool Answered = false;  // a complete HTTP answer arrived (any status)
  long Status = 0;
  std::string Body;
  std::string Error;  // why there was no answer, for the log
};

struct HttpTimeouts {
  long ConnectMs = 10000;
  long TotalMs = 20000;
};

using PostToMain = std::function<void(std::function<void()>)>;

class HttpClient {
 public:
  static constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;

  HttpClient(HttpTimeouts timeouts, PostToMain postToMain);
  // Stops the worker; calls under way are dropped and their completions never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Any thread may send; the completion runs on the main thread.
  void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
  // Calls sent whose completion has not run yet.
  int InFlight() const;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace freecell::services
