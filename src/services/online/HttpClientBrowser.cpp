// The browser's HttpClient: the page's fetch (through Emscripten's fetch
// API), which runs its callbacks on the main thread between frames. The same
// promises as the libcurl client: every call ends within the total time-out,
// an answer over 1 MiB is a failure, the completion is handed to
// `postToMain` and never runs after the client is gone.
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

#include "services/online/HttpClient.h"

namespace freecell::services {
namespace {

struct Call {
  std::function<void(const HttpResponse&)> onDone;
  std::string method, url, body, contentType;
  std::vector<const char*> headers;  // name, value, ..., null
  std::weak_ptr<bool> alive;
  PostToMain post;
  std::shared_ptr<int> inFlight;
};

void Finish(emscripten_fetch_t* fetch, bool transferred) {
  std::unique_ptr<Call> call(static_cast<Call*>(fetch->userData));
  HttpResponse response;
  // Status 0: no answer at all (refused, timed out, blocked by the page's rules).
  if (transferred || fetch->status != 0) {
    if (fetch->numBytes > static_cast<unsigned long long>(HttpClient::kMaxAnswerBytes)) {
      response.Error = "the answer is larger than 1 MiB";
    } else {
      response.Answered = true;
      response.Status = fetch->status;
      response.Body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
  } else {
    response.Error = std::string("no answer from ") + call->url + " (" + fetch->statusText + ")";
  }
  emscripten_fetch_close(fetch);
  std::shared_ptr<Call> done(std::move(call));
  done->post([done, response] {
    if (done->alive.expired()) return;  // the client is gone: nobody to tell
    --*done->inFlight;
    done->onDone(response);
  });
}

void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finish(fetch, false); }

}  // namespace

class HttpClient::Worker {
 public:
  Worker(HttpTimeouts timeouts, PostToMain post) : timeouts_(timeouts), post_(std::move(post)) {}

  HttpTimeouts timeouts_;
  PostToMain post_;
  std::shared_ptr<bool> aliveToken_ = std::make_shared<bool>(true);
  std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);
};

HttpClient::HttpClient(HttpTimeouts timeouts, PostToMain postToMain)
    : worker_(std::make_unique<Worker>(timeouts, std::move(postToMain))) {}

// Calls under way finish on their own; their completions see the client gone.
HttpClient::~HttpClient() { worker_->aliveToken_.reset(); }

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  auto call = std::make_unique<Call>();
  call->onDone = std::move(onDone);
  call->method = std::move(request.Method);
  call->url = std::move(request.Url);
  call->body = std::move(request.Body);
  call->contentType = std::move(request.ContentType);
  call->alive = worker_->aliveToken_;
  call->post = worker_->post_;
  call->inFlight = worker_->inFlight_;
  const bool withBody = call->method == "POST" || call->method == "PUT" || call->method == "PATCH";
  if (withBody) {
    call->headers = {"Content-Type", call->contentType.c_str()};
  }
  call->headers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strncpy(attr.requestMethod, call->method.c_str(), sizeof attr.requestMethod - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(worker_->timeouts_.TotalMs);
  attr.requestHeaders = call->headers.data();
  if (withBody) {
    attr.requestData = call->body.data();
    attr.requestDataSize = call->body.size();
  }
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.userData = call.get();
  ++*worker_->inFlight_;
  Call* started = call.release();  // Finish takes it back
  emscripten_fetch(&attr, started->url.c_str());
}

int HttpClient::InFlight() const { return *worker_->inFlight_; }

}  // namespace freecell::services
