#include "script/json_object.h"

#include <cmath>

#include "script/json_text.h"

namespace ruota::json {

Object::Object(Text& text) : text_(text) {
  text_.out += '{';
}

Object::~Object() {
  text_.out += '}';
}

Text& Object::field(const char* name) {
  if (text_.out.back() != '{') text_.out += ',';
  append_string(text_.out, name);
  text_.out += ':';
  return text_;
}

void Object::number(const char* name, double v) {
  if (!std::isfinite(v)) text_.finite = false;
  append_double(field(name).out, v);
}

void Object::stored(const char* name, float v) {
  if (!std::isfinite(v)) text_.finite = false;
  append_float(field(name).out, v);
}

void Object::integer(const char* name, long long v) {
  field(name).out += std::to_string(v);
}

void Object::flag(const char* name, bool v) {
  field(name).out += v ? "true" : "false";
}

void Object::text(const char* name, std::string_view v) {
  append_string(field(name).out, v);
}

void Object::null(const char* name) {
  field(name).out += "null";
}

Array::Array(Text& text) : text_(text) {
  text_.out += '[';
}

Array::~Array() {
  text_.out += ']';
}

Text& Array::next() {
  if (text_.out.back() != '[') text_.out += ',';
  return text_;
}

void Array::text(std::string_view v) {
  append_string(next().out, v);
}

void Array::number(double v) {
  if (!std::isfinite(v)) text_.finite = false;
  append_double(next().out, v);
}

}  // namespace ruota::json
