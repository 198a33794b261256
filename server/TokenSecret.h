#pragma once
// The key ID tokens are signed with: 32 random bytes, hex-encoded, in a
// file only its owner may read. Made on first start; every server behind one
// load balancer must be given the same file.

#include <filesystem>
#include <string>

namespace freecell::server::TokenSecret {

// Reads the secret, creating the file (mode 0600) when it does not exist.
// Throws std::runtime_error when it cannot, or when the file holds too
// short a secret.
std::string LoadOrCreate(const std::filesystem::path& file);

}  // namespace freecell::server::TokenSecret
