#pragma once
// The page's door as the page's scripts call it (ruotaPage.ask in web/page.js).
#include "web_door.h"

namespace ruota {

// The door the page's calls reach; it must outlive them (main's).
void open_page_door(WebDoor& door);

}  // namespace ruota
