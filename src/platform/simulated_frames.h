#pragma once
// Present (as a service) when a script steps the frames rather than a clock a player watches, as
// in headless runs: work handed to another thread is then waited for in the frame that would
// take it, so that such a run draws the same frames every time however busy the machine is.
namespace cny {

struct SimulatedFrames {};

}  // namespace cny
