// What the form "Update Software" lists and does, without its window: one line for each
// application, followed after the check by one for each message from the publisher.

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loader/applications.h"
#include "loader/services.h"
#include "loader/updates.h"
#include "loader/user_messages.h"

namespace loader {

class UpdateList {
 public:
  struct Line {
    std::string name;
    std::string status;
    std::string detail;

    bool operator==(const Line&) const = default;
  };

  // How the form begins, by the applications' update modes.
  enum class Opening { kNotAtAll, kAskingUser, kCheckingAtOnce };

  // Reads the key files. `changed` is called whenever Lines() has changed in a long operation.
  UpdateList(Services& services, std::function<void()> changed);

  Opening opening() const;
  std::vector<Line> Lines() const;

  // What the description box shows for a line (counted from 0); empty for no line.
  std::string Description(size_t line) const;

  // Asks the server about each application.
  void Check();
  bool HasUpdates() const;

  // Downloads and installs the updates found. True when one of them brought a newer launcher and
  // that has been started, so that this one must end at once.
  bool GetUpdates();

  // A double click: steps an application's update mode, or opens a message's web page. Returns the
  // text of the error when the mode could not be stored.
  std::optional<std::string> Activate(size_t line);

 private:
  struct Row {
    Application application;
    std::string status = {};
    std::string detail = {};
    std::string description = {};
    std::optional<Update> update = {};
  };
  struct MessageRow {
    std::string application_name;
    UserMessage message;
  };

  std::string AutoMarker() const { return services_.folders.gcDataDir + "Auto.upd"; }
  size_t nAppCnt() const { return aApps.size(); }
  size_t nMsgCnt() const { return aMsgs.size(); }
  const UserMessage* MessageAt(size_t line) const;
  void CheckRow(Row& row);
  void StepMode(Row& row);

  Services& services_;
  std::function<void()> changed_;
  bool all_automatic_;
  std::vector<Row> aApps;
  std::vector<MessageRow> aMsgs;
};

}  // namespace loader
