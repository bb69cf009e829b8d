// Messages that the publisher addresses to the users of certain versions.
//
// A message is a pair of files on the update page, "application" + mask + ".msg.info" (plain text)
// and the same with ".msg.html". The mask is a version whose three parts each follow a mark:
//
//   .01.%%.___   any version that fits; "%" stands for any run of characters and "_" for any one
//   (02.00.000   versions up to and including 2.0.0
//   .01)05.000   versions of major 1, from 1.5.0 on

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loader/services.h"

namespace loader {

struct UserMessage {
  std::string page_url;
  std::string text;
};

bool MaskApplies(std::string_view mask, std::string_view installed_version);

// The names, without their ".msg.info", of the messages in `page` for the installed version.
std::vector<std::string> MessageNames(std::string_view application, std::string_view page,
                                      std::string_view installed_version);

// Those messages with their texts, read from the server. One that cannot be read is left out.
// `page_url` ends in "/".
std::vector<UserMessage> ParseMessages(Services& services, std::string_view application,
                                       std::string_view page, const std::string& page_url,
                                       std::string_view installed_version);

}  // namespace loader
