#include "util/win/network_adapter.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/screen/browse.h"
#include "runtime/tables/data_environments.h"
#include "win32/windows_api.h"

// Needs the Windows header before it.
#include <iphlpapi.h>

namespace util {
namespace {

using runtime::Value;

struct Item {
  std::string_view name;
  std::string_view label;
  Value value;
};

// The bytes of the list, which begins with the record of the first adapter.
std::optional<std::string> AdapterList() {
  ULONG size = 0;
  GetAdaptersInfo(nullptr, &size);
  std::vector<IP_ADAPTER_INFO> records((size / sizeof(IP_ADAPTER_INFO)) + 1);
  if (GetAdaptersInfo(records.data(), &size) != NO_ERROR || size < sizeof(IP_ADAPTER_INFO)) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(records.data()), size);
}

std::string HardwareAddress(const IP_ADAPTER_INFO& adapter, bool in_decimal) {
  std::string text;
  for (const BYTE byte :
       std::span(adapter.Address)
           .first(std::min<UINT>(adapter.AddressLength, MAX_ADAPTER_ADDRESS_LENGTH))) {
    text +=
        in_decimal ? std::to_string(byte) : base::ToHex(std::string(1, static_cast<char>(byte)));
    text += ' ';
  }
  return in_decimal ? text : std::string(base::TrimRight(text));
}

std::vector<Item> ItemsOf(const IP_ADAPTER_INFO& adapter, bool for_report) {
  return {
      {"IP", "Current IP address:", adapter.IpAddressList.IpAddress.String},
      {"NAME", "Adapter name:", adapter.AdapterName},
      {"DESC", "Description:", adapter.Description},
      {"NETMASK", "Net Mask:", adapter.IpAddressList.IpMask.String},
      {"GATEWAY", "Gateway:", adapter.GatewayList.IpAddress.String},
      {"DHCPON", "DHCP enabled:", LOBYTE(adapter.DhcpEnabled) != 0},
      {"DHCPSERVER", "DHCP Server:", adapter.DhcpServer.IpAddress.String},
      {"WINSSERVER", "Wins Server:", adapter.PrimaryWinsServer.IpAddress.String},
      {"MAC", "MAC Address:", HardwareAddress(adapter, for_report)},
      {"INDEX", "Index?:", LOBYTE(adapter.Index)},
      {"TYPE", "Type:", LOBYTE(adapter.Type)},
  };
}

void BrowseBytes(runtime::Runtime& runtime, std::string_view bytes) {
  runtime::DataEnvironment& tables = runtime.tables().Current();
  if (const runtime::WorkArea* earlier = tables.Find("cs")) tables.Close(earlier->number());
  runtime::WorkArea& table = tables.CreateTemporary(
      "cs", {{"asc", runtime::FieldType::kInteger}, {"ch", runtime::FieldType::kText, 1}});
  for (const char byte : bytes) {
    table.Append({{"asc", static_cast<unsigned char>(byte)}, {"ch", std::string(1, byte)}});
  }
  table.GoTop();
  runtime::BrowseTable(runtime, table);
}

}  // namespace

Value GetNicInfo(runtime::Runtime& runtime, std::string_view item) {
  const std::optional<std::string> list = AdapterList();
  if (!list) return "";
  IP_ADAPTER_INFO adapter{};
  std::memcpy(&adapter, list->data(), sizeof adapter);

  const bool report = base::StartsWithIgnoreCase(item, "NONE");
  for (const auto& [name, label, value] : ItemsOf(adapter, report)) {
    if (base::StartsWithIgnoreCase(item, name)) return value;
    if (report) runtime.screen().PrintLine(std::string(label) + ' ' + runtime::ToText(value));
  }
  BrowseBytes(runtime, *list);
  return *list;
}

}  // namespace util
