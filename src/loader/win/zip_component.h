#pragma once

#include "loader/services.h"

namespace loader {

// Archives through the automation object "BrixZip.Archive". The thread must be in an apartment.
class ZipComponent final : public Archives {
 public:
  explicit ZipComponent(User& user) : user_(user) {}

  bool EnsureBrixZip() override;
  std::vector<std::string> Extract(const std::string& archive, const std::string& folder) override;

 private:
  User& user_;
};

}  // namespace loader
