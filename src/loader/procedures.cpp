#include "loader/procedures.h"

#include <memory>

#include "base/rounding.h"
#include "loader/applications.h"
#include "loader/compression.h"
#include "loader/download.h"
#include "loader/message_box_check.h"
#include "loader/read_url.h"
#include "loader/time_left.h"
#include "loader/updates.h"
#include "loader/user_messages.h"
#include "loader/version.h"
#include "loader/xml_tags.h"
#include "runtime/array.h"
#include "runtime/binding/bind.h"

namespace loader {
namespace {

using runtime::Array;
using runtime::Bind;
using runtime::Library;
using runtime::Runtime;
using runtime::Value;
using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;

Version VersionIn(const Array& parts) {
  return {parts.at(1).integer(), parts.at(2).integer(), parts.at(3).integer()};
}

// Gives `table` one row for each item, or leaves it alone when there are none. Returns the count.
template <typename Item, typename RowOf>
int Tabulate(Array& table, const std::vector<Item>& items, RowOf row_of) {
  const int rows = static_cast<int>(items.size());
  for (int row = 1; row <= rows; ++row) {
    const std::vector<Value> values = row_of(items[row - 1]);
    const int columns = static_cast<int>(values.size());
    table.Redimension(rows, columns);
    for (int column = 1; column <= columns; ++column) table.at(row, column) = values[column - 1];
  }
  return rows;
}

void BindVersions(Library& library) {
  Bind(library, "LoaderVer", &LoaderVer);
  Bind(library, "ParseVer", [](Array& parts, Text text) {
    const Version version = ParseVer(text);
    parts = Array(std::vector<Value>{version.major, version.minor, version.build});
  });
  Bind(library, "FormatVersion", &FormatVersion);
  Bind(library, "aVerComp", [](const Array& left, Text comparison, const Array& right) {
    return aVerComp(VersionIn(left), comparison, VersionIn(right));
  });
  Bind(library, "cVerComp", &cVerComp);
  Bind(library, "VerComp", &VerComp);
  Bind(library, "TestVerComp", [](const runtime::Settings& settings) {
    const bool passed = TestVerComp();
    runtime::Assert(settings, passed, "Versions do not compare as they should.");
    return passed;
  });
}

void BindCompression(Library& library) {
  Bind(library, "zlib", [](Text function, OptionalText data) {
    const std::optional<std::string> result = zlib(function, data.value_or(""));
    return result ? Value(*result) : Value(true);
  });
  Bind(library, "CompressIt", &CompressIt);
  Bind(library, "UnCompressIt", &UnCompressIt);
  Bind(library, "GZIP", [](Text data, OptionalText name) { return GZIP(data, name.value_or("")); });
  Bind(library, "Num2Word",
       [](double number) { return Num2Word(base::Truncate<uint16_t>(number)); });
  Bind(library, "Num2Long",
       [](double number) { return Num2Long(base::Truncate<uint32_t>(number)); });
  Bind(library, "buf2dword", &buf2dword);
}

// The feedback is the name of a procedure that takes the status, the total and the last buffer.
auto FeedbackThrough(Runtime& runtime, Text procedure) {
  return [&runtime, procedure](const Transfer& transfer) {
    std::vector<Value> arguments = {transfer.status, transfer.bytes_read, transfer.last_buffer};
    return runtime.Call(procedure, arguments) != Value(false);
  };
}

void BindTransfers(Library& library, Services& services) {
  Bind(
      library, "ReadURL",
      [&services](Runtime& runtime, Text url, OptionalText feedback, std::optional<int> buffer_size,
                  OptionalText file, OptionalText user_name, OptionalText password) {
        const auto or_null = [](const auto& result) {
          return result ? Value(*result) : Value::Null();
        };
        ReadOptions options;
        if (feedback && !feedback->empty()) options.feedback = FeedbackThrough(runtime, *feedback);
        if (buffer_size > 0) options.buffer_size = static_cast<size_t>(*buffer_size);
        if (user_name && password) options.credentials = {*user_name, *password};
        if (file && !file->empty()) return or_null(ReadURL(services, url, options, *file));
        return or_null(ReadURL(services, url, options));
      });
  Bind(library, "TimeLeft", [&services](Value& marker, double progress, double total, Text format) {
    double start = marker.is_number() ? marker.number() : 0;
    std::string text = TimeLeft(start, base::Round<int64_t>(progress), base::Round<int64_t>(total),
                                format, services.clock.SecondsSinceMidnight());
    marker = start;
    return text;
  });
  // The caller keeps the total size and the start time in variables of its own.
  Bind(library, "ShowDLProg",
       [&services, progress = std::make_shared<DownloadProgress>()](
           Runtime& runtime, double bytes_read, Text buffer, Text file_name) {
         runtime::Variables& variables = runtime.variables();
         progress->pcTotSize = base::Round<int64_t>(variables.Get("pcTotSize").number());
         progress->pnMarker = variables.Get("pnMarker").number();
         const bool go_on =
             ShowDLProg(services, *progress, base::Round<int64_t>(bytes_read), buffer, file_name);
         variables.Assign("pcTotSize", progress->pcTotSize);
         variables.Assign("pnMarker", progress->pnMarker);
         return go_on;
       });
}

void BindUpdates(Library& library, Services& services) {
  Bind(library, "IsValidAppl", &IsValidAppl);
  Bind(library, "XmlExtractTagContents", [](OptionalText text, Text tag, std::optional<int> n) {
    return XmlExtractTagContents(text.value_or(""), tag, n.value_or(1));
  });
  Bind(library, "ParseUpdates",
       [&services](Array& result, Text name, Text page, Text url, Text installed) {
         const std::optional<Update> update = ParseUpdates(services, name, page, url, installed);
         if (!update) return false;
         const auto [major, minor, build] = update->version;
         result = Array(std::vector<Value>{update->download_url, update->description, major, minor,
                                           build, update->version_text});
         return true;
       });
  Bind(library, "ParseMessages",
       [&services](Array& result, Text name, Text page, Text url, Text installed) {
         return Tabulate(
             result, ParseMessages(services, name, page, url, installed),
             [](const UserMessage& m) { return std::vector<Value>{m.page_url, m.text}; });
       });
  Bind(library, "FindApps", [&services](Array& rows) {
    return Tabulate(rows, FindApps(services), [](const Application& a) {
      return std::vector<Value>{a.key_file, a.name,     a.league, a.product,
                                a.version,  a.page_url, a.mode};
    });
  });
  Bind(library, "EnsureBrixZip", [&services] { return services.archives.EnsureBrixZip(); });
  Bind(library, "CheckForUpdates1", [&services] { return CheckForUpdates1(services); });
}

}  // namespace

void BindProcedures(Library& library, Services& services) {
  BindVersions(library);
  BindCompression(library);
  BindTransfers(library, services);
  BindUpdates(library, services);
}

}  // namespace loader
