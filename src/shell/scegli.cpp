#include "shell/scegli.h"

#include <algorithm>

namespace ruota {

std::string SCEGLI(Session& s, std::initializer_list<std::string_view> accepted) {
  for (;;) {
    s.ruota.A = s.con.next_key();
    s.ruota.A = Console::MAIUSCOLO(s.ruota.A);
    if (std::find(accepted.begin(), accepted.end(), s.ruota.A) != accepted.end())
      return s.ruota.A;
    s.con.BIP();
  }
}

}  // namespace ruota
