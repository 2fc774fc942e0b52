#pragma once
// The keys under which the app keeps the player's choices and best scores in the preference
// store, named once for every scene that reads or writes them.
#include <string>
#include <string_view>

namespace PreferenceKeys {

// The quiz's sound toggle keeps the effects' volume here; the word puzzle's sounds follow it, so
// one choice serves the whole app.
inline constexpr const char* kSoundVolume = "SoundVolume";
// The volume the quiz's sound toggle keeps for the lasting music.
inline constexpr const char* kMusicVolume = "MusicVolume";
// What kMusicVolume holds while the music is on (it plays under the effects); 0 is off.
inline constexpr float kMusicOnVolume = 0.5f;
// Whether the game buzzes the device's vibration motor (1, or absent) or not (0).
inline constexpr const char* kVibration = "Vibration";
// The language the player chose (1 繁體中文, 2 English); absent while the locale decides.
inline constexpr const char* kLanguage = "Language";

// A quiz scene's best score: the scene's name followed by "HighScore".
inline std::string HighScore(std::string_view sceneName) {
    return std::string(sceneName) + "HighScore";
}

}  // namespace PreferenceKeys
