#include <gmock/gmock.h>

#include "base/ascii.h"
#include "runtime/object.h"
#include "support/temp_folder.h"
#include "util/routine_fixture.h"
#include "util/serialization.h"

namespace util {
namespace {

class ObjectsTest : public RoutineFixture {
 protected:
  void Do(std::initializer_list<std::string> statements) {
    for (const std::string& statement : statements) runtime::Execute(runtime_, statement);
  }
};

TEST_F(ObjectsTest, ACollectionPrefersExactKeys) {
  Do({"c = CreateObject('KeyedCollection')"});
  Expect({{"c.Add('ten', 'K10')", 1},
          {"c.Add('one', 'K1')", 2},
          {"c.Add('uno', 'k1 ')", 2},
          {"c.Add('free') + c.Add('free')", 7},
          {"c.items('k1') + c.item('K') + c.names(2)", "unotenK1"},
          {"c.items(5)", Value::Null()},
          {"c.Delete('K10')", true},
          {"c.Delete('K10')", false},
          {"c.count", 3}});
  Do({"c.items('K1') = 'eins'", "c.items('none') = 0", "c.names(3) = 'Last'"});
  Expect({{"c.ItemData(1)", "eins"}, {"c.IndexOf('LAST')", 3}, {"c.count", 3}});
  Do({"c.Clear()", "c.Add(1, 'only')", "c.Delete(1)"});
  Expect({{"c.IndexOf('only')", 0}});
}

TEST_F(ObjectsTest, ClearingDisposesOfItemsDespiteCyclesAndErrors) {
  const auto failing = std::make_shared<runtime::Object>();
  failing->AddMethod("GarbageCollect",
                     [](runtime::Arguments) -> Value { throw std::runtime_error("Stuck."); });
  Set("failing", runtime::ObjectPtr(failing));
  Do({"c = CreateObject('KeyedCollection')", "inner = CreateObject('KeyedCollection')",
      "inner.Add(c)", "c.Add(inner)", "c.Clear(.F.)"});
  Expect({{"inner.count", 1}});
  Do({"c.Add(failing)", "c.Add(inner)", "c.GarbageCollect()"});
  Expect({{"c.count + inner.count", 0}});
  EXPECT_THAT(
      screen_.wait_window,
      testing::MatchesRegex(R"(KeyedCollection Error! KeyedCollection Clear \([0-9]+\) Stuck.)"));

  Set("debug", true);
  Do({"c.Add(failing)", "c.Clear()"});
  EXPECT_EQ(screen_.debugger_stops, 2);
  EXPECT_THAT(screen_.debug_output, testing::StartsWith("Error! KeyedCollection Clear ("));
}

TEST_F(ObjectsTest, ADecoratorForwardsWhatItLacks) {
  Do({"c = CreateObject('KeyedCollection')", "d = CreateObject('Decorator', c)", "d.Add(1, 'a')",
      "d.items('a') = 2", "d.name = 'wrapped'", "AddProperty(d, 'count', 9)"});
  Expect({{"d.items(1) + d.count + c.count", 12}, {"c.name", "wrapped"}});
  EXPECT_THROW(Evaluate("d.nothing"), runtime::Error);

  Do({"d.oDecorated = d"});
  EXPECT_THROW(Evaluate("d.Add(1)"), runtime::Error);
  Do({"d.oDecorated = NULL"});
}

TEST_F(ObjectsTest, ARecordDecoratorEditsACopyOfTheRecord) {
  const support::TempFolder folder;
  Do({"CREATE TABLE '" + folder.Path("t") + "' (id I, note M)", "APPEND BLANK", "REPLACE id WITH 4",
      "r = CreateObject('RecordDecorator')", "r.Scatter()", "r.id = r.id + 1", "r.note = 'hi'"});
  Expect({{"id", 4}, {"r.Gather()", true}, {"STR(id, 1) + note", "5hi"}});
  Do({"USE"});
}

TEST_F(ObjectsTest, SerialisesEveryKindOfRow) {
  Do({"inner = CreateParameterObject('a', 2, 'Parent', 1, 'dangling')",
      "o = CreateParameterObject('a', 1.5, 'b', '%<x>[\"]' + CHR(39) + CHR(13) + CHR(10), "
      "'member', inner, 'd', {^2024/3/5}, 't', {^2024/3/5 9:05:00}, 'e', {}, 'f', {/:}, 'l', .T., "
      "'n', NULL)",
      "AddProperty(inner, 'owner', o)", "text = SerializeObject(o)", "inner.owner = 0"});
  EXPECT_EQ(Evaluate("text").text(), base::ReplaceAll(R"(<?XML version="1.0" encoding="UTF-8" ?>
<object class="empty">
  <property name="A" type="NUMERIC">1.5</property>
  <property name="B" type="CHARACTER">%25%3Cx%3E%5B%22%5D%27%0D%0A</property>
  <property name="MEMBER" type="OBJECT">

    <object class="empty">
      <property name="A" type="NUMERIC">2</property>
      <property name="PARENT" type="CHARACTER">Parent Object</property>
      <property name="OWNER" type="CHARACTER">Error Serializing: The object contains itself.</property>

    </object>
  </property>
  <property name="D" type="DATE">{^ 2024/3/5}</property>
  <property name="T" type="DATETIME">{^2024/3/5 9:5:0}</property>
  <property name="E" type="DATE">{}</property>
  <property name="F" type="DATETIME">{/:}</property>
  <property name="L" type="LOGICAL">.T.</property>
  <property name="N">Error Serializing</property>

</object>)",
                                                      "\n", "\r\n"));
  Expect({{"SerializeObject(CreateObject('Empty'), 1)",
           "    <object class=\"empty\">\r\n\r\n    </object>"}});

  Do({"back = DeSerializeObject(text)"});
  Expect({{"back.a", 1.5},
          {"LEFT(back.b, 7)", "%25%3Cx"},
          {"back.parent", "Parent Object"},
          {"back.d = o.d AND back.t = o.t AND back.l", true},
          {"back.e", runtime::Date()},
          {"back.f", runtime::DateTime()},
          {"ISNULL(back.member) AND ISNULL(back.n)", true}});

  const std::string text = Evaluate("text").text();
  for (const std::size_t cut : {std::size_t{0}, text.find("\"D\""), text.size() - 1}) {
    EXPECT_THROW(DeSerializeObject(text.substr(0, cut)), runtime::Error) << cut;
  }
}

TEST(DeSerializeObject, ReadsValuesOnlyAsData) {
  const runtime::ObjectPtr object = DeSerializeObject(
      R"x(<PROPERTY name="a" type="NUMERIC">ABS(1)</PROPERTY><property name="b c" type="C">x</property>)x"
      R"(<property name="d" type="DATE">{^2023/2/30}</property></Object>)");
  EXPECT_THAT(object->PropertyNames(), testing::ElementsAre("A", "D"));
  EXPECT_TRUE(object->GetProperty("a").is_null() && object->GetProperty("d").is_null());
}

}  // namespace
}  // namespace util
