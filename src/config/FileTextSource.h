/*
 * Reads named texts from disk behind the TextSource interface; the root folder is fixed at
 * construction, and each call resolves its name against it and asks the file system anew.
 */
#pragma once
// Texts from files under one folder.

#include <filesystem>

#include "config/TextSource.h"

namespace freecell {

class FileTextSource final : public TextSource {
 public:
  explicit FileTextSource(std::filesystem::path root) : root_(std::move(root)) {}

  bool Exists(std::string_view name) const override;
  std::optional<std::string> ReadText(std::string_view name) const override;
  std::string Describe(std::string_view name) const override;

  const std::filesystem::path& Root() const { return root_; }

 private:
  // Ignores leading slashes of either kind.
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path root_;
};

}  // namespace freecell
