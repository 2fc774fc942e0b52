#pragma once
// The browser's Back button and back gesture as the game's back key: the page keeps one entry of
// its own in the browser's history (page/back_key.js), and going back from it presses the back
// key (Escape) in the game instead of leaving. Leaving is then the game's choice.
#include "platform/leave_service.h"

namespace cny::web {

class PageHistory final : public LeaveService {
public:
    // Goes back past the game's entry: to the page before it, or out of an installed app.
    void Leave() override;
};

}  // namespace cny::web
