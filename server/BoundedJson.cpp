#include "BoundedJson.h"

namespace freecell::server {
namespace {

struct TooDeep {};

}  // namespace

BoundedJson BoundedJson::Parse(std::string_view text, int maxDepth) {
  BoundedJson result;
  try {
    // The callback sees every value with its depth; throwing stops the parse at once.
    result.value = Json::parse(
        text,
        [maxDepth](int depth, Json::parse_event_t, Json&) {
          if (depth > maxDepth) throw TooDeep{};
          return true;
        },
        true);
  } catch (const TooDeep&) {
    result.problem = Problem::TooDeep;
  } catch (const Json::exception&) {
    result.problem = Problem::Malformed;
  }
  return result;
}

}  // namespace freecell::server
