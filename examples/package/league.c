/* A small application package: each run enters one more player into the table "players", under an
 * ID from the library's NextID, and says so in a message box. See docs/packages.md. */

#include <stdio.h>

#include "runtime/packages/package_api.h"

int LoaderApiVersion(void) { return LOADER_API_VERSION; }

static int Holds(const LoaderApi* api, const char* condition) {
  return api->is_true(api, api->evaluate(api, condition));
}

static void OpenPlayers(const LoaderApi* api) {
  if (!Holds(api, "Exist(gcDataDir + 'players.dbf')")) {
    api->execute(api, "CREATE TABLE (gcDataDir + 'players.dbf') (id N(6), joined D, version C(9))");
    api->execute(api, "INDEX ON id TAG id");
    api->execute(api, "USE");
  }
  api->execute(api, "USE (gcDataDir + 'players.dbf') SHARED ORDER id");
}

/* Returns the new player's ID. */
static int AddPlayer(const LoaderApi* api) {
  LoaderValue* names[] = {api->text(api, "players"), api->text(api, "id"), api->text(api, "id")};
  LoaderValue* id = api->call(api, "NextID", names, 3);
  api->set_variable(api, "new_id", id);
  api->execute(api, "APPEND BLANK");
  api->execute(api, "REPLACE id WITH new_id, joined WITH DATE(), version WITH '" VERSION "'");
  return (int)api->to_number(api, id);
}

void LoaderMain(const LoaderApi* api) {
  /* The launcher leaves this marker beside a package that it has just installed. */
  const int updated = Holds(api, "SafeDel(gcDataDir + 'LEAGUE.UPD')");

  OpenPlayers(api);
  const int id = AddPlayer(api);
  api->execute(api, "USE");

  char message[100];
  snprintf(message, sizeof message, "This is League " VERSION "%s.\rPlayer %d has joined.",
           updated ? ", just updated" : "", id);
  LoaderValue* arguments[] = {api->text(api, message), api->number(api, 64),
                              api->text(api, "League")};
  api->call(api, "MessageBox", arguments, 3);
}

/* A real application would bring its tables up to the new version here. */
void InstallUpdate(const LoaderApi* api) { api->set_variable(api, "result", api->logical(api, 1)); }

void AppVer(const LoaderApi* api) { api->set_variable(api, "result", api->text(api, VERSION)); }
