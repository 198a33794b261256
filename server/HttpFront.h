#pragma once
// The HTTP side: routes, size and time limits, error bodies and the one log
// line per request. What a request means is decided by Accounts and DataApi.
//   GET  /health                       storage answers: 200 {"status":"ok"}
//   POST /v1/accounts:signUp?key=K     anonymous sign-up
//   POST /v1/token?key=K               refresh
//   POST /v1/events?auth=T             a batch of analytics events
//   GET|PUT|PATCH|DELETE|POST /….json  the database

#include <memory>
#include <string>

#include "Accounts.h"
#include "DataApi.h"
#include "EventApi.h"
#include "ServerSettings.h"
#include "Store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace freecell::server {

class HttpFront {
 public:
  HttpFront(Accounts& accounts, DataApi& data, EventApi& events, Store& store, const ServerLimits& limits);
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // Binds and starts listening (connections queue from here on); the port
  // bound, which `port` 0 leaves to the system. Throws std::runtime_error.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); returns false when the socket failed.
  bool Serve();
  bool IsServing() const;
  // Any thread; Serve() returns once the requests under way are done.
  void Stop();

  // The log line of one request; never the query (it carries the token) or a body.
  static std::string LogLine(const std::string& address, const std::string& method, const std::string& path,
                             int status, double milliseconds);

 private:
  void Dispatch(const httplib::Request& request, httplib::Response& response);

  Accounts& accounts_;
  DataApi& data_;
  EventApi& events_;
  Store& store_;
  std::unique_ptr<httplib::Server> http_;
  int listening_ = -1;  // the listening socket, once bound
};

}  // namespace freecell::server
