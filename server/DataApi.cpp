/*
 * Turns a signed-in request into a read or an all-or-nothing write of the store. Handle() checks
 * the token, the path and the query parameters in that order, then passes the token's uid to
 * Read() or Write(), which settle ownership. Read() hands the score list to ReadScores(), which
 * needs no uid. Write() turns the body into a plan and applies its edits inside one transaction.
 */
#include "DataApi.h"

#include <charconv>
#include <set>

#include "WritePlan.h"

namespace freecell::server {
namespace {

const std::set<std::string>& KnownParams() {
  static const std::set<std::string> names = {"auth", "print", "orderBy", "limitToLast", "limitToFirst"};
  return names;
}

std::string TokenOf(const ApiRequest& request) {
  // The parameter wins whenever it is present: an empty "auth" yields an empty token and a
  // refusal, even beside a good Bearer header.
  if (const std::string* auth = request.Param("auth")) return *auth;
  constexpr std::string_view kBearer = "Bearer ";
  if (request.Authorization.starts_with(kBearer)) return request.Authorization.substr(kBearer.size());
  return {};
}

std::optional<std::int64_t> PositiveInt(const std::string& text, std::int64_t max) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "10x" parses as 10 but is refused
  // because `end` falls short of the text's end. Leading spaces and a plus sign are refused too.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > max) return std::nullopt;
  return value;
}

// Handle() has already refused other values of "print", so anything that reaches the last line has
// no such parameter.
Reply Answer(const ApiRequest& request, const Json& value) {
  const std::string* print = request.Param("print");
  if (print && *print == "silent") return Reply::NoContent();
  if (print && *print == "pretty") return {200, value.dump(2)};
  return Reply::Of(200, value);
}

Reply Denied() { return Reply::Error(401, ErrorText::PermissionDenied); }

}  // namespace

DataApi::DataApi(Store& store, const IdTokens& tokens, RateLimiter& limiter, const ServerLimits& limits)
    : store_(store), tokens_(tokens), limiter_(limiter), limits_(limits) {}

Reply DataApi::Handle(const ApiRequest& request) {
  const std::string token = TokenOf(request);
  if (token.empty()) return Denied();
  const IdTokens::Check check = tokens_.Verify(token);
  // Expiry gets its own error text, so a client can tell a token to refresh from one that is no
  // good.
  if (check.status == IdTokens::Status::Expired) return Reply::Error(401, ErrorText::TokenExpired);
  if (check.status != IdTokens::Status::Valid) return Denied();

  const auto path = DataPath::FromRequest(request.Path);
  if (!path) return Reply::Error(400, ErrorText::InvalidPath);
  // Unknown parameters are refused rather than ignored, so a misspelt limit cannot pass as a plain
  // read.
  for (const auto& [name, value] : request.Params) {
    if (!KnownParams().contains(name)) return Reply::Error(400, "Unsupported query parameter");
  }
  if (const std::string* print = request.Param("print"); print && *print != "silent" && *print != "pretty") {
    return Reply::Error(400, "print must be \"silent\" or \"pretty\"");
  }
  if (request.Method == "GET") return Read(*path, request, check.uid);
  if (request.Method == "PUT" || request.Method == "PATCH") return Write(*path, request, check.uid);
  // Other methods, such as DELETE and POST, end here once token, path and parameters have passed.
  return Denied();
}

Reply DataApi::Read(const DataPath& path, const ApiRequest& request, const std::string& uid) {
  const auto& segments = path.Segments;
  // Must come before the query check below, which refuses the very parameters the score list
  // needs.
  if (segments.size() == 1 && segments[0] == "bs") return ReadScores(request);
  if (request.Param("orderBy") || request.Param("limitToLast") || request.Param("limitToFirst")) {
    return Reply::Error(400, "Queries are only supported on the score list");
  }
  if (segments.size() != 2) return Denied();
  const auto kind = RecordRules::KindOf(segments[0]);
  if (!kind) return Denied();
  if (*kind == RecordKind::Profile) {
    const auto owner = store_.OwnerOf(segments[1]);
    // An id nobody owns yet is not refused; the read goes on and answers null when no record is
    // stored.
    if (owner && *owner != uid) return Denied();
  }
  return Answer(request, store_.Read(*kind, segments[1]).value_or(Json()));
}

Reply DataApi::ReadScores(const ApiRequest& request) {
  const std::string* orderBy = request.Param("orderBy");
  const std::string* last = request.Param("limitToLast");
  const std::string* first = request.Param("limitToFirst");
  // The value is itself JSON text, so the double quotes are part of it: a bare sc is refused.
  if (!orderBy || *orderBy != "\"sc\"") {
    return Reply::Error(400, "The score list is read with orderBy=\"sc\" and a limit");
  }
  // True when both limits are given and when neither is, so exactly one remains and the choice
  // below never dereferences null.
  if ((last == nullptr) == (first == nullptr)) {
    return Reply::Error(400, "Give one of limitToLast and limitToFirst");
  }
  const auto limit = PositiveInt(last ? *last : *first, kMaxScoreLimit);
  if (!limit) return Reply::Error(400, "The limit must be an integer from 1 to 100");
  Json list = Json::object();
  for (const ScoreRow& row : store_.Scores(last != nullptr, *limit)) {
    list[row.Id] = Json{{"sc", row.Sc}, {"uid", row.Name}};
  }
  return Answer(request, list);
}

Reply DataApi::Write(const DataPath& path, const ApiRequest& request, const std::string& uid) {
  const BoundedJson body = BoundedJson::Parse(request.Body);
  if (body.problem == BoundedJson::Problem::Malformed) return Reply::Error(400, ErrorText::InvalidJson);
  if (body.problem == BoundedJson::Problem::TooDeep) return Reply::Error(400, ErrorText::TooDeep);
  const WritePlan plan = WritePlan::For(request.Method == "PATCH", path, body.value);
  if (plan.RefusalStatus != 0) return Reply::Error(plan.RefusalStatus, plan.Refusal);
  // Counted per account and only after the body and plan have passed, so a malformed request does
  // not use up the minute's allowance.
  if (!limiter_.Allow("write:" + uid, limits_.WritesPerMinute)) return Reply::Error(429, ErrorText::TooManyWrites);

  auto transaction = store_.BeginWrite();
  for (const RecordEdit& edit : plan.Edits) {
    // Ownership is claimed inside the transaction, so a claim made for an edit disappears if a
    // later edit is refused.
    if (transaction.ClaimOwner(edit.Id, uid) != uid) return Denied();  // rolled back
    // A whole record replaces what is stored, while a member edit starts from the stored record or
    // an empty object. Setting "sc" to 5 over {"sc":3,"uid":"Ann"} gives {"sc":5,"uid":"Ann"}.
    Json record = edit.Whole ? *edit.Whole : transaction.Read(edit.Kind, edit.Id).value_or(Json::object());
    for (const auto& [member, value] : edit.Members) record[member] = value;
    // The rules are put to the merged record, not to the edit alone, so a partial update cannot
    // leave a stored record that breaks them.
    if (const std::string problem = RecordRules::Problem(edit.Kind, record); !problem.empty()) {
      return Reply::Error(400, "Invalid data; " + problem + ".");
    }
    transaction.Put(edit.Kind, edit.Id, record);
  }
  transaction.Commit();
  // The reply echoes the body as sent, not the merged records.
  return Answer(request, body.value);
}

}  // namespace freecell::server
