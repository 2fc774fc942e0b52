#pragma once
// Makes the day's board for the game without a frame ever waiting for it. Where there are
// threads, all attempts run on a worker of its own; in a build without them (the browser's), one
// attempt runs per frame: an attempt takes well under a millisecond as a rule and a few at most,
// while a whole date at once can take a hundred milliseconds there. In a run whose frames are
// simulated (cny::SimulatedFrames) the frame waits for the worker, so such runs repeat exactly.
//
//   auto& maker = engine.CreateObject("Daily").AddComponent<DailyBoardMaker>();
//   maker.Make(bank, today, [](DailyOutcome outcome) { if (outcome.daily) ... });
#include <functional>
#include <memory>

#include "boards/daily_board.h"
#include "platform/component.h"

class DailyBoardMaker final : public cny::Component {
public:
    using OnMade = std::function<void(DailyOutcome outcome)>;

    DailyBoardMaker();
    ~DailyBoardMaker() override;

    // Starts making `date`'s board; `onMade` gets it on the main thread in a later frame. A
    // request while another runs replaces it, whose callback is then never called.
    void Make(std::shared_ptr<const WordBank> bank, const CalendarDate& date, OnMade onMade);
    bool IsMaking() const { return work_ != nullptr; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Work;
    // Stops the work under way, if any, without calling back.
    void Drop();

    std::unique_ptr<Work> work_;
};
