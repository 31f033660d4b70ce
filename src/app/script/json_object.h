#pragma once
// JSON objects and arrays written element by element, for every JSON that ruota-script writes.
// JSON has no numbers that are not finite: the workshop's ranges keep its figures finite, so a
// number that is not finite is a fault of the program there, and marks the text, which the
// workshop then does not write; the screens' report writes RUOTA's as the strings json_text.h
// names.
#include <string>
#include <string_view>

namespace ruota::json {

struct Text {
  std::string out;
  bool finite = true;  // every number written so far was finite
};

class Object {
 public:
  // Opens the object at the end of `text`; the destructor closes it.
  explicit Object(Text& text);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // The name and its colon: the caller writes the value (an object, an array).
  Text& field(const char* name);
  void number(const char* name, double v);
  void stored(const char* name, float v);  // a float of the table, exactly
  void integer(const char* name, long long v);
  void flag(const char* name, bool v);
  void text(const char* name, std::string_view v);
  void null(const char* name);

 private:
  Text& text_;
};

class Array {
 public:
  // Opens the array at the end of `text`; the destructor closes it.
  explicit Array(Text& text);
  ~Array();
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;
  // Before an element: the comma, unless it is the first; the caller writes the element.
  Text& next();
  void text(std::string_view v);
  void number(double v);

 private:
  Text& text_;
};

}  // namespace ruota::json
