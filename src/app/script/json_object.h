#pragma once
// A JSON object written field by field, for the workshop's answers, whose every number must be
// finite: JSON has no other numbers, and the workshop's ranges keep its figures finite. A number
// that is not finite is a fault of the program; it marks the text, which is then not written.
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
  void whole(const char* name, int v);
  void flag(const char* name, bool v);
  void text(const char* name, std::string_view v);
  void null(const char* name);

 private:
  Text& text_;
};

// Before an element of an array: the comma, unless it is the first.
void comma_in_array(Text& text);

}  // namespace ruota::json
