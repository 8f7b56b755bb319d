#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// One packaged file being fetched. The platform fills it in between frames; the engine polls it.
struct FetchRequest {
    std::size_t loaded = 0;  // bytes received so far
    std::size_t total = 0;   // expected size, 0 while unknown
    bool finished = false;   // true once the fetch has succeeded or failed
    bool ok = false;         // true when the whole file arrived
    bool unreachable = false;  // true when no answer came (offline, a cut connection): asking again may help
    std::string body;        // the file, once finished and ok

    // Progress from 0 to 1; a finished request counts as complete, and more bytes than the
    // announced size (a compressed length) count as all of them.
    double fraction() const {
        if (finished) return 1.0;
        if (total == 0) return 0.0;
        if (loaded >= total) return 1.0;
        return static_cast<double>(loaded) / static_cast<double>(total);
    }
};

// Fetches files packaged beside the app (pictures, word lists) with progress.
class Fetcher {
public:
    virtual ~Fetcher() = default;
    // Starts fetching a path relative to the app.
    virtual std::shared_ptr<FetchRequest> fetch(std::string_view path) = 0;
};
