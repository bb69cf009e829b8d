#pragma once

#include <memory>
#include <string>

#include "runtime/packages/package.h"

namespace runtime {

// The ModuleLoader of a Windows program. Throws ErrorCode::kInvalidPackage.
std::unique_ptr<Module> LoadModule(const std::string& path);

}  // namespace runtime
