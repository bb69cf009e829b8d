/* A package that runs the lines of script.txt. A line that begins with "=" is an expression, whose
 * value becomes a line of results.txt; the procedure Note does the same with its first argument. */

#include <stdio.h>
#include <string.h>

#include "runtime/packages/package_api.h"

int LoaderApiVersion(void) { return LOADER_API_VERSION; }

static void Record(const LoaderApi* api, LoaderValue* value) {
  FILE* results = fopen("results.txt", "ab");
  if (results == NULL) return;
  fprintf(results, "%s\n", value != NULL ? api->to_text(api, value, NULL) : "(ignored)");
  fclose(results);
}

static LoaderValue* Note(const LoaderApi* api, void* data, LoaderValue** arguments, int count) {
  (void)data;
  if (count > 0) Record(api, arguments[0]);
  return api->logical(api, 1);
}

void LoaderMain(const LoaderApi* api) {
  FILE* script = fopen("script.txt", "r");
  if (script == NULL) return;
  api->define_procedure(api, "Note", Note, NULL);
  char line[1000];
  while (fgets(line, sizeof line, script) != NULL) {
    line[strcspn(line, "\n")] = '\0';
    if (line[0] == '=') {
      Record(api, api->evaluate(api, line + 1));
    } else {
      api->execute(api, line);
    }
  }
  fclose(script);
}
