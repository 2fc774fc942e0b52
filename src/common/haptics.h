#pragma once
// Short buzzes that back up what the player sees: a found word, a chain the board refuses, a wrong
// answer. They go through the device's vibration service, when there is one and the player has
// not turned them off in the settings (on until then).
#include <vector>

namespace cny {
class Engine;
}  // namespace cny

enum class HapticCue { FoundWord, RefusedChain, WrongAnswer };

// The cue's buzzes and pauses in milliseconds: a found word a light tap, a refusal two quick
// knocks, a wrong answer one longer buzz.
const std::vector<int>& HapticPattern(HapticCue cue);

bool HapticsAvailable(const cny::Engine& engine);
// The player's choice; false where nothing can vibrate.
bool HapticsOn(cny::Engine& engine);
void ChooseHaptics(cny::Engine& engine, bool on);
// Buzzes for `cue` when available and on.
void Buzz(cny::Engine& engine, HapticCue cue);
