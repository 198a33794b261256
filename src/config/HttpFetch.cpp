/*
 * Performs one blocking transfer with libcurl and gathers the body in memory. HttpGet sets up a
 * handle, libcurl passes each received chunk to Append, and the outcome is then turned into a
 * FetchResult. A failed transfer leaves Body empty, even if part of the answer had arrived.
 */
#include "config/HttpFetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace freecell {
namespace {

// A table is a few megabytes at most; anything far larger is not a table.
constexpr std::size_t kMaxBodyBytes = 64u * 1024u * 1024u;
constexpr long kConnectTimeoutSeconds = 15;
constexpr long kTransferTimeoutSeconds = 120;
constexpr long kMaxRedirects = 5;

struct Received {
  std::string body;
  bool tooLarge = false;
};

// libcurl treats a return value other than the number of bytes offered as a write error and stops.
// The size is tested before appending, so body never exceeds the limit.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::size_t bytes = size * count;
  if (received->body.size() + bytes > kMaxBodyBytes) {
    received->tooLarge = true;
    return 0;  // aborts the transfer
  }
  received->body.append(data, bytes);
  return bytes;
}

// The call_once guard lets several threads make their first HttpGet together with a single global
// initialisation.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

FetchResult HttpGet(const std::string& address) {
  InitCurlOnce();
  FetchResult result;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.Error = "cannot start a transfer";
    return result;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, address.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // Makes HTTP status codes of 400 and above fail the transfer instead of delivering the error
  // page as the body.
  curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Append);
  Received received;
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &received);

  const CURLcode code = curl_easy_perform(h);
  // Tested before the code, because an oversized answer also ends in a libcurl write error, whose
  // text would hide the real cause.
  if (received.tooLarge) {
    result.Error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // libcurl does not fill the buffer for every error; the generic text for the code stands in
    // when it is empty.
    result.Error = errorText[0] != '\0' ? std::string(errorText) : curl_easy_strerror(code);
  } else {
    result.Ok = true;
    result.Body = std::move(received.body);
  }
  return result;
}

}  // namespace freecell
