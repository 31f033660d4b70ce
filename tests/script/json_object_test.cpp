// The workshop's JSON objects: fields in order, nested objects and arrays, and a number that is
// not finite marking the text as not to be written.
#include "script/json_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruota::json {
namespace {

TEST(JsonObject, WritesFieldsNestedObjectsAndArrays) {
  Text t;
  {
    Object o(t);
    o.integer("teeth", 20);
    o.number("module", 0.1);
    o.stored("DE", 43.4f);
    o.flag("ring", false);
    o.text("system", "module");
    o.null("span");
    {
      Object inner(o.field("pins"));
      inner.number("over", 44.929);
    }
    {
      Array list(o.field("list"));
      for (int i = 0; i < 2; ++i) {
        Object row(list.next());
        row.integer("i", i);
      }
    }
    Array names(o.field("names"));
    names.text("a\"b");
    names.text("c");
  }
  EXPECT_EQ(t.out,
            "{\"teeth\":20,\"module\":0.1,\"DE\":43.4,\"ring\":false,\"system\":\"module\","
            "\"span\":null,\"pins\":{\"over\":44.929},\"list\":[{\"i\":0},{\"i\":1}],"
            "\"names\":[\"a\\\"b\",\"c\"]}");
  EXPECT_TRUE(t.finite);
}

TEST(JsonObject, ANumberThatIsNotFiniteMarksTheText) {
  const struct {
    const char* name;
    void (*write)(Object&);
  } cases[] = {
      {"an infinite double", [](Object& o) { o.number("x", INFINITY); }},
      {"a negative infinite double", [](Object& o) { o.number("x", -INFINITY); }},
      {"a double that is not a number", [](Object& o) { o.number("x", std::nan("")); }},
      {"an infinite float", [](Object& o) { o.stored("x", INFINITY); }},
      {"a float that is not a number", [](Object& o) { o.stored("x", std::nanf("")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Text t;
    {
      Object o(t);
      o.number("before", 1);
      c.write(o);
      o.number("after", 2);
    }
    EXPECT_FALSE(t.finite);
  }
}

}  // namespace
}  // namespace ruota::json
