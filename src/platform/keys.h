#pragma once
// Keys as LEGGI_TASTO returns them: one character (UTF-8), or two bytes for an extended key:
// code 0, then the PC scan code. An empty key means none was waiting.
#include <cstdint>
#include <string>

namespace ruota {

using Key = std::string;

namespace keys {

constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kCtrlC = 3;

inline Key character(char c) {
  return Key(1, c);
}
inline Key extended(std::uint8_t scan_code) {
  return Key{'\0', static_cast<char>(scan_code)};
}
inline bool is_extended(const Key& k) {
  return k.size() == 2 && k[0] == '\0';
}
// Ctrl+letter gives its control code: Ctrl+A 1 ... Ctrl+Z 26.
inline Key ctrl(char letter) {
  return character(static_cast<char>((letter & 0x1F)));
}

// Scan codes of the extended keys.
namespace scan {
constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
constexpr std::uint8_t kF11 = 0x85;
constexpr std::uint8_t kF12 = 0x86;
constexpr std::uint8_t kHome = 0x47;
constexpr std::uint8_t kUp = 0x48;
constexpr std::uint8_t kPageUp = 0x49;
constexpr std::uint8_t kLeft = 0x4B;
constexpr std::uint8_t kRight = 0x4D;
constexpr std::uint8_t kEnd = 0x4F;
constexpr std::uint8_t kDown = 0x50;
constexpr std::uint8_t kPageDown = 0x51;
constexpr std::uint8_t kInsert = 0x52;
constexpr std::uint8_t kDelete = 0x53;
constexpr std::uint8_t kCtrlBreak = 0x00;
constexpr std::uint8_t kSpace = 0x39;
}  // namespace scan

inline Key function_key(int n) {  // n from 1 to 12
  if (n <= 10) return extended(static_cast<std::uint8_t>(scan::kF1 + n - 1));
  return extended(n == 11 ? scan::kF11 : scan::kF12);
}
// Alt+key: the extended code a PC keyboard gives for Alt with the key of this letter, digit or
// punctuation mark (as on a US keyboard); 0 for anything else.
std::uint8_t alt_scan_code(char key);
inline Key alt(char key) {
  return extended(alt_scan_code(key));
}
// Ctrl+digit: the scan code of the digit's key, which no character stands for (0 otherwise).
std::uint8_t digit_scan_code(char digit);
inline Key ctrl_digit(char digit) {
  return extended(digit_scan_code(digit));
}
inline Key ctrl_space() {
  return extended(scan::kSpace);
}
inline Key ctrl_break() {
  return extended(scan::kCtrlBreak);
}
inline bool is_ctrl_break(const Key& k) {
  return k == ctrl_break();
}

}  // namespace keys
}  // namespace ruota
