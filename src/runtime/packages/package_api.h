/* All that an application package needs to talk to the launcher. It is plain C, so a package can be
 * built with any compiler. docs/packages.md walks through an example.
 *
 * Later versions only add members at the end of LoaderApi, so an old package keeps working. A
 * launcher refuses a package that was built for a later version than its own. */
#ifndef LOADER_PACKAGE_API_H
#define LOADER_PACKAGE_API_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LOADER_API_VERSION 1

/* A handle to a value. It lives until it is released, or until the procedure of the package during
 * which it was made returns. Where a function takes a handle, NULL stands for the null value. */
typedef struct LoaderValue LoaderValue;
typedef struct LoaderApi LoaderApi;

enum LoaderType {
  LOADER_LOGICAL,
  LOADER_NULL,
  LOADER_NUMBER,
  LOADER_TEXT,
  LOADER_DATE,
  LOADER_DATETIME,
  LOADER_ARRAY,
  LOADER_OBJECT
};

/* A procedure or method of the package. `data` is what was given when it was defined. */
typedef LoaderValue* (*LoaderProcedure)(const LoaderApi* api, void* data, LoaderValue** arguments,
                                        int count);

/* Names are case-blind, and texts are bytes in the ANSI code page.
 *
 * A function that fails first goes to the error handler, where the user may retry it or end the
 * program; when it is ignored, the function returns NULL or 0. With no handler in force (during an
 * update, and after `begin_try`) the error stays pending instead: every later function fails at
 * once, and the package's caller gets the error when the procedure returns. */
struct LoaderApi {
  int version;

  /* Making values. Dates come from `evaluate`, as in "{^2024/3/5}". */
  LoaderValue* (*logical)(const LoaderApi* api, int truth);
  LoaderValue* (*number)(const LoaderApi* api, double number);
  LoaderValue* (*text)(const LoaderApi* api, const char* text);
  LoaderValue* (*bytes)(const LoaderApi* api, const char* bytes, size_t length);
  LoaderValue* (*array)(const LoaderApi* api, int rows, int columns); /* 0 columns: a list. */
  void (*release)(const LoaderApi* api, LoaderValue* value);

  /* Reading them. `to_text` converts any value; its result ends in a zero byte, is never NULL and
   * lives as long as the handle. `length` may be NULL. */
  enum LoaderType (*type_of)(const LoaderApi* api, LoaderValue* value);
  int (*is_true)(const LoaderApi* api, LoaderValue* value);
  double (*to_number)(const LoaderApi* api, LoaderValue* value);
  const char* (*to_text)(const LoaderApi* api, LoaderValue* value, size_t* length);
  /* Changes what a handle holds: how a procedure of the package answers through an argument. */
  int (*assign)(const LoaderApi* api, LoaderValue* target, LoaderValue* value);

  /* The library. Arguments are passed by reference: a handle holds afterwards what the procedure
   * stored in it. */
  LoaderValue* (*call)(const LoaderApi* api, const char* procedure, LoaderValue** arguments,
                       int count);
  LoaderValue* (*create)(const LoaderApi* api, const char* class_name, LoaderValue** arguments,
                         int count);

  /* Members of an object. With subscripts, an element of that property; with NULL for `name`, an
   * element of the array `owner`. */
  LoaderValue* (*get_member)(const LoaderApi* api, LoaderValue* owner, const char* name,
                             LoaderValue** subscripts, int count);
  int (*set_member)(const LoaderApi* api, LoaderValue* owner, const char* name,
                    LoaderValue** subscripts, int count, LoaderValue* value);
  LoaderValue* (*call_method)(const LoaderApi* api, LoaderValue* object, const char* name,
                              LoaderValue** arguments, int count);

  /* Variables. `set_variable` makes a private one where there is none of that name. */
  int (*has_variable)(const LoaderApi* api, const char* name);
  LoaderValue* (*get_variable)(const LoaderApi* api, const char* name);
  int (*set_variable)(const LoaderApi* api, const char* name, LoaderValue* value);
  int (*set_public)(const LoaderApi* api, const char* name, LoaderValue* value);

  /* Statements and expressions, as docs/statements.md describes them. */
  int (*execute)(const LoaderApi* api, const char* statement);
  LoaderValue* (*evaluate)(const LoaderApi* api, const char* expression);

  /* Makes code of the package callable by name for as long as the package is loaded. */
  int (*define_procedure)(const LoaderApi* api, const char* name, LoaderProcedure procedure,
                          void* data);
  int (*define_method)(const LoaderApi* api, LoaderValue* object, const char* name,
                       LoaderProcedure method, void* data);

  /* Errors. Between `begin_try` and `end_try` the handler is not asked. `end_try` clears the
   * pending error and returns its number, or 0; `message` may be NULL, and what it receives lives
   * until the next `end_try`. A loop should stop once `failed` says that an error is pending. */
  void (*begin_try)(const LoaderApi* api);
  int (*end_try)(const LoaderApi* api, const char** message);
  int (*failed)(const LoaderApi* api);
};

/* What a package exports. The first two are required. */
int LoaderApiVersion(void);               /* Returns LOADER_API_VERSION. */
void LoaderMain(const LoaderApi* api);    /* The application. */
void InstallUpdate(const LoaderApi* api); /* Sets the variable `result` to true on success. */
void AppVer(const LoaderApi* api);        /* Sets `result` to the version, such as "1.2.3". */
void OnError(const LoaderApi* api);       /* Puts the package's error handler back in force. */
void die(const LoaderApi* api);           /* Ends the application; F12 in the console. */

#ifdef __cplusplus
}
#endif

#endif
