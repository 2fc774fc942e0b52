/*
 * Turns a cue into a vibration: Buzz checks for a vibration service and the saved preference, then
 * hands the service the cue's pattern.
 */
#include "common/haptics.h"

#include "common/preference_keys.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/vibration_service.h"

const std::vector<int>& HapticPattern(HapticCue cue) {
    // Static, so the reference handed back outlives the call.
    static const std::vector<int> kFoundWord{30};
    static const std::vector<int> kRefusedChain{40, 60, 40};
    static const std::vector<int> kWrongAnswer{120};
    switch (cue) {
        case HapticCue::FoundWord:
            return kFoundWord;
        case HapticCue::RefusedChain:
            return kRefusedChain;
        case HapticCue::WrongAnswer:
            break;
    }
    return kWrongAnswer;
}

bool HapticsAvailable(const cny::Engine& engine) {
    return engine.services().Get<cny::VibrationService>() != nullptr;
}

// Without a service the preference is not even read; with one, an absent preference reads as 1.0f,
// so on.
bool HapticsOn(cny::Engine& engine) {
    return HapticsAvailable(engine) &&
           engine.prefs().GetFloat(PreferenceKeys::kVibration, 1.0f) != 0.0f;
}

void ChooseHaptics(cny::Engine& engine, bool on) {
    engine.prefs().SetFloat(PreferenceKeys::kVibration, on ? 1.0f : 0.0f);
}

void Buzz(cny::Engine& engine, HapticCue cue) {
    if (HapticsOn(engine)) {
        // HapticsOn has just found the service non-null, so the pointer is used unchecked.
        engine.services().Get<cny::VibrationService>()->Vibrate(HapticPattern(cue));
    }
}
