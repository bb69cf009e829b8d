#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/error.h"
#include "util/byte_packing.h"
#include "util/struct.h"

namespace util {
namespace {

using runtime::Value;

// Blocks in a map, at addresses that a 32-bit record can hold.
class TestMemory final : public MemoryBlocks {
 public:
  std::map<Address, std::string> blocks;
  std::vector<Address> released;

 private:
  Address Place(std::string_view bytes) override {
    next_ += 0x100;
    blocks[next_] = bytes;
    return next_;
  }
  void Release(Address address) override {
    released.push_back(address);
    blocks.erase(address);
  }
  std::string Copy(Address address, std::size_t size) const override {
    return blocks.at(address).substr(0, size);
  }
  std::optional<std::size_t> ForeignSize(Address address) const override {
    const auto block = blocks.find(address);
    if (block == blocks.end()) return std::nullopt;
    return block->second.size();
  }

  Address next_ = 0x10000000;
};

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

class StructTest : public testing::Test {
 protected:
  runtime::Settings settings_;
  TestMemory memory_;
  Struct record_{settings_, memory_};

  std::string FieldBytes(std::size_t number) const {
    const Struct::Field& field = record_.fields().at(number - 1);
    return record_.structure().substr(field.offset, field.length);
  }
};

TEST_F(StructTest, EncodesEachTypeInItsOwnBytes) {
  struct Case {
    const char* type;
    Value declared;
    Value assigned;
    std::string bytes;
    Value read;
  };
  const std::vector<Case> cases = {
      {"BYTE", 0, 258, Bytes({2}), 2},
      {"short", 0, 65535, Bytes({255, 255}), 65535},
      {"HANDLE", 0, 65537, Bytes({1, 0}), 1},
      {"DWORD", 0, 4294967295.0, Bytes({255, 255, 255, 255}), 4294967295.0},
      {"LONG", 0, -1, Bytes({255, 255, 255, 255}), 4294967295.0},
      {"STRING", "abcd", "xyz123", "xyz1", "xyz1"},
      {"STRING", "abcd", "x", Bytes({'x', 0, 0, 0}), Bytes({'x', 0, 0, 0})},
      {"PASCAL_STRING", "abc", "xy", Bytes({2, 'x', 'y', 0}), "xy"},
      {"PASCAL_STRING", "abc", "wxyz", Bytes({3, 'w', 'x', 'y'}), "wxy"},
      {"BOOL", false, true, Bytes({0}), true},
      {"LOGICAL", true, false, Bytes({1}), false},
      {"PASCAL_BOOLEAN", false, true, Bytes({1}), true},
      {"DOUBLE", 0, 1.5, Bytes({63, 248, 0, 0, 0, 0, 0, 0}), 1.5},
      {"FLOAT64", 1, 0, std::string(8, '\0'), 0},
      {"FLOAT", 0, -2, Bytes({192, 0, 0, 0}), -2},
      {"SINGLE", 0, 0.15625, Bytes({62, 32, 0, 0}), 0.15625},
      {"PASCAL_REAL", 0, 1, Bytes({0, 0, 0, 0, 0, 129}), 1},
      {"FLOAT48", 0, -1.5, Bytes({192, 0, 0, 0, 0, 129}), -1.5},
      {"FLOAT48", 0, 1e-40, std::string(6, '\0'), 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.type) + " " + base::ToHex(test.bytes));
    Struct record(settings_, memory_);
    ASSERT_TRUE(record.AddField("before", "BYTE", 7));
    ASSERT_TRUE(record.AddField("field", test.type, test.declared));
    ASSERT_TRUE(record.AddField("after", "BYTE", 9));
    record.Fld_Assign(test.assigned, "field");
    EXPECT_EQ(record.structure(), '\7' + test.bytes + '\11');
    EXPECT_EQ(record.Fld_Access(2), test.read);
  }
}

TEST_F(StructTest, DescribesANetworkResource) {
  Struct_NETRESOURCE resource(settings_, memory_);
  EXPECT_EQ(resource.structure(), std::string(32, '\0'));
  resource.Fld_Assign(1, "dwType");
  EXPECT_EQ(resource.structure(), std::string(4, '\0') + '\1' + std::string(27, '\0'));
  EXPECT_EQ(resource.Fld_Access("DWTYPE"), 1);
  EXPECT_TRUE(resource.Fld_Access("DWORD").is_null());
  EXPECT_TRUE(resource.Fld_Access(9).is_null());

  resource.Fld_Assign("\\\\server\\share", "lpRemoteName");
  EXPECT_EQ(resource.Fld_Access("lpRemoteName"), "\\\\server\\share");
  EXPECT_EQ(resource.Fld_Access("lpLocalName"), "");
}

TEST_F(StructTest, FreesOnlyTheBlocksItMade) {
  auto record = std::make_unique<Struct>(settings_, memory_);
  ASSERT_TRUE(record->AddField("text", "@STRING", "first"));
  const Struct::Address first = buf2dword(record->structure());
  record->Fld_Assign("second", "text");
  EXPECT_EQ(memory_.released, std::vector{first});
  EXPECT_EQ(record->Fld_Access("text"), "second");

  // An address that the caller made stays the caller's.
  ASSERT_TRUE(record_.AddField("x", "LONG", 1));
  const Struct::Address callers = record_.StructureToPtr();
  const Struct::Address own = record_.StructureToPtr();
  record->Fld_Assign(callers, "text");
  record->Fld_Assign(0, "text");
  record->Fld_Assign(own, "text");
  record.reset();
  EXPECT_EQ(memory_.released.size(), 2U);
  EXPECT_TRUE(memory_.blocks.contains(callers));
  EXPECT_TRUE(memory_.blocks.contains(own));

  record_.FreePtr(own);
  EXPECT_FALSE(memory_.blocks.contains(own));
}

TEST_F(StructTest, KeepsItsLengthUnlessTold) {
  ASSERT_TRUE(record_.AddField("a", "WORD", 1));
  ASSERT_TRUE(record_.AddField("b", "WORD", 2));
  record_.Structure_Assign(std::string("\5\0\6\0\7", 5));
  EXPECT_EQ(record_.structure(), std::string("\5\0\6\0", 4));
  record_.Structure_Assign("\5");
  EXPECT_EQ(record_.structure(), std::string("\5\0\0\0", 4));
  record_.Structure_Assign(12);
  EXPECT_EQ(record_.structure(), std::string("\5\0\0\0", 4));
  record_.bypassstructureprotection = true;
  record_.Structure_Assign("\5");
  EXPECT_EQ(record_.structure(), "\5");
  EXPECT_EQ(record_.Fld_Access("b"), 0);

  record_.PtrToStructure(memory_.Allocate("\1\2\3", nullptr));
  EXPECT_EQ(record_.structure(), "\1\2\3");
}

TEST_F(StructTest, TellsTheDeveloperOfMistakes) {
  EXPECT_FALSE(record_.AddField("a", "QWORD", 1));
  EXPECT_FALSE(record_.AddField("a", "STRING", 1));
  EXPECT_TRUE(record_.fields().empty());
  ASSERT_TRUE(record_.AddField("a", "WORD", 1));
  EXPECT_THROW(record_.Fld_Assign("text", "a"), runtime::Error);
  EXPECT_EQ(record_.structure(), std::string("\1\0", 2));
  record_.Fld_Assign(2, "none");
  EXPECT_EQ(record_.structure(), std::string("\1\0", 2));

  settings_.assertions = true;
  for (const Value& index : {Value("none"), Value(true), Value("a.sub")}) {
    EXPECT_THROW(record_.Fld_Access(index), runtime::Error) << runtime::ToText(index);
  }
  EXPECT_THROW(record_.AddField("b", "STRING", 1), runtime::Error);
}

TEST_F(StructTest, ConvertsOnRequest) {
  EXPECT_EQ(record_.TypeLen("PASCAL_STRING", "abc"), 4);
  EXPECT_EQ(record_.TypeLen("DOUBLE", "abc"), 8);
  EXPECT_EQ(record_.ValToType(258, "WORD", {}), Bytes({2, 1}));
  EXPECT_EQ(record_.TypeToVal(Bytes({2, 1}), "WORD", 0), 258);
  EXPECT_EQ(record_.TypeToVal(Bytes({0, 0, 0}), "DOUBLE", 0), 0);
  EXPECT_TRUE(record_.ValToType(1, "NONE", {}).is_null());
}

TEST_F(StructTest, DumpsItsBytesAndFields) {
  ASSERT_TRUE(record_.AddField("count", "WORD", 258));
  ASSERT_TRUE(record_.AddField("a_rather_long_field_name", "BYTE", 1));
  EXPECT_EQ(record_.DebugShowStruct(),
            "Structure Class Struct\r\n"
            "   2   1   1\r\n"
            "  COUNT            WORD        258                 :   2   1\r\n"
            "  A_RATHER_LONG_FIELD_NAME  BYTE        1                   :   1\r\n");
}

}  // namespace
}  // namespace util
