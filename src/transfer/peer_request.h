#pragma once
// A download's steps up to its data phase, the same for a new download and for a resumed one:
// the connection to the uploader's data port, its greeting, "GET" with the request, and the size
// it answers.

#include <cstdint>
#include <string>

#include "link/proxy_client.h"

namespace tandril::transfer {

struct Transfers;

struct PeerRequest {
    std::uint32_t address = 0;  // as the server gave it (network order)
    std::uint32_t port = 0;
    std::string user;        // who asks
    std::string remoteName;  // the name the uploader shares
    std::string offset;      // where the bytes start, as the request writes it
};

struct PeerAnswer {
    enum class Outcome : std::uint8_t {
        Size,         // the uploader answered with the file's size; the connection is open
        Unreachable,  // no connection, or no greeting of the peer protocol
        Failed,       // no answer in time, a refusal, or anything that is no size
    };
    Outcome outcome = Outcome::Failed;
    link::ProxyOutcome connection;
    std::uint32_t size = 0;
};

// Every wait is bounded and ends when the client quits.
PeerAnswer RequestFromPeer(Transfers& c, const PeerRequest& request);

}  // namespace tandril::transfer
