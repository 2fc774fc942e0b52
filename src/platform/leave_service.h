#pragma once
// Where the game runs inside something that outlives it (a browser page in the browser's
// history), leaving is not quitting: the page must go on drawing, and leaving is the browser's
// step back. A backend of that kind installs this service (`services().Provide<cny::LeaveService>
// (...)`); with none, the back key on the start menu quits the game as it always has.
namespace cny {

class LeaveService {
public:
    virtual ~LeaveService() = default;

    // Leaves the game as its host does (the page before it in the browser's history).
    virtual void Leave() = 0;
};

}  // namespace cny
