#pragma once
// The word puzzle's way back, for the device back key: from a celebration to the list under it,
// from the board to the category list, as the board's back arrow goes, and from the list out to
// `menuScene`, as the list's home arrow goes.
#include <string>

class ScreenUIManager;

void GoBackInPuzzle(ScreenUIManager& screens, const std::string& menuScene);
