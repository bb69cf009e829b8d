#include "runtime/binding/class_binder.h"
#include "util/struct.h"
#include "util/win/global_memory.h"
#include "util/win/windows_library.h"

namespace util {
namespace {

using runtime::Value;

// A row for each field: name, type name, position from 1, length, nested structure.
runtime::ArrayPtr FieldTable(const Struct& self) {
  constexpr int kColumns = 5;
  std::vector<Value> cells;
  for (const Struct::Field& field : self.fields()) {
    cells.insert(cells.end(),
                 {field.name, field.type_name, field.offset + 1, field.length, field.nested});
  }
  const int rows = std::max(1, static_cast<int>(self.fields().size()));
  auto table = std::make_shared<runtime::Array>(std::move(cells));
  table->Redimension(rows, kColumns);
  return table;
}

template <typename Class>
void BindInGlobalMemory(runtime::Library& library, const std::string& name) {
  struct Bound : Class {
    explicit Bound(const runtime::Settings& settings) : Class(settings, GlobalMemory()) {}
  };
  runtime::BindClass<Bound, const runtime::Settings&>(library, name)
      .Property("structure", &Struct::structure, &Struct::Structure_Assign)
      .Field("bypassstructureprotection", &Struct::bypassstructureprotection)
      .Property("fieldcount", [](const Struct& self) { return self.fields().size(); })
      .Property("arrfields", &FieldTable)
      .Elements("fld", &Struct::Fld_Access, &Struct::Fld_Assign)
      .Method("AddField", &Struct::AddField)
      .Method("TypeLen", &Struct::TypeLen)
      .Method("ValToType", &Struct::ValToType)
      .Method("TypeToVal", &Struct::TypeToVal)
      .Method("Fld_Access", &Struct::Fld_Access)
      .Method("Fld_Assign", &Struct::Fld_Assign)
      .Method("Structure_Assign", &Struct::Structure_Assign)
      .Method("StructureToPtr", &Struct::StructureToPtr)
      .Method("PtrToStructure", &Struct::PtrToStructure)
      .Method("FreePtr", &Struct::FreePtr)
      .Method("AddToStructure", &Struct::AddToStructure)
      .Method("DebugShowStruct", &Struct::DebugShowStruct)
      .Method("Destroy", &Struct::Destroy);
}

}  // namespace

void BindStruct(runtime::Library& library) {
  BindInGlobalMemory<Struct>(library, "Struct");
  BindInGlobalMemory<Struct_NETRESOURCE>(library, "Struct_NETRESOURCE");
}

}  // namespace util
