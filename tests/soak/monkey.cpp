/*
 * Drives the whole program with random keys and checks what it shows whenever it waits for one.
 * Monkey takes the place of the machine: it receives pictures through present, and in wait_for_key
 * it checks the screen, applies the sabotage and draws the next key, which poll_key then hands
 * over. New runs start until the key budget is spent or a check fails. Beside the program it keeps
 * its own record of the keys typed, from which it works out what a results table must contain. A
 * second thread aborts the process if keys stop being taken.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "console/format.h"
#include "console/number_parse.h"
#include "gear/methods.h"
#include "platform/screen_text.h"
#include "platform/text_layer.h"
#include "platform/utf8.h"
#include "program/program.h"
#include "results/derived.h"
#include "soak/key_stream.h"
#include "support/same_float.h"

namespace ruota::soak {

namespace {

// More machine calls than this between two keys means the program spins instead of waiting.
constexpr long kMaxStepsPerKey = 10'000;

constexpr std::string_view kStars = "**************************************************";
constexpr std::string_view kCommandBar =
    "<D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>";
constexpr std::string_view kTableHeading =
    " CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20° ";
// Used twice: RUOTA's FORMAT must equal it, and the expected values row is formatted from it.
constexpr std::string_view kValuesTemplate =
    "     ###     ##.##      ##.###   ##.##     ####.##      ####.##      ####.## ";

// What the calculation screens 1 to 5 of the main menu compute.
constexpr Quantity kComputedOnScreen[] = {Quantity::N, Quantity::M, Quantity::P, Quantity::DE,
                                          Quantity::DP};
// The third speed row's pitch-circle speed, 13 m/s, whose revolutions stay in T.
constexpr double kLastSpeed_mm_per_minute = 780000.0;

using testing::same_float;

struct Stop {};  // thrown inside the machine to end the run once an invariant broke

// Pixel rows of whole text rows, as they must look: drawn once into a display of their own.
class ExpectedRows {
 public:
  // Graphics mode is set before anything is written, because the rows are compared as pixels.
  ExpectedRows() : display_(std::make_unique<Display>()) { display_->mode = ScreenMode::graphics; }
  void write(int row, int column, std::string_view text, int colour) {
    for (char32_t ch : utf8::decode(text)) put_character(*display_, row, column++, ch, colour, 0);
  }
  // Whether rows first to last of `shown` are pixel for pixel these.
  bool match(const Display& shown, int first, int last) const {
    // Rows count from 1, so row 1 starts at offset 0. The size counts pixels while memcmp counts
    // bytes, which relies on one byte per pixel.
    const std::size_t from = std::size_t(first - 1) * kCell_px * kScreenWidth_px;
    const std::size_t size = std::size_t(last - first + 1) * kCell_px * kScreenWidth_px;
    return std::memcmp(shown.pixels.data() + from, display_->pixels.data() + from, size) == 0;
  }

 private:
  std::unique_ptr<Display> display_;
};

// Makes a key readable in the failure report: a control code such as 13 becomes {13} and does not
// break the line.
std::string shown_key(const Key& key) {
  if (keys::is_extended(key)) return "{ext " + std::to_string(std::uint8_t(key[1])) + "}";
  if (key.size() == 1 && (std::uint8_t(key[0]) < 0x20 || key[0] == 0x7F))
    return "{" + std::to_string(std::uint8_t(key[0])) + "}";
  return key;
}

bool printable(const Key& key) {  // what CHIEDI_NUMERO echoes and keeps
  // The cast matters for accented letters: "è" starts with byte 0xC3, which is negative where char
  // is signed and would fail the comparison with 0x20.
  return !key.empty() && !keys::is_extended(key) && std::uint8_t(key[0]) >= 0x20 && key[0] != 0x7F;
}

// Cuts by characters and then drops trailing blanks, so "12  x" cut to 4 columns gives "12". Both
// sides of a comparison must go through it.
std::string first_columns(const std::string& line, std::size_t columns) {
  std::u32string chars = utf8::decode(line);
  if (chars.size() > columns) chars.resize(columns);
  while (!chars.empty() && chars.back() == U' ') chars.pop_back();
  return utf8::encode(chars);
}

// What the program showed before the key just typed, and what follows from it.
struct Before {
  bool typing = false;  // a number was being typed
  bool main_menu = false;
};

// The program's machine and its judge in one object. The watchdog thread touches only the constant
// seed_, the atomic progress_, and done_ under mutex_; the other members belong to the thread that
// runs the program and have no lock.
class Monkey : public Machine {
 public:
  Monkey(std::uint64_t seed, long keys, const Sabotage& sabotage)
      : seed_(seed), keys_(seed), budget_(keys), sabotage_(sabotage) {
    frame_.write(1, 16, kStars, 12);
    frame_.write(3, 16, "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *", 12);
    frame_.write(5, 16, kStars, 12);
    frame_.write(58, 2, kCommandBar, 12);
    menu_.write(9, 18, "Vuoi calcolare :", 14);
    menu_.write(24, 18, "Scegli  1 - 5", 14);
    table_.write(16, 1, kTableHeading, 11);
  }

  // Only Stop is caught here; the MachineStopped thrown by the machine calls is expected to end
  // inside Program::run. The watchdog is joined before the report is returned, since destroying a
  // thread that is still joinable terminates the process.
  MonkeyReport run() {
    std::thread watchdog([&] { guard_against_hangs(); });
    try {
      while (report_.keys < budget_ && report_.failure.empty()) one_run();
    } catch (const Stop&) {
    }
    {
      // Set under the mutex, so that the change cannot fall between the watchdog's test of done_
      // and its going to sleep.
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    finished_.notify_one();
    watchdog.join();
    return report_;
  }

  // Keeps a pointer and no copy, so the display has to stay alive until the next wait reads it.
  void present(const Display& display, std::optional<CellPosition> typing_cursor) override {
    display_ = &display;
    typing_ = typing_cursor.has_value();
    count_step();
  }

  Key poll_key() override {
    count_step();
    // An empty Key means that none is waiting. A pending key is handed out once.
    if (!pending_) return {};
    Key key = std::move(*pending_);
    pending_.reset();
    return key;
  }

  // The order matters. The screen is checked before the budget, so the effect of the last key is
  // checked as well, and before the sabotage, so the damage is there for a later wait to find.
  void wait_for_key(std::optional<std::chrono::milliseconds> timeout) override {
    count_step();
    // The key drawn earlier has not been polled yet; drawing another would overwrite it.
    if (pending_) return;  // a key is waiting
    check_screen();
    if (report_.keys == budget_) throw MachineStopped{MachineStopped::Why::keys_used_up};
    // Half of the timed waits end without a key. steps_ is not reset here, so a program that loops
    // on such waits still meets the step limit.
    if (timeout && keys_.chance(50)) return;  // the timed wait runs out
    if (sabotage_) sabotage_(*con_, *ruota_);
    pending_ = keys_.next();
    last_keys_.push_back(*pending_);
    // Only the last 40 keys are kept for the report; the seed replays the whole stream.
    if (last_keys_.size() > 40) last_keys_.pop_front();
    ++report_.keys;
    ++progress_;
    steps_ = 0;
  }

  void beep() override { count_step(); }

 private:
  void one_run() {
    auto program = std::make_unique<Program>(*this);
    // Both pointers lead into this run's Program and are good only until the function returns.
    con_ = &program->console();
    ruota_ = &program->ruota();
    display_ = nullptr;
    typing_ = false;
    // last_keys_ carries over from the run before. With before_ cleared, the key that ended that
    // run is not taken for one typed into this one.
    before_ = {};
    first_wait_ = true;
    pending_.reset();
    ++report_.runs;
    program->run();
    // fail has already ended the program; Stop now leaves the loop in run.
    if (!report_.failure.empty()) throw Stop{};
  }

  // Called on each machine call. Only taking a new key resets the count, so a program that redraws
  // or polls forever is caught at call 10,001.
  void count_step() {
    if (++steps_ > kMaxStepsPerKey)
      fail("the program made " + std::to_string(steps_) +
           " machine calls without waiting for a key");
  }

  // Writes the report first and then throws MachineStopped through the program; one_run finds the
  // failure once Program::run has returned. Since it does not return, code after a failed check
  // can rely on what was checked.
  [[noreturn]] void fail(const std::string& what) {
    std::ostringstream out;
    out << what << "\n  seed " << seed_ << " (RUOTA_SOAK_SEED=" << seed_ << " replays it), key "
        << report_.keys << ", run " << report_.runs << "\n  last keys:";
    for (const Key& k : last_keys_) out << ' ' << shown_key(k);
    if (display_) {
      out << "\n  screen:";
      int row = 1;
      for (const std::string& line : screen_rows(*display_)) {
        // Blank rows are left out, which is why the others carry their numbers.
        if (!line.empty()) out << "\n  " << (row < 10 ? " " : "") << row << "|" << line;
        ++row;
      }
    }
    report_.failure = out.str();
    throw MachineStopped{MachineStopped::Why::program_ended};
  }

  void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
  }

  // The invariants, on what the program shows while it waits for the next key.
  void check_screen() {
    check(display_ != nullptr, "the program waits for a key without showing anything");
    const Display& d = *display_;
    const bool graphics = d.mode == ScreenMode::graphics;
    const bool typing = typing_;
    // Checked only in graphics mode, as the exit screen is a text screen without frame or command
    // bar.
    if (graphics)
      check(frame_.match(d, 1, 5) && frame_.match(d, 58, 58),
            "the title frame (rows 1-5) or the command bar (row 58) changed");
    // Two full rows are enough to recognise the menu; check_main_menu then compares the whole
    // picture.
    const bool main_menu = graphics && menu_.match(d, 9, 9) && menu_.match(d, 24, 24);
    if (first_wait_) check(main_menu, "a run does not start on the main menu");
    first_wait_ = false;

    // Must come before check_table: the Enter that brings up the table also completes the last
    // number, which has to be in typed_ by then. before_ is replaced last because both steps need
    // the state from before the key.
    follow_typing(typing);
    if (main_menu) check_main_menu(d);
    if (graphics && table_.match(d, 16, 16)) check_table(d, before_.typing);
    before_ = {typing, main_menu};
  }

  // Follows the line being typed and the keys that chose the screen and the method.
  void follow_typing(bool typing_now) {
    if (last_keys_.empty() || first_wait_) return;
    const Key& key = last_keys_.back();
    if (before_.typing) {
      if (key == keys::character(keys::kEnter)) {
        // Only texts that parse are recorded. Zero and negative numbers go in too and are filtered
        // out in check_table.
        const ParsedNumber parsed = parse_number(line_);
        if (parsed.outcome == ParsedNumber::Outcome::number) typed_.push_back(parsed.value);
        line_.clear();
        line_length_ = 0;
      } else if (key == keys::character(keys::kBackspace)) {
        if (line_length_ > 0) {
          // Decoded so that Backspace removes a character and not a byte: "è" goes in one step.
          std::u32string chars = utf8::decode(line_);
          chars.pop_back();
          line_ = utf8::encode(chars);
          --line_length_;
        }
      } else if (key == keys::character(keys::kEscape)) {
        line_.clear();
        line_length_ = 0;
      } else if (printable(key) && line_length_ < 255) {
        line_ += key;
        ++line_length_;
      }
    } else if (before_.main_menu && key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
      screen_ = key[0] - '0';
      method_key_ = 0;
    } else if (!before_.typing && typing_now) {
      // Typing has just begun, so the key before it was the one that chose the method. A key
      // longer than one byte counts as 0, which is no method.
      method_key_ = key.size() == 1 ? key[0] - '0' : 0;
      typed_.clear();
      line_.clear();
      line_length_ = 0;
    }
  }

  void check_main_menu(const Display& d) {
    ++report_.main_menus;
    check(*ruota_ == RUOTA{}, "a field of RUOTA is not 0 or empty on the main menu");
    check(con_->text_viewport_first_row() == 7 && con_->text_viewport_last_row() == 55,
          "the text viewport is not rows 7 to 55 on the main menu");
    // The first menu seen becomes the reference for later ones, across runs as well, so traces
    // left by an earlier screen show up as a difference.
    if (!menu_screen_) menu_screen_ = std::make_unique<Display>(d);
    check(d.pixels == menu_screen_->pixels, "the main menu does not look as it did before");
    // Back on the menu no screen or method is chosen, so an old choice cannot vouch for a later
    // table.
    screen_ = method_key_ = 0;
  }

  // just_calculated says that a number was being typed before the last key. Otherwise the table is
  // checked only against what RUOTA holds, since there are no newly typed values to compare.
  void check_table(const Display& d, bool just_calculated) {
    ++report_.tables;
    const RUOTA& r = *ruota_;
    if (just_calculated) {
      ++report_.calculations;
      const Method* method =
          screen_ >= 1 && screen_ <= 5
              ? method_of(kComputedOnScreen[screen_ - 1], char('0' + method_key_))
              : nullptr;
      check(method != nullptr, "a results table after typing, on screen " +
                                   std::to_string(screen_) + " method " +
                                   std::to_string(method_key_) + ", which does not exist");
      std::vector<float> accepted;
      // The screens ask again after a number not above zero. Typing 0, 20 and 2.5 leaves 20 and
      // 2.5, the two values the method was given.
      std::copy_if(typed_.begin(), typed_.end(), std::back_inserter(accepted),
                   [](float v) { return v > 0; });
      check(accepted.size() == 2, "a results table after " + std::to_string(accepted.size()) +
                                      " values above zero were typed");
      // The method run on exactly the values typed: the screens took them, in order, and
      // nothing else reached the formulas.
      RUOTA want;
      // The first accepted value belongs to the quantity asked first; swapped, a correct table
      // would fail.
      value_of(want, method->first) = accepted[0];
      value_of(want, method->second) = accepted[1];
      run_formulas(*method, want);
      check(same_float(r.N, want.N) && same_float(r.M, want.M) && same_float(r.P, want.P) &&
                same_float(r.DP, want.DP) && same_float(r.DE, want.DE) && same_float(r.C, want.C),
            "the base quantities in RUOTA do not follow from the two values typed");
    }
    // The table derived its quantities from what RUOTA holds now, and T last from the third
    // speed row.
    RUOTA want = r;
    // Works on a copy of RUOTA as it is now, so a derived field changed after the table was drawn
    // no longer matches.
    derive_table_quantities(want);
    derive_revolutions(want, kLastSpeed_mm_per_minute);
    check(same_float(r.H, want.H) && same_float(r.DI, want.DI) && same_float(r.L, want.L) &&
              same_float(r.L1, want.L1) && same_float(r.L2, want.L2) && same_float(r.S, want.S) &&
              same_float(r.S1, want.S1) && same_float(r.S2, want.S2) && same_float(r.T, want.T),
          "a derived quantity of the results table is wrong");
    check(r.FORMAT == kValuesTemplate, "FORMAT is not the values row's template");
    const std::string values = format_line(kValuesTemplate, {r.N, r.M, r.P, r.H, r.DE, r.DP, r.DI});
    // The row keeps whatever stood beyond the line's end.
    const std::size_t shown = std::min<std::size_t>(utf8::length(values), kColumns);
    // Both texts are cut to the length of the formatted line, at most the screen's width, so older
    // characters to its right are ignored.
    check(first_columns(screen_row(d, 24), shown) == first_columns(values, shown),
          "the values row (row 24) does not show RUOTA: expected \"" + values + "\"");
  }

  // A hang without machine calls would stop the stream: abort with the seed after a minute.
  void guard_against_hangs() {
    // No key count is -1, so the first pass takes the present count and starts the minute afresh.
    long seen = -1;
    auto still_since = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    // Looks at the count every 100 ms and returns as soon as done_ is set. The mutex is free
    // during the wait, so run can take it.
    while (!finished_.wait_for(lock, std::chrono::milliseconds(100), [&] { return done_; })) {
      const long now = progress_;
      if (now != seen) {
        seen = now;
        still_since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - still_since > std::chrono::seconds(60)) {
        std::fprintf(stderr, "key monkey: no key taken for 60 s after key %ld; seed %llu\n", now,
                     static_cast<unsigned long long>(seed_));
        // The stuck thread makes no machine call that could throw, so ending the process is the
        // only way out; the line printed before it keeps the seed.
        std::abort();
      }
    }
  }

  const std::uint64_t seed_;
  // Also decides which timed waits run out, so the seed alone repeats both the keys and those
  // choices.
  KeyStream keys_;
  const long budget_;
  // A reference: the caller's function has to outlive the Monkey. It may be empty, and then
  // nothing is sabotaged.
  const Sabotage& sabotage_;
  MonkeyReport report_;
  // Follows report_.keys for the watchdog, which must not read the plain counter while the other
  // thread writes it.
  std::atomic<long> progress_ = 0;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;

  ExpectedRows frame_, menu_, table_;
  std::unique_ptr<Display> menu_screen_;

  Console* con_ = nullptr;
  bool typing_ = false;  // the last picture had a typing cursor
  RUOTA* ruota_ = nullptr;
  const Display* display_ = nullptr;
  // At most one key, between the wait that draws it and the poll that takes it.
  std::optional<Key> pending_;
  std::deque<Key> last_keys_;
  long steps_ = 0;
  bool first_wait_ = true;

  Before before_;
  int screen_ = 0, method_key_ = 0;  // the calculation screen and the method chosen
  std::string line_;                 // the number being typed
  std::size_t line_length_ = 0;      // in characters
  std::vector<float> typed_;         // numbers entered since the method was chosen
};

}  // namespace

// The same seed, budget and sabotage give the same stream of keys. A broken invariant comes back
// as text in the report's failure, which otherwise stays empty.
MonkeyReport run_key_monkey(std::uint64_t seed, long keys, const Sabotage& sabotage) {
  auto monkey = std::make_unique<Monkey>(seed, keys, sabotage);
  return monkey->run();
}

}  // namespace ruota::soak
