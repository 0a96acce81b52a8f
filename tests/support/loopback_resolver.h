#pragma once
// Name lookups for test clients: dotted addresses and "localhost" only, answered here. Any other
// name fails at once, without the system's resolver, which might ask a server off this machine.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/client.h"
#include "base/text.h"
#include "platform/socket.h"

namespace tandril::test {

inline std::optional<std::uint32_t> ResolveOnLoopback(const std::string& host) {
    if (auto dotted = platform::ParseDottedAddress(host)) return dotted;
    if (EqualsNoCase(host, "localhost")) return 0x7F000001u;
    return std::nullopt;
}

// A client's options with the profile folder and the loopback resolver.
inline ClientOptions LoopbackOptions(const std::filesystem::path& profile) {
    ClientOptions options{profile};
    options.resolveHost = ResolveOnLoopback;
    return options;
}

}  // namespace tandril::test
