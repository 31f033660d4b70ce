#include "soak/key_stream.h"

#include <array>
#include <string_view>

#include "platform/utf8.h"

namespace ruota::soak {

namespace {

constexpr std::string_view kPunctuation = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
constexpr std::array<std::string_view, 5> kAccented = {"è", "à", "ù", "°", "€"};
constexpr std::array<std::uint8_t, 10> kMovementScans = {
    keys::scan::kHome,   keys::scan::kUp,    keys::scan::kPageUp, keys::scan::kLeft,
    keys::scan::kRight,  keys::scan::kEnd,   keys::scan::kDown,   keys::scan::kPageDown,
    keys::scan::kInsert, keys::scan::kDelete};
// Numbers as typed: refused by CHIEDI_NUMERO, or refused by the screens as not above zero.
constexpr std::array<std::string_view, 16> kAwkwardNumbers = {
    "1,5", "abc", "1.2.3", "1e", "--1", "1e99", "12x",   "1 2",
    "°",   "+",   ".",     "0",  "-3",  "",     "1e-50", "0.0"};

}  // namespace

Key KeyStream::next() {
  while (queued_.empty()) queue_phrase();
  Key key = std::move(queued_.front());
  queued_.pop_front();
  return key;
}

void KeyStream::queue_text(const std::string& text) {
  for (char32_t ch : utf8::decode(text)) queued_.push_back(utf8::encode(ch));  // a key a character
}

void KeyStream::queue_number_line() {
  queue_text(number_text());
  queued_.push_back(keys::character(keys::kEnter));
}

// A number in one of the forms people type, now and then one that is refused.
std::string KeyStream::number_text() {
  if (chance(20))
    return std::string(kAwkwardNumbers[std::size_t(below(int(kAwkwardNumbers.size())))]);
  std::string s;
  if (chance(5)) s += ' ';
  if (chance(5)) s += "+-"[below(2)];
  const int whole = below(4), fraction = below(4);
  for (int i = 0; i < whole; ++i) s += char('0' + below(10));
  if (fraction > 0 || whole == 0) {
    s += '.';
    for (int i = 0; i < std::max(fraction, whole == 0 ? 1 : 0); ++i) s += char('0' + below(10));
  }
  if (chance(10)) {
    s += "EeDd"[below(4)];
    if (chance(50)) s += "+-"[below(2)];
    s += std::to_string(below(46));
  }
  if (chance(5)) s += ' ';
  return s;
}

Key KeyStream::any_key() {
  switch (below(12)) {
    case 0:
      return keys::character(char('a' + below(26)));
    case 1:
      return keys::character(char('A' + below(26)));
    case 2:
      return keys::character(char('0' + below(10)));
    case 3:
      return keys::character(kPunctuation[std::size_t(below(int(kPunctuation.size())))]);
    case 4: {
      constexpr char kEditing[] = {keys::kEnter, keys::kEscape, keys::kBackspace, keys::kTab};
      return keys::character(kEditing[below(4)]);
    }
    case 5: {  // control codes, Ctrl+C excepted; and DEL
      const int code = 1 + below(27);
      return keys::character(code == keys::kCtrlC ? char(0x7F) : char(code == 27 ? 0x1F : code));
    }
    case 6:
      return keys::function_key(1 + below(12));
    case 7:
      return keys::extended(kMovementScans[std::size_t(below(int(kMovementScans.size())))]);
    case 8:
      return keys::alt(char('A' + below(26)));  // letters only: others have no scan code
    case 9:
      return Key(kAccented[std::size_t(below(int(kAccented.size())))]);
    case 10:
      return keys::character("rRdDtThHqQ"[below(10)]);
    default:
      return keys::character(' ');
  }
}

void KeyStream::queue_phrase() {
  const int roll = below(100);
  if (roll < 32) {  // a whole calculation, not always one the screens accept
    queued_.push_back(keys::character(char('0' + (chance(90) ? 1 + below(5) : below(10)))));
    queued_.push_back(keys::character(char('0' + (chance(90) ? 1 + below(4) : below(10)))));
    queue_number_line();
    queue_number_line();
  } else if (roll < 57) {  // a command key of the command bar
    queued_.push_back(keys::character("rRdDtThH"[below(8)]));
  } else if (roll < 82) {
    queued_.push_back(any_key());
  } else if (roll < 92) {
    queue_number_line();
  } else if (roll < 97) {  // typing, then editing it away
    queue_text(number_text());
    queued_.push_back(keys::character(chance(50) ? keys::kBackspace : keys::kEscape));
    if (chance(50)) queued_.push_back(any_key());
  } else if (roll < 99) {
    queued_.push_back(keys::character(chance(50) ? 'q' : 'Q'));
  } else {  // a line longer than the 255 characters a typed line holds
    queue_text(std::string(std::size_t(250 + below(20)), char('1' + below(9))));
    queued_.push_back(keys::character(keys::kEnter));
  }
}

}  // namespace ruota::soak
