// The address's record of the keys a link replays: never more than a link takes, made anew from
// the last key taken on the main menu, or cut until the program is on the menu again.
#include "platform/link_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruota {
namespace {

using Change = LinkRecord::Change;

// A key typed: its text, and whether the program took it on the main menu.
struct Typed {
  const char* key;
  bool on_menu;
};

TEST(LinkRecord, HoldsAtMostWhatALinkReplays) {
  struct Case {
    const char* why;
    std::vector<Typed> keys;
    std::string script;  // after the last key
    Change last;         // what the last key did
  };
  // A link replays at most 4 keys here.
  for (const Case& c : {
           Case{"every key, up to the limit",
                {{"4", true}, {"1", false}, {"3", false}, {"{Enter}", false}},
                "413{Enter}",
                Change::appended},
           Case{"a return to the menu keeps the keys before it while they fit",
                {{"4", true}, {"{Esc}", false}, {"R", false}, {"5", true}},
                "4{Esc}R5",
                Change::appended},
           Case{"past the limit, the keys from the last on the menu",
                {{"4", true}, {"1", false}, {"R", false}, {"5", true}, {"2", false}},
                "52",
                Change::restarted},
           Case{"past the limit on the menu itself, that key alone",
                {{"4", true}, {"1", false}, {"2", false}, {"R", false}, {"3", true}},
                "3",
                Change::restarted},
           Case{"past the limit with no key on the menu since the first: cut",
                {{"4", true}, {"1", false}, {"2", false}, {"3", false}, {"5", false}},
                "",
                Change::cut},
           Case{"cut, nothing is recorded away from the menu",
                {{"4", true}, {"1", false}, {"2", false}, {"3", false}, {"5", false}, {"R", false}},
                "",
                Change::none},
           Case{"cut, the menu starts the record again",
                {{"4", true},
                 {"1", false},
                 {"2", false},
                 {"3", false},
                 {"5", false},
                 {"R", false},
                 {"1", true},
                 {"2", false}},
                "12",
                Change::appended},
       }) {
    LinkRecord record(4);
    Change last = Change::none;
    for (const Typed& t : c.keys) last = record.take(t.key, t.on_menu);
    EXPECT_EQ(record.script(), c.script) << c.why;
    EXPECT_EQ(last, c.last) << c.why;
    EXPECT_LE(record.size(), 4u) << c.why;
  }
}

TEST(LinkRecord, ANewRunStartsEmptyAndUncut) {
  LinkRecord record(2);
  for (const char* key : {"4", "1", "3"}) record.take(key, false);
  ASSERT_TRUE(record.cut());
  record.clear();
  EXPECT_FALSE(record.cut());
  EXPECT_EQ(record.take("4", false), Change::appended);
  EXPECT_EQ(record.script(), "4");
}

}  // namespace
}  // namespace ruota
