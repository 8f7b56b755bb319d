/*
 * Implements the engine's services on top of the page functions in Bridge.h. Calls out pass text
 * as an address and a length, and switches as 1 or 0. Sound and fetching also keep records under
 * ids given out here: the page receives the id with the request, and later calls use it to find
 * the record again. Sound clips and the back button's history entry are not handled at the time of
 * the request but when makeSome and apply are called.
 */
#include "WebServices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Bridge.h"

void ConsoleLog::write(std::string_view line) { tdt_log(line.data(), static_cast<std::uint32_t>(line.size())); }

WebRandom::WebRandom() {
    std::array<std::uint32_t, 8> words{};
    tdt_random_words(words.data(), static_cast<int>(words.size()));
    // Eight words give 256 random bits, which the seed sequence spreads over the generator's much
    // larger state. Later draws do not go back to the page.
    std::seed_seq seed(words.begin(), words.end());
    generator_.seed(seed);
}

int WebRandom::range(int min, int max) {
    // The distribution requires its lower bound first, so reversed bounds are swapped. Both ends
    // can be drawn.
    if (max < min) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(generator_);
}

void WebDevice::vibrate(int milliseconds) { tdt_vibrate(milliseconds); }

void WebDevice::openUrl(std::string_view url) { tdt_open_url(url.data(), static_cast<std::uint32_t>(url.size())); }

void WebDevice::setFullScreen(bool on) { tdt_set_fullscreen(on ? 1 : 0); }

void WebDevice::keepScreenOn(bool on) { tdt_keep_screen_on(on ? 1 : 0); }

bool WebDevice::newVersionWaiting() { return tdt_update_waiting() == 1; }

void WebDevice::installNewVersion() { tdt_take_update(); }

// The page answers with the way's code (boot.js writes them from Device::Install).
Device::Install WebDevice::installWay() {
    const int way = tdt_install_way();
    for (Install known : {Install::prompt, Install::byHand})
        if (way == static_cast<int>(known)) return known;
    // Any code other than the two known ones also counts as no way to install.
    return Install::none;
}

void WebDevice::promptInstall() { tdt_prompt_install(); }

void WebDevice::setPageLanguage(std::string_view code) {
    tdt_set_page_language(code.data(), static_cast<std::uint32_t>(code.size()));
}

AudioSourceId WebAudio::createSource(ClipSource clip, std::string_view mixerParameter, bool loop) {
    const AudioSourceId id = next_++;
    Source& source = sources_[id];
    source.clip = clip;
    source.loop = loop;
    tdt_audio_source(id, mixerParameter.data(), static_cast<std::uint32_t>(mixerParameter.size()), loop ? 1 : 0);
    return id;
}

bool WebAudio::makeSome(std::size_t budget) {
    if (!contextReady_) return false;
    // The shortest clips first: the tap sound is whole within the first stretch.
    std::vector<std::pair<std::size_t, AudioSourceId>> waiting;
    // Pairs sort by samples left, then by id. With a budget of 1000 and clips lacking 300 and 5000
    // samples, the first is completed and the second gets 700. Sources without a render function
    // are passed over.
    for (const auto& [id, source] : sources_)
        if (source.made < source.clip.length && source.clip.render) waiting.emplace_back(source.clip.length - source.made, id);
    std::sort(waiting.begin(), waiting.end());
    for (const auto& [left, id] : waiting) {
        if (budget == 0) break;
        Source& source = sources_[id];
        const std::size_t count = std::min(left, budget);
        // The buffer is kept between calls and resized to exactly the stretch to render, starting
        // at the samples already made.
        stretch_.resize(count);
        source.clip.render(source.made, stretch_);
        tdt_audio_clip(id, static_cast<std::uint32_t>(source.made), stretch_.data(), static_cast<std::uint32_t>(count),
                       static_cast<std::uint32_t>(source.clip.length), source.clip.sampleRate);
        source.made += count;
        budget -= count;
    }
    // Looks at the sources again after the work, so a clip completed just now no longer counts as
    // waiting.
    return std::any_of(sources_.begin(), sources_.end(), [](const auto& entry) {
        return entry.second.clip.render && entry.second.made < entry.second.clip.length;
    });
}

void WebAudio::play(AudioSourceId id) {
    if (auto it = sources_.find(id); it != sources_.end()) {
        // Only a looping source is remembered as playing; for a clip played once, isPlaying stays
        // false.
        it->second.playing = it->second.loop;
        tdt_audio_play(id);
    }
}

void WebAudio::pause(AudioSourceId id) {
    if (auto it = sources_.find(id); it != sources_.end()) {
        it->second.playing = false;
        tdt_audio_pause(id);
    }
}

bool WebAudio::isPlaying(AudioSourceId id) {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.playing;
}

void WebAudio::setMixerDecibels(std::string_view parameter, float decibels) {
    // An infinite or NaN level is ignored and the previous one stays in force.
    if (!std::isfinite(decibels)) return;
    mixer_[std::string(parameter)] = decibels;
    // Decibels become a linear factor: 0 gives 1, and -20 gives 0.1.
    tdt_audio_gain(parameter.data(), static_cast<std::uint32_t>(parameter.size()), std::pow(10.0, decibels / 20.0));
}

float WebAudio::mixerDecibels(std::string_view parameter) {
    auto it = mixer_.find(parameter);
    return it == mixer_.end() ? 0.0f : it->second;
}

std::shared_ptr<FetchRequest> WebFetcher::fetch(std::string_view path) {
    auto request = std::make_shared<FetchRequest>();
    const int id = next_++;
    // Recorded before the page is asked, so a report can find the request. The map and the caller
    // share ownership.
    open_[id] = request;
    tdt_fetch(id, path.data(), static_cast<std::uint32_t>(path.size()));
    return request;
}

void WebFetcher::progress(int id, double loaded, double total) {
    if (auto it = open_.find(id); it != open_.end()) {
        // Negative counts become 0 before the conversion to an unsigned size.
        it->second->loaded = static_cast<std::size_t>(std::max(0.0, loaded));
        it->second->total = static_cast<std::size_t>(std::max(0.0, total));
    }
}

void WebFetcher::finish(int id, bool ok, bool unreachable, const char* body, std::size_t size) {
    auto it = open_.find(id);
    // An id that is unknown or already finished is ignored, so a request completes once.
    if (it == open_.end()) return;
    FetchRequest& request = *it->second;
    request.ok = ok;
    request.unreachable = unreachable;
    if (ok && body) request.body.assign(body, size);
    // Success sets both counts to the body's size. On failure the total drops to what had been
    // loaded.
    request.loaded = request.total = ok ? size : request.loaded;
    request.finished = true;
    open_.erase(it);
}

void WebBackKeyTrap::apply() {
    // Turning the trap on and off again between two calls leaves nothing to do. After entryUsed, a
    // trap still wanted differs from the caught state, so the next call asks for a new entry.
    if (wanted_ == caught_) return;
    caught_ = wanted_;
    tdt_catch_back(caught_ ? 1 : 0);
}
