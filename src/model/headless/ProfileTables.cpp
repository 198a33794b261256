#include "model/headless/ProfileTables.h"

#include "config/ConfigManager.h"
#include "config/FileTextSource.h"

namespace freecell {
namespace {

// The rules engine's headless folder source is also called FileTextSource, so
// a program holding both may dispatch through the wrong class's table. This
// source of its own calls the configuration's folder reader directly.
class TablesFolder final : public TextSource {
 public:
  explicit TablesFolder(std::filesystem::path root) : files_(std::move(root)) {}
  bool Exists(std::string_view name) const override { return files_.FileTextSource::Exists(name); }
  std::optional<std::string> ReadText(std::string_view name) const override {
    return files_.FileTextSource::ReadText(name);
  }
  std::string Describe(std::string_view name) const override { return files_.FileTextSource::Describe(name); }

 private:
  FileTextSource files_;
};

}  // namespace

void ConfigManagerDeleter::operator()(ConfigManager* config) const { delete config; }

ConfigHandle LoadTablesFrom(const std::filesystem::path& folder) {
  ConfigHandle config(new ConfigManager());
  config->LoadTables(TablesFolder(folder));
  return config;
}

}  // namespace freecell
