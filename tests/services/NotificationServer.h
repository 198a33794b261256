/*
 * Lets a test see which desktop notifications a program really sends over D-Bus. The constructor
 * connects, registers the methods, takes the name and starts the thread, which then does all the
 * bus work and calls the static handlers. These append to two lists under a mutex, and the test
 * reads copies of them. Check Ready() first: when set-up fails, no thread runs and the lists stay
 * empty.
 */
#pragma once
// A small freedesktop notification service of the tests' own, on the
// session bus the test runs under (dbus-run-session): it takes the
// well-known name, answers Notify with rising ids and records what it was
// sent, and records CloseNotification. It serves on a thread of its own.

#include <systemd/sd-bus.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace freecell::services::testing {

class NotificationServer {
 public:
  struct Received {
    std::string App, Icon, Summary, Body;
    std::uint32_t Id = 0;
  };

  NotificationServer() {
    if (sd_bus_open_user(&bus_) < 0) return;
    // The object is registered before the name is requested, so the name is never owned without
    // its methods. The last argument comes back to the handlers as self.
    sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                             kVtable, this);
    // Without the queue flag, a name that already has an owner is an error, not a wait.
    if (sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) return;
    ready_ = true;
    thread_ = std::thread([this] {
      while (!stop_) {
        const int r = sd_bus_process(bus_, nullptr);
        // More messages may be queued, so process again before sleeping.
        if (r > 0) continue;
        if (r < 0) break;
        // At most 20 ms, so the loop soon notices stop_.
        sd_bus_wait(bus_, 20000);
      }
    });
  }
  ~NotificationServer() {
    stop_ = true;
    // The thread must have ended before the connection it uses is closed.
    if (thread_.joinable()) thread_.join();
    if (bus_) sd_bus_flush_close_unref(bus_);
  }

  bool Ready() const { return ready_; }
  std::vector<Received> Notified() {
    std::lock_guard lock(mutex_);
    return notified_;
  }
  std::vector<std::uint32_t> Closed() {
    std::lock_guard lock(mutex_);
    return closed_;
  }

 private:
  static int OnNotify(sd_bus_message* m, void* self, sd_bus_error*) {
    auto* server = static_cast<NotificationServer*>(self);
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    std::uint32_t replaces = 0;
    int r = sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body);
    // The actions and hints must be skipped to reach the timeout behind them.
    if (r >= 0) r = sd_bus_message_skip(m, "asa{sv}");
    std::int32_t timeout = 0;
    if (r >= 0) r = sd_bus_message_read(m, "i", &timeout);
    if (r < 0) return r;
    std::uint32_t id = 0;
    {
      std::lock_guard lock(server->mutex_);
      // Ids start at 1: the third Notify finds two entries and gets 3.
      id = static_cast<std::uint32_t>(server->notified_.size()) + 1;
      server->notified_.push_back({app, icon, summary, body, id});
    }
    return sd_bus_reply_method_return(m, "u", id);
  }
  static int OnClose(sd_bus_message* m, void* self, sd_bus_error*) {
    auto* server = static_cast<NotificationServer*>(self);
    std::uint32_t id = 0;
    if (const int r = sd_bus_message_read(m, "u", &id); r < 0) return r;
    {
      std::lock_guard lock(server->mutex_);
      server->closed_.push_back(id);
    }
    return sd_bus_reply_method_return(m, "");
  }

  static inline const sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("CloseNotification", "u", "", OnClose, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END,
  };

  sd_bus* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Received> notified_;
  std::vector<std::uint32_t> closed_;
};

}  // namespace freecell::services::testing
