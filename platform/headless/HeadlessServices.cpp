/*
 * Keeps audio sources and file requests in memory, where a native run can inspect them. A source's
 * id is its index in sources, so entries must keep their places. A fetch is answered at once or,
 * under hold, parked in open_ until advance finishes it; the caller shares that request and sees
 * its progress through the pointer it got.
 */
#include "HeadlessServices.h"

#include <algorithm>

AudioSourceId RecordingAudio::createSource(ClipSource clip, std::string_view mixerParameter, bool loop) {
    sources.push_back({clip, std::string(mixerParameter), loop});
    return static_cast<AudioSourceId>(sources.size() - 1);
}

// Gives null for an id outside the list, negative ones included, so play and pause ignore it and
// isPlaying answers false. The pointer is for immediate use: a later createSource may move the
// elements.
static RecordingAudio::Source* sourceAt(std::vector<RecordingAudio::Source>& sources, AudioSourceId id) {
    return id >= 0 && static_cast<std::size_t>(id) < sources.size() ? &sources[id] : nullptr;
}

void RecordingAudio::play(AudioSourceId id) {
    // A looping source already playing goes on; a sound effect starts again.
    if (auto* source = sourceAt(sources, id); source && !(source->loop && source->playing)) {
        source->playing = true;
        ++source->plays;
    }
}

void RecordingAudio::pause(AudioSourceId id) {
    if (auto* source = sourceAt(sources, id)) source->playing = false;
}

bool RecordingAudio::isPlaying(AudioSourceId id) {
    auto* source = sourceAt(sources, id);
    return source && source->playing;
}

float RecordingAudio::mixerDecibels(std::string_view parameter) {
    auto it = mixer.find(parameter);
    return it == mixer.end() ? 0.0f : it->second;
}

std::shared_ptr<FetchRequest> MemoryFetcher::fetch(std::string_view path) {
    requested.emplace_back(path);
    auto request = std::make_shared<FetchRequest>();
    auto file = files.find(path);
    request->total = file == files.end() ? 0 : file->second.size();
    // Hold is tested before offline, so a held request learns that it is offline only at the next
    // advance.
    if (hold)
        open_.emplace_back(std::string(path), request);
    else if (offline)
        request->unreachable = request->finished = true;
    else if (file != files.end()) {
        request->loaded = request->total;
        request->body = file->second;
        request->ok = request->finished = true;
    } else {
        // Finished with neither ok nor unreachable set: an answer came, but without the file.
        request->finished = true;
    }
    return request;
}

void MemoryFetcher::advance(double fraction) {
    for (auto& [path, request] : open_) {
        auto file = files.find(path);
        if (offline || file == files.end()) {
            request->unreachable = offline;
            request->finished = true;
            continue;
        }
        // A share of the whole size, not of what remains, rounded down: with 10 bytes, 0.25 adds 2
        // per call, so the fifth call finishes.
        const auto step = static_cast<std::size_t>(fraction * static_cast<double>(request->total));
        request->loaded = std::min(request->total, request->loaded + step);
        if (request->loaded == request->total) {
            request->body = file->second;
            request->ok = request->finished = true;
        }
    }
    // Removed after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(open_, [](const auto& entry) { return entry.second->finished; });
}
