/*
 * Keeps the reminders in memory, sorted by fire time, and mirrors them to a JSON file after
 * changes. The constructor loads what an earlier run saved; Schedule, Cancel and CancelAll edit
 * the list, and Update, given the current time, shows what is due and moves daily entries on. Ids
 * handed back by the notifier are remembered in memory only, so CancelDisplayed can close just
 * what this object has shown.
 */
#include "services/notifications/DesktopNotificationScheduler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/AtomicFile.h"
#include "base/BoundedRead.h"
#include "base/Log.h"

namespace freecell::services {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::int64_t kDay = 86400;

Json ToJson(const ScheduledNotification& n) {
  return Json{{"id", n.Id},         {"title", n.Title},     {"text", n.Text},
              {"fireAt", n.FireAt}, {"data", n.Data},       {"daily", n.Daily},
              {"channel", n.Channel}, {"smallIcon", n.SmallIcon}, {"largeIcon", n.LargeIcon}};
}

// Id, title, text and fire time are required; the other fields fall back to defaults when absent.
// A field of the wrong type throws inside the try, so that one entry is skipped and the rest of
// the list still loads.
std::optional<ScheduledNotification> FromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  try {
    ScheduledNotification n;
    n.Id = j.at("id").get<int>();
    n.Title = j.at("title").get<std::string>();
    n.Text = j.at("text").get<std::string>();
    n.FireAt = j.at("fireAt").get<std::int64_t>();
    n.Data = j.value("data", "");
    n.Daily = j.value("daily", false);
    n.Channel = j.value("channel", "");
    n.SmallIcon = j.value("smallIcon", "");
    n.LargeIcon = j.value("largeIcon", "");
    return n;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

DesktopNotificationScheduler::DesktopNotificationScheduler(std::filesystem::path folder, DesktopNotifier& notifier)
    : path_(std::move(folder) / kFileName), notifier_(notifier) {
  Load();
}

void DesktopNotificationScheduler::Load() {
  RemoveStaleTemporaryFiles(path_);
  const BoundedRead read = ReadRegularFile(path_, 256 * 1024);
  if (read.status == BoundedRead::Status::Missing) return;
  // With exceptions off, a syntax error yields a discarded value, which is not an array and so
  // takes the warning path below.
  const Json list = Json::parse(read.content, nullptr, false);
  if (!list.is_array()) {
    Log::Warning("The reminder schedule " + path_.string() + " is unreadable; it starts empty");
    return;
  }
  for (const Json& item : list) {
    if (auto n = FromJson(item); n && scheduled_.size() < kMaxScheduled) scheduled_.push_back(std::move(*n));
  }
  std::sort(scheduled_.begin(), scheduled_.end(), [](const auto& a, const auto& b) { return a.FireAt < b.FireAt; });
}

void DesktopNotificationScheduler::Save() {
  Json list = Json::array();
  for (const ScheduledNotification& n : scheduled_) list.push_back(ToJson(n));
  AtomicWriteOptions options;
  options.permissions = static_cast<std::filesystem::perms>(0600);
  if (std::string error;
      !WriteFileAtomically(path_, list.dump(-1, ' ', false, Json::error_handler_t::replace), &error, options)) {
    Log::Error("The reminder schedule cannot be kept: " + error);
  }
}

void DesktopNotificationScheduler::RegisterChannel(const std::string&, const std::string&, const std::string&) {
  // One kind of notification on the desktop: nothing to register.
}

void DesktopNotificationScheduler::Schedule(const ScheduledNotification& notification) {
  // The old entry goes before the limit is checked, so replacing a reminder works even with 64
  // waiting. When the limit does refuse, no entry was removed and there is nothing to save.
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.Id == notification.Id; });
  if (scheduled_.size() >= kMaxScheduled) {
    Log::Warning("Reminder " + std::to_string(notification.Id) + " not scheduled: " +
                 std::to_string(kMaxScheduled) + " are waiting already");
    return;
  }
  scheduled_.push_back(notification);
  // Update looks only at the front to decide whether anything is due, so the order must hold after
  // each insertion. The stable sort keeps reminders with equal times in the order they were added.
  std::stable_sort(scheduled_.begin(), scheduled_.end(),
                   [](const auto& a, const auto& b) { return a.FireAt < b.FireAt; });
  Save();
}

void DesktopNotificationScheduler::Cancel(int id) {
  const std::size_t before = scheduled_.size();
  std::erase_if(scheduled_, [id](const ScheduledNotification& n) { return n.Id == id; });
  // The file is rewritten only if an entry was really removed.
  if (scheduled_.size() != before) Save();
}

void DesktopNotificationScheduler::CancelDisplayed(int id) {
  const auto it = shown_.find(id);
  if (it == shown_.end()) return;
  notifier_.Close(it->second);
  shown_.erase(it);
}

void DesktopNotificationScheduler::CancelAll() {
  scheduled_.clear();
  Save();
}

void DesktopNotificationScheduler::Update(std::int64_t now) {
  if (scheduled_.empty() || scheduled_.front().FireAt > now) return;
  std::vector<ScheduledNotification> due;
  std::vector<ScheduledNotification> later;
  // Entries are moved out, leaving scheduled_ with hollow ones until it is replaced below; nothing
  // in between may read it.
  for (ScheduledNotification& n : scheduled_) (n.FireAt <= now ? due : later).push_back(std::move(n));
  for (ScheduledNotification& n : due) {
    if (const auto id = notifier_.Show(n.Title, n.Text, n.LargeIcon)) shown_[n.Id] = *id;
    if (!n.Daily) continue;
    // A game left in the background for days shows one, not one per missed day.
    while (n.FireAt <= now) n.FireAt += kDay;
    later.push_back(std::move(n));
  }
  std::stable_sort(later.begin(), later.end(), [](const auto& a, const auto& b) { return a.FireAt < b.FireAt; });
  scheduled_ = std::move(later);
  Save();
}

}  // namespace freecell::services
