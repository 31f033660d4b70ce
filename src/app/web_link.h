#pragma once
// A link to a wheel: the page's address may carry a key script ("ruota.html#k=413%7BEnter%7D..."),
// typed at the start as ruota-script would type it.
#include <cstddef>
#include <deque>

#include "platform/keys.h"
#include "platform/link_record.h"

namespace ruota {

inline constexpr std::size_t kLinkMaxKeys = 4096;

// The keys of the address's script, at most kLinkMaxKeys of them (its pauses are not kept: the
// page types at once). A script that is not valid types nothing, and the page says why in one
// line.
std::deque<Key> link_keys();

// The address after a key the program took: the record of the keys a link replays, kept
// within kLinkMaxKeys. `on_start_screen` when the program took it on the main menu, which a
// link reaches with no keys.
void record_for_link(LinkRecord& record, const Key& key, bool on_start_screen);

}  // namespace ruota
