#include "util/class_files.h"

#include <vector>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/path.h"
#include "runtime/object.h"
#include "runtime/statements/expression.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table_files.h"
#include "util/message_box.h"
#include "util/split.h"

namespace util {
namespace {

struct ClassDefinition {
  std::string name;
  std::string parent;
  std::vector<std::pair<std::string, runtime::Expression>> properties;
};

ClassDefinition ReadDefinition(const runtime::WorkArea& record) {
  ClassDefinition definition{.name = std::string(base::Trim(record.Get("NAME").text())),
                             .parent = std::string(base::Trim(record.Get("PARENT").text()))};
  for (const std::string_view line : SplitLines(record.Get("PROPERTIES").text())) {
    if (base::Trim(line).empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      throw runtime::Error(runtime::ErrorCode::kSyntax,
                           "A property of the class " + definition.name + " has no value.");
    }
    definition.properties.emplace_back(base::Trim(line.substr(0, equals)),
                                       runtime::Expression(line.substr(equals + 1)));
  }
  return definition;
}

runtime::ObjectPtr Create(runtime::Runtime& runtime, const ClassDefinition& definition,
                          runtime::Arguments arguments) {
  const runtime::ProgramScope scope(runtime, definition.name);  // Ends a circle of parents.
  runtime::ObjectPtr object = definition.parent.empty()
                                  ? std::make_shared<runtime::Object>()
                                  : runtime.CreateObject(definition.parent, arguments);
  for (const auto& [name, expression] : definition.properties) {
    if (object->HasProperty(name)) {
      object->SetProperty(name, expression.Evaluate(runtime));
    } else {
      object->AddProperty(name, expression.Evaluate(runtime));
    }
  }
  return object;
}

void AddClasses(runtime::Runtime& runtime, const std::string& path) {
  const runtime::PrivateDataEnvironment environment(runtime.tables());
  runtime::WorkArea& table =
      environment.tables().Use(path, {.alias = "classes", .access = runtime::TableAccess::kShared});
  std::vector<ClassDefinition> definitions;
  for (; !table.Eof(); table.Skip()) {
    if (!table.IsDeleted()) definitions.push_back(ReadDefinition(table));
  }
  for (const ClassDefinition& definition : definitions) {
    if (runtime.library().HasClass(definition.name)) continue;
    runtime.library().AddClass(definition.name,
                               [definition](runtime::Runtime& owner, runtime::Arguments arguments) {
                                 return runtime::Value(Create(owner, definition, arguments));
                               });
  }
}

std::vector<std::string> SearchedFolders(runtime::Variables& variables) {
  std::vector<std::string> folders = {"CLASSES", "..", ""};
  const runtime::Value* program_folder = variables.Find("gcProgDir");
  if (program_folder != nullptr && program_folder->is_text()) {
    const std::string& folder = program_folder->text();
    folders.insert(folders.begin(), {folder, base::JoinPath(folder, "..")});
  }
  return folders;
}

}  // namespace

bool OpenClass(runtime::Runtime& runtime, const std::string& name) {
  const std::string file = base::WithExtension(name, ".CLB");
  for (const std::string& folder : SearchedFolders(runtime.variables())) {
    const std::string path = base::JoinPath(folder, file);
    if (base::FileExists(path) && base::FileExists(runtime::MemoPathOf(path))) {
      AddClasses(runtime, path);
      return true;
    }
  }
  runtime.screen().ShowMessageBox(
      "Cannot Find Class Library \"" + file + "\" / \"" + runtime::MemoPathOf(file) + '"', mbxexcl,
      "Error Loading Class");
  return false;
}

}  // namespace util
