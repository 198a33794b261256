#pragma once
// Display names come from other players, so they are made plain before they
// reach a text view that reads colour tags: control characters and broken
// UTF-8 go, "<" and ">" become "‹" and "›" (no tag can form), and the
// name is cut to 32 characters. Our own name gets the same treatment before
// it is sent, so the server never has to refuse it.

#include <string>
#include <string_view>

namespace freecell::services {

inline constexpr std::size_t kMaxNameCharacters = 32;

std::string PlainName(std::string_view name);

// The name of a player who has not chosen one: "Player-" and the last four
// characters of the player id.
std::string DefaultName(std::string_view idUser);

}  // namespace freecell::services
