#include "services/analytics/ServerEventSink.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "services/online/UrlText.h"

namespace freecell::services {
namespace {

using Json = nlohmann::ordered_json;

std::string BatchBody(const std::vector<AnalyticsEvent>& events) {
  Json list = Json::array();
  for (const AnalyticsEvent& event : events) list.push_back(Json::parse(event.ToJsonLine()));
  return Json{{"events", std::move(list)}}.dump();
}

bool SaysExpired(const HttpResponse& response) {
  return response.Status == 401 && response.Body.find("Auth token is expired") != std::string::npos;
}

}  // namespace

ServerEventSink::ServerEventSink(EventQueue& queue, HttpClient& http, SchedulerPort& scheduler, Setup setup)
    : queue_(queue), http_(http), scheduler_(scheduler), setup_(std::move(setup)) {}

void ServerEventSink::Flush() {
  if (sending_ || retryPending_ || queue_.Empty()) return;
  sending_ = true;
  setup_.FreshToken(InEpoch([this](const std::string& token) {
    if (token.empty()) {
      Failed("no account to send them with");
      return;
    }
    Send(token, false);
  }));
}

void ServerEventSink::Stop() {
  ++epoch_;
  sending_ = false;
  retryPending_ = false;
  retrySeconds_ = kFirstRetrySeconds;
  failures_ = 0;
}

void ServerEventSink::Send(const std::string& token, bool refreshed) {
  const std::vector<AnalyticsEvent> batch = queue_.Front(kBatchSize);
  if (batch.empty()) {
    sending_ = false;
    return;
  }
  HttpRequest request{"POST", setup_.EventsUrl + "?auth=" + UrlEncode(token), BatchBody(batch),
                      "application/json"};
  http_.Send(std::move(request), InEpoch([this, count = batch.size(), refreshed](const HttpResponse& response) {
    if (response.Answered && response.Status / 100 == 2) {
      queue_.PopFront(count);
      sending_ = false;
      failures_ = 0;
      retrySeconds_ = kFirstRetrySeconds;
      Flush();
      return;
    }
    if (SaysExpired(response) && !refreshed && setup_.RefreshToken) {
      setup_.RefreshToken(InEpoch([this](const std::string& fresh) {
        if (fresh.empty()) {
          Failed("the token could not be refreshed");
          return;
        }
        Send(fresh, true);
      }));
      return;
    }
    if (response.Answered && response.Status == 400) {
      Log::Error("Analytics: the server refused a batch of " + std::to_string(count) +
                 " events as malformed; they are dropped: " + response.Body.substr(0, 200));
      queue_.PopFront(count);
      sending_ = false;
      Flush();
      return;
    }
    Failed(response.Answered ? "status " + std::to_string(response.Status) : response.Error);
  }));
}

void ServerEventSink::Failed(const std::string& why) {
  sending_ = false;
  retryPending_ = true;
  ++failures_;
  const float wait = retrySeconds_;
  Log::Warning("Analytics: " + std::to_string(queue_.Size()) + " events not sent (" + why + "); next try in " +
               std::to_string(static_cast<int>(wait)) + " s");
  retrySeconds_ = std::min(retrySeconds_ * 2, kLongestRetrySeconds);
  scheduler_.After(wait, InEpoch([this] {
    retryPending_ = false;
    Flush();
  }));
}

}  // namespace freecell::services
