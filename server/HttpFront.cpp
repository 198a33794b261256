#include "HttpFront.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>
#include <cstdio>

#include "BoundedTaskQueue.h"
#include "FormBody.h"
#include "base/Log.h"

namespace freecell::server {
namespace {

using Steady = std::chrono::steady_clock;

// When the request on this worker thread began; set before routing, read by
// the logger, which httplib calls on the same thread once the answer is out.
thread_local std::optional<Steady::time_point> requestStart;

constexpr std::size_t kMaxLoggedPath = 160;
constexpr std::size_t kMaxLoggedMethod = 16;
constexpr std::size_t kKeepAliveRequests = 100;
// Connections waiting to be accepted. httplib listens with 5, so a burst of
// players connecting at once has its SYNs dropped and retried a second later.
constexpr int kListenBacklog = 512;

ApiRequest ToApi(const httplib::Request& request) {
  ApiRequest api;
  api.Method = request.method;
  api.Path = request.path;
  // The query as sent: httplib's own parameters also hold the fields of a
  // form body, which must not pass for query parameters.
  const auto query = request.target.find('?');
  if (query != std::string::npos) api.Params = FormBody::Parse(std::string_view(request.target).substr(query + 1));
  api.Body = request.body;
  api.ContentType = request.get_header_value("Content-Type");
  api.Authorization = request.get_header_value("Authorization");
  api.RemoteAddress = request.remote_addr;
  return api;
}

// The client's text made safe for a log line: printable and short.
std::string Printable(const std::string& text, std::size_t max) {
  std::string shown;
  for (char c : text.substr(0, max)) shown.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
  if (text.size() > max) shown += "...";
  return shown;
}

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.Status;
  if (!reply.Body.empty()) response.set_content(reply.Body, "application/json; charset=utf-8");
}

}  // namespace

HttpFront::HttpFront(Accounts& accounts, DataApi& data, EventApi& events, Store& store, const ServerLimits& limits)
    : accounts_(accounts), data_(data), events_(events), store_(store), http_(std::make_unique<httplib::Server>()) {
  const std::size_t threads = limits.Threads;
  const std::size_t queued = limits.MaxQueuedConnections;
  http_->new_task_queue = [threads, queued] { return new BoundedTaskQueue(threads, queued); };
  // Answers go out in more than one write; Nagle would hold the last one
  // back for the client's delayed acknowledgement (about 40 ms each).
  http_->set_tcp_nodelay(true);
  // SO_REUSEADDR only: httplib's default, SO_REUSEPORT, would let a second
  // server bind the same port and take half its connections.
  http_->set_socket_options([this](int socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening_ = socket;
  });
  http_->set_payload_max_length(limits.MaxBodyBytes);
  http_->set_read_timeout(limits.ReadTimeoutSeconds, 0);
  http_->set_write_timeout(limits.ReadTimeoutSeconds, 0);
  http_->set_keep_alive_timeout(limits.KeepAliveSeconds);
  http_->set_keep_alive_max_count(kKeepAliveRequests);

  http_->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    requestStart = Steady::now();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Dispatch(request, response);
  };
  http_->Get(".*", handler);
  http_->Put(".*", handler);
  http_->Patch(".*", handler);
  http_->Post(".*", handler);
  http_->Delete(".*", handler);
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error(std::string("A request failed: ") + e.what());
    } catch (...) {
      Log::Error("A request failed with an unknown exception");
    }
    Send(Reply::Error(500, ErrorText::Internal), response);
  });
  // Answers httplib makes itself (a body over the limit, a broken request line).
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const char* text = response.status == 413 ? "Payload too large." : "Bad request.";
    Send(Reply::Error(response.status, text), response);
  });
  http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
    double ms = -1;
    if (requestStart) {
      ms = std::chrono::duration<double, std::milli>(Steady::now() - *requestStart).count();
      requestStart.reset();
    }
    Log::Info(LogLine(request.remote_addr, request.method, request.path, response.status, ms));
  });
}

HttpFront::~HttpFront() { Stop(); }

int HttpFront::Bind(const std::string& host, int port) {
  const int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) {
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) +
                             " (in use, or not an address of this machine)");
  }
  // Listening again on a listening socket only changes its backlog.
  if (listening_ >= 0) ::listen(listening_, kListenBacklog);
  return bound;
}

bool HttpFront::Serve() { return http_->listen_after_bind(); }

bool HttpFront::IsServing() const { return http_->is_running(); }

void HttpFront::Stop() { http_->stop(); }

void HttpFront::Dispatch(const httplib::Request& request, httplib::Response& response) {
  const ApiRequest api = ToApi(request);
  if (api.Path == "/health" && api.Method == "GET") {
    Send(store_.Reachable() ? Reply::Of(200, Json{{"status", "ok"}}) : Reply::Of(503, Json{{"status", "storage down"}}),
         response);
  } else if (api.Path == "/v1/accounts:signUp" && api.Method == "POST") {
    Send(accounts_.SignUp(api), response);
  } else if (api.Path == "/v1/token" && api.Method == "POST") {
    Send(accounts_.Refresh(api), response);
  } else if (api.Path == "/v1/events" && api.Method == "POST") {
    Send(events_.Post(api), response);
  } else if (api.Path.ends_with(".json")) {
    Send(data_.Handle(api), response);
  } else {
    Send(Reply::Error(404, "Not found."), response);
  }
}

std::string HttpFront::LogLine(const std::string& address, const std::string& method, const std::string& path,
                               int status, double milliseconds) {
  char duration[32] = "-";
  if (milliseconds >= 0) std::snprintf(duration, sizeof duration, "%.1fms", milliseconds);
  return address + " " + Printable(method, kMaxLoggedMethod) + " " + Printable(path, kMaxLoggedPath) + " " +
         std::to_string(status) + " " + duration;
}

}  // namespace freecell::server
