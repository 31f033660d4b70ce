#pragma once
// A link to a wheel: the page's address may carry a key script ("ruota.html#k=413%7BEnter%7D..."),
// typed at the start as ruota-script would type it.
#include <cstddef>
#include <deque>

#include "platform/keys.h"

namespace ruota {

inline constexpr std::size_t kLinkMaxKeys = 4096;

// The keys of the address's script, at most kLinkMaxKeys of them (its pauses are not kept: the
// page types at once). A script that is not valid types nothing, and the page says why in one
// line.
std::deque<Key> link_keys();

}  // namespace ruota
