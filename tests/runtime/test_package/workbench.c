/* The package that the screen's system tests drive: a form with a date field, a text field and a
 * calendar window, whose keys run through the package's own message loop. */

#include <stdio.h>
#include <windows.h>

#include "runtime/packages/package_api.h"

enum { kDateField = 1, kNoteField };

static const LoaderApi* loader;

int LoaderApiVersion(void) { return LOADER_API_VERSION; }

void OnError(const LoaderApi* api) { api->execute(api, "WAIT WINDOW 'OnError ran' NOWAIT"); }

static LoaderValue* Log(const LoaderApi* api, void* data, LoaderValue** arguments, int count) {
  FILE* log = fopen(data, "ab");
  for (int i = 0; i < count; ++i) fprintf(log, "%s|", api->to_text(api, arguments[i], NULL));
  fclose(log);
  return NULL;
}

static LRESULT CALLBACK FormProcedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
  if (id == WM_COMMAND && HIWORD(wparam) == EN_SETFOCUS) {
    loader->execute(loader, "Calendar('WHEN')");
  } else if (id == WM_SETFOCUS) {
    SetFocus(GetDlgItem(window, kDateField));
  } else if (id == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, id, wparam, lparam);
}

static HWND Registered(const char* procedure, const char* name, HWND window) {
  LoaderValue* arguments[] = {loader->text(loader, name),
                              loader->number(loader, (double)(INT_PTR)window)};
  loader->call(loader, procedure, arguments, 2);
  return window;
}

static void AddField(HWND form, const char* variable, INT_PTR id) {
  Registered("RegisterField", variable,
             CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10,
                           30 * (int)id - 20, 150, 22, form, (HMENU)id, NULL, NULL));
}

void LoaderMain(const LoaderApi* api) {
  loader = api;
  api->execute(api, "due = {^2024/2/28}");
  api->execute(api, "note = ''");
  api->execute(api, "BindKey('F2', 'DO command')");
  api->execute(api, "BindKey('F3', '? missing')");
  api->set_public(api, "oApp", api->create(api, "Empty", NULL, 0));
  api->define_method(api, api->get_variable(api, "oApp"), "Log", Log, "log.txt");

  const WNDCLASSA form_class = {.lpfnWndProc = FormProcedure,
                                .hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1),
                                .lpszClassName = "Workbench"};
  RegisterClassA(&form_class);
  HWND form = Registered("RegisterWindow", "form",
                         CreateWindowA("Workbench", "Workbench", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                       150, NULL, NULL, NULL, NULL));
  Registered("RegisterWindow", "calendar",
             CreateWindowA("EDIT", "Calendar", WS_OVERLAPPEDWINDOW, 420, 100, 200, 150, form, NULL,
                           NULL, NULL));
  AddField(form, "due", kDateField);
  AddField(form, "note", kNoteField);
  ShowWindow(form, SW_SHOW);
  SetForegroundWindow(form);

  MSG message;
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  DestroyWindow(form);
  UnregisterClassA("Workbench", NULL);
}
