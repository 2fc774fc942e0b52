#pragma once
// The player's two sound choices, effects and music, each on or off. They are kept under the
// keys the quiz's sound button uses, so that button and the settings screen always show the
// same, and a choice applies at once to what plays now.
#include "common/preference_keys.h"

namespace cny {
class Engine;
class Prefs;
}  // namespace cny

struct SoundChoice {
    const char* playerPref;
    float volumeOn;  // off is 0
    // The objects whose audio sources play at this volume; they follow a choice at once.
    const char* soundObjectTag;
};

// The settings screen tags the source of its own clicks like this, so they are heard at the
// effects' new volume.
inline constexpr const char* kSoundEffectsTag = "SoundEffects";
inline constexpr SoundChoice kSoundEffects{PreferenceKeys::kSoundVolume, 1.0f, kSoundEffectsTag};
inline constexpr SoundChoice kMusic{PreferenceKeys::kMusicVolume, PreferenceKeys::kMusicOnVolume,
                                    "Music"};

// On, as the quiz's sound button reads it: nothing stored, or exactly the volume that is on.
bool IsOn(const cny::Prefs& prefs, const SoundChoice& choice);
// Stores the choice and sets the volume of every tagged source that plays now.
void Choose(cny::Engine& engine, const SoundChoice& choice, bool on);
