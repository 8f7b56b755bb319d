#pragma once
#include <cstddef>
#include <cstdint>

// The page functions the C++ side calls (defined in library.js). Strings are UTF-8 and cross
// as an address and a byte length, never as NUL-terminated text, so a NUL typed in a name
// survives the trip.
extern "C" {
// Starts the page's listeners; from the next task on, the home screen (tdt_open) and the frames.
void tdt_start();
// The raw stored text under a key (malloc'd, caller frees; its byte length in *size), or null
// if absent or unreadable.
char* tdt_storage_get(const char* key, std::uint32_t keySize, std::uint32_t* size);
// Stores raw text under a key; 0 if storage refused it (full, disabled, private mode).
int tdt_storage_set(const char* key, std::uint32_t keySize, const char* value, std::uint32_t valueSize);
// Writes a line to the console.
void tdt_log(const char* line, std::uint32_t size);
// Fills words with random 32-bit words from the browser's cryptographic source.
void tdt_random_words(std::uint32_t* words, int count);
// Vibrates, where the phone can.
void tdt_vibrate(int milliseconds);
// Opens a web link in a new browsing context.
void tdt_open_url(const char* url, std::uint32_t size);
// Switches full-screen mode.
void tdt_set_fullscreen(int on);
// Holds (1) or releases (0) the screen wake lock.
void tdt_keep_screen_on(int on);
// 1 if a new version of the app has installed and waits to take over.
int tdt_update_waiting();
// Lets the waiting version take over; the page reloads once it has.
void tdt_take_update();
// The way to install from here, as the code of a Device::Install (none, the browser's prompt, by
// hand from the share sheet).
int tdt_install_way();
void tdt_prompt_install();
// Sets the page's language (the lang of <html>).
void tdt_set_page_language(const char* code, std::uint32_t size);
// Keeps (1) or drops (0) the history entry that brings the phone's back button to the app.
void tdt_catch_back(int on);
// Starts fetching a packaged file; progress and completion come back through the exports.
void tdt_fetch(int request, const char* path, std::uint32_t size);
// Web Audio: a source routed through a mixer parameter's gain, its clip once made (mono
// samples), playback, and a parameter's gain as a linear factor.
void tdt_audio_source(int source, const char* parameter, std::uint32_t size, int loop);
// A stretch of count samples of a clip of length samples, starting at offset.
void tdt_audio_clip(int source, std::uint32_t offset, const float* samples, std::uint32_t count, std::uint32_t length,
                    int sampleRate);
void tdt_audio_play(int source);
void tdt_audio_pause(int source);
void tdt_audio_gain(const char* parameter, std::uint32_t size, double gain);
}
