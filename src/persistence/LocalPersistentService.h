#pragma once
// Loads and saves one record of type T to one file (JSON, by default encrypted
// with the save key; see EncryptionUtil and JsonRecord.h for the form).
//
// Load order: the main file; when it is unreadable, the backup; when that
// yields nothing too, a fresh record, written at once. An unreadable main file
// that holds anything is first renamed to "<file>.unreadable-<n>", so a wrong
// key or a bug never destroys a player's progress: it can still be recovered.
// A file whose JSON holds none of the record's members ({}) is unreadable too.
// Before reading, temporary files that a save cut short by a crash left
// beside the main file and the backup are removed.
//
// T is default-constructible (its fields at their initial values) and declared
// with FREECELL_JSON_RECORD. Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "persistence/FileIO.h"
#include "persistence/JsonService.h"
#include "persistence/SaveFile.h"

namespace freecell {

template <typename T>
class ILocalPersistentService {
 public:
  virtual ~ILocalPersistentService() = default;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void SaveBackup(const std::filesystem::path& path) = 0;
  virtual void Renew() = 0;
  virtual T& Get() = 0;
  virtual std::string ToRaw() const = 0;
  virtual bool SetRaw(std::string_view content) = 0;
};

template <typename T>
class LocalPersistentService final : public ILocalPersistentService<T> {
  static_assert(std::is_default_constructible_v<T>, "a stored record must be default-constructible");

 public:
  // Fills a freshly created record (Renew) before it is first saved; may be empty.
  std::function<void(T&)> OnInitDefaultValue;

  // Nothing is read yet. An empty `pathBackup` means no backup.
  LocalPersistentService(std::filesystem::path fullPath, bool useEncrypt, std::filesystem::path pathBackup)
      : _fullPath(std::move(fullPath)), _pathBackup(std::move(pathBackup)), _useEncrypt(useEncrypt) {}

  // Encrypted, no backup.
  explicit LocalPersistentService(std::filesystem::path fullPath)
      : LocalPersistentService(std::move(fullPath), true, {}) {}

  // Encrypted, no backup, then SetRaw(content). `useEncrypt` is deliberately
  // ignored: files made this way are always encrypted.
  LocalPersistentService(std::filesystem::path fullPath, std::string_view content, [[maybe_unused]] bool useEncrypt)
      : LocalPersistentService(std::move(fullPath), true, {}) {
    SetRaw(content);
  }

  // Does nothing when a record is held already. Throws only when the fresh
  // record cannot be written (the record is held in memory all the same).
  void Load() override {
    if (_obj) return;
    RemoveStaleTemporaries();
    Attempt main = Read(_fullPath);
    if (main.status == SaveFile::JsonText::Status::Missing) {
      Log::Info("No save file at " + _fullPath.string() + "; starting with a fresh record");
      Renew();
      return;
    }
    if (main.record) {
      _obj = std::move(main.record);
      origin_ = Origin::MainFile;
      return;
    }
    Log::Warning("The save file " + _fullPath.string() + " is unreadable (" + main.problem +
                 "); trying the backup");
    if (main.hasContent) FileIO::MoveAside(_fullPath);
    LoadBackup();
  }

  // Takes the backup's record; when the backup is missing or unreadable, Renew().
  void LoadBackup() {
    if (!_pathBackup.empty()) {
      Attempt backup = Read(_pathBackup);
      if (backup.record) {
        Log::Info("Loaded the record from the backup " + _pathBackup.string());
        _obj = std::move(backup.record);
        origin_ = Origin::Backup;
        return;
      }
      if (backup.status == SaveFile::JsonText::Status::Unreadable) {
        Log::Warning("The backup " + _pathBackup.string() + " is unreadable too (" + backup.problem + ")");
      }
    }
    Log::Warning("Starting with a fresh record in " + _fullPath.string());
    Renew();
  }

  // Writes the held record to the main file, replacing it atomically. Without a
  // record nothing is written. A failed write throws
  // (std::filesystem::filesystem_error); the old file is then intact.
  void Save() override { WriteTo(_fullPath); }

  // The same, written to `path`.
  void SaveBackup(const std::filesystem::path& path) override { WriteTo(path); }

  // A fresh record (initial values, then OnInitDefaultValue), held and saved.
  void Renew() override {
    T fresh{};
    if (OnInitDefaultValue) OnInitDefaultValue(fresh);
    _obj = std::move(fresh);
    origin_ = Origin::Fresh;
    Save();
  }

  bool HasRecord() const { return _obj.has_value(); }

  // Where the held record came from.
  enum class Origin { None, MainFile, Backup, Fresh, Raw };
  Origin RecordOrigin() const { return origin_; }
  // The record was read from the main file or the backup: a player's stored progress.
  bool IsFromFile() const { return origin_ == Origin::MainFile || origin_ == Origin::Backup; }

  // The held record; edits to it are what the next Save writes. Throws
  // std::logic_error when nothing is held (call Load first).
  T& Get() override {
    if (!_obj) throw std::logic_error("LocalPersistentService::Get: no record is loaded; call Load() first");
    return *_obj;
  }
  const T& Get() const {
    if (!_obj) throw std::logic_error("LocalPersistentService::Get: no record is loaded; call Load() first");
    return *_obj;
  }

  // The record's compact JSON, not encrypted ("null" when nothing is held).
  std::string ToRaw() const override { return _obj ? JsonService::ToJson(*_obj) : std::string("null"); }

  // Parses `content` as the record's JSON, holds it and saves it. Content that
  // is not such a record is refused (logged, false): the held record and the
  // file stay as they were.
  bool SetRaw(std::string_view content) override {
    std::string whyNot;
    std::optional<T> record = JsonService::ToObject<T>(content, &whyNot);
    if (!record) {
      Log::Warning("Refused raw content for " + _fullPath.string() + ": " + whyNot);
      return false;
    }
    _obj = std::move(record);
    origin_ = Origin::Raw;
    Save();
    return true;
  }

  const std::filesystem::path& FullPath() const { return _fullPath; }
  const std::filesystem::path& PathBackup() const { return _pathBackup; }

 private:
  struct Attempt {
    SaveFile::JsonText::Status status = SaveFile::JsonText::Status::Missing;
    std::optional<T> record;
    std::string problem;
    bool hasContent = false;
  };

  Attempt Read(const std::filesystem::path& path) const {
    SaveFile::JsonText text = SaveFile::ReadJson(path, _useEncrypt);
    Attempt attempt{text.status, std::nullopt, std::move(text.problem), text.hasContent};
    if (text.status == SaveFile::JsonText::Status::Read) {
      attempt.record = JsonService::ToStoredObject<T>(text.json, &attempt.problem);
      if (!attempt.record) attempt.status = SaveFile::JsonText::Status::Unreadable;
    }
    return attempt;
  }

  void RemoveStaleTemporaries() const {
    for (const std::filesystem::path* path : {&_fullPath, &_pathBackup}) {
      if (!path->empty()) FileIO::RemoveStaleTemporaries(*path);
    }
  }

  void WriteTo(const std::filesystem::path& path) const {
    if (!_obj) {
      Log::Warning("Nothing to save to " + path.string() + ": no record is loaded");
      return;
    }
    SaveFile::WriteJson(path, JsonService::ToJson(*_obj), _useEncrypt);
  }

  std::optional<T> _obj;
  std::filesystem::path _fullPath;
  std::filesystem::path _pathBackup;
  bool _useEncrypt = true;
  Origin origin_ = Origin::None;
};

}  // namespace freecell
