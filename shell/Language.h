#pragma once
#include <string_view>

#include "../engine/services/PreferenceStore.h"
#include "PreferenceKeys.h"

// The language code under "Language": 1 selects English, any other value French.
namespace Language {
inline constexpr int french = 0;
inline constexpr int english = 1;

// Whether the stored language is English.
inline bool isEnglish(PreferenceStore& store) { return store.getInt(Keys::language) == english; }

// One of a French and an English pair, by the stored language.
template <class T>
const T& pick(PreferenceStore& store, const T& french, const T& english) {
    return isEnglish(store) ? english : french;
}
}  // namespace Language
