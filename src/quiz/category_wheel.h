#pragma once
// The category wheel of a quiz scene that plays several categories in a row: one slice per
// category, the wheel turned so the category to play next faces the pointer, that category's
// questions handed to the game controller, and after `categoriesToVictory` categories the final
// victory screen and sound swapped into the controller.
//
// A scene hands over its parts when it adds the component (best to the wheel's screen itself, so
// showing the screen again turns the wheel to the next category). They are taken as the wheel
// starts; a missing screen, wheel or template slice switches the wheel off. The quiz controller's
// SetQuestions and StartGame connect to OnSetQuestions and OnStartGame, and the screen's start
// button calls StartGame. The slices' names are kept upright while the wheel turns.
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
class Image;
class Label;
class RectTransform;
}  // namespace widgets
}  // namespace cny

namespace Brisvale {

// The parts of one slice of the wheel, added by the slice's prefab, so every copy has its own.
class CategorySlice final : public cny::Component {
public:
    struct Parts {
        // Filled radially by the slice's share of the wheel, in the category's colour.
        cny::widgets::Image* fill = nullptr;
        // The category's name, kept upright.
        cny::widgets::Label* name = nullptr;
        // The category's picture (an Image), turned into the middle of the slice.
        cny::GameObject* icon = nullptr;
    };
    CategorySlice() = default;
    explicit CategorySlice(Parts parts) : parts_(parts) {}

    const Parts& parts() const { return parts_; }

private:
    Parts parts_;
};

class BVLCategorySelector final : public cny::Component {
public:
    struct Parts {
        std::vector<Types::Category*> categories = {};
        bool randomize = true;
        // At most the number of categories.
        std::int32_t categoriesToVictory = 3;
        EndScreen victoryCanvas = {};
        std::shared_ptr<const cny::AudioClip> soundVictory = nullptr;
        // The wheel's screen (shown, with its own canvas); an Animation on it with a default clip
        // is the spin.
        cny::GameObject* categoryWheelObject = nullptr;
        // Turned so the category to play faces the pointer; the slices are made below it from
        // the template slice, a RectTransform centred on the wheel whose prefab adds a
        // CategorySlice.
        cny::GameObject* wheel = nullptr;
        cny::widgets::RectTransform* categoryObject = nullptr;
        // Names the category to play ("本輪：美食") once the spin has stopped.
        cny::widgets::Label* chosenCategory = nullptr;
        // Gets the final victory screen and sound.
        BVLGameController* gameController = nullptr;
    };
    BVLCategorySelector() : BVLCategorySelector(Parts{}) {}
    explicit BVLCategorySelector(Parts parts);

    // The chosen category's questions, once the wheel has started and whenever it turns.
    cny::widgets::Event<const std::vector<Types::Question>&> OnSetQuestions;
    // The controller's game is to start, with the questions handed over last.
    cny::widgets::Event<> OnStartGame;

    // The categories in the order they are played (shuffled as the wheel starts).
    const std::vector<Types::Category*>& Categories() const { return parts_.categories; }
    std::int32_t CurrentCategory() const { return currentCategory_; }
    float SliceSize() const { return sliceSize_; }
    float SliceAngle() const { return sliceAngle_; }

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
    // The category at `position`, or none (with a warning) when the wheel has no such category.
    Types::Category* CategoryAt(std::int32_t position) const;

    Parts parts_;
    // Taken from the parts as the wheel starts: before, showing the screen turns nothing.
    cny::GameObject* categoryWheelObject_ = nullptr;
    cny::widgets::RectTransform* categoryObject_ = nullptr;  // the template slice
    BVLGameController* gameController_ = nullptr;
    // Questions go out from the wheel's start on.
    bool started_ = false;
    std::int32_t currentCategory_ = 0;
    float sliceSize_ = 0.0f;   // share of the circle per slice
    float sliceAngle_ = 0.0f;  // degrees between slices, whole
};

}  // namespace Brisvale
