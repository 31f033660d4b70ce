#include "screen_base/scegli.h"

#include <algorithm>

namespace ruota {

std::string SCEGLI(Session& s, std::initializer_list<std::string_view> accepted) {
  for (;;) {
    std::string key = Console::MAIUSCOLO(s.con.next_key());
    if (std::find(accepted.begin(), accepted.end(), key) != accepted.end()) {
      s.ruota.A = key;  // a refused key changes nothing in RUOTA
      return key;
    }
    s.con.BIP();
  }
}

}  // namespace ruota
