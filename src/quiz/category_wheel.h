#pragma once
// The category wheel of a quiz scene that plays several categories in a row: one slice per
// category, the wheel turned so the category to play next faces the pointer, that category's
// questions handed to the game controller, and after `categoriesToVictory` categories the final
// victory screen and sound swapped into the controller.
//
// What a scene gives it:
//   - a root object "CategoryWheel" (shown, with its own canvas), optionally with an Animation
//     whose default clip is the spin; it is best to put this component on it, so showing the
//     wheel screen again turns the wheel to the next category;
//   - below it "WheelHolder/Wheel" with the template slice "Category": a RectTransform centred on
//     the wheel, made from a prefab (copies run the prefab, so its components come along), with
//     children "Slice" (an Image with a radial fill), "Text" (a Label) and "Icon" (an Image);
//   - the quiz controller's SetQuestions and StartGame connected to OnSetQuestions and
//     OnStartGame (the Part's "SetQuestions" and "StartGame" messages, typed);
//   - an object tagged "GameController" whose BVLGameController, when it has one, gets the final
//     victory screen and sound;
//   - a start button bound to StartGame;
//   - optionally a label "ChosenCategory" below "CategoryWheel", which names the category to
//     play ("本輪：美食") once the spin has stopped.
// The slices' names are kept upright while the wheel turns.
// By-name operations: "SetCategory" (std::int32_t), "StartGame".
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/widgets/event.h"
#include "quiz/game_controller.h"
#include "quiz/quiz_types.h"

namespace cny {
class AudioClip;
class GameObject;
namespace widgets {
class RectTransform;
}  // namespace widgets
}  // namespace cny

namespace Brisvale {

class BVLCategorySelector final : public cny::Component {
public:
    BVLCategorySelector();

    // --- authored settings
    std::vector<Types::Category*> categories;
    bool randomize = true;
    // At most the number of categories.
    std::int32_t categoriesToVictory = 3;
    EndScreen victoryCanvas;
    std::shared_ptr<const cny::AudioClip> soundVictory;

    // The chosen category's questions, once the wheel has started and whenever it turns.
    cny::widgets::Event<const std::vector<Types::Question>&> OnSetQuestions;
    // The controller's game is to start, with the questions handed over last.
    cny::widgets::Event<> OnStartGame;

    // --- run-time state
    cny::GameObject* categoryWheelObject = nullptr;
    cny::widgets::RectTransform* categoryObject = nullptr;  // the template slice
    // The controller of the object tagged "GameController", found when the wheel starts.
    BVLGameController* gameController = nullptr;
    std::int32_t currentCategory = 0;
    float sliceSize = 0.0f;   // share of the circle per slice
    float sliceAngle = 0.0f;  // degrees between slices, whole

    // Turns the wheel to `currentCategory` and sends the questions of category `setValue`.
    void SetCategory(std::int32_t setValue);
    // Starts the controller's game with the current category and moves on to the next one.
    void StartGame();
    std::vector<Types::Category*>& ShuffleCategories(std::vector<Types::Category*>& list);

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void BuildWheel();
    void AddSlice(Types::Category& category, std::int32_t position, cny::GameObject& wheel);
    // Questions go out from the wheel's start on, as the controller is found then.
    bool started_ = false;
    // The category at `position`, or none (with a warning) when the wheel has no such category.
    Types::Category* CategoryAt(std::int32_t position) const;
};

}  // namespace Brisvale
