// The category wheel: building the slices, turning to a category, starting its game.
#include "quiz/category_wheel.h"

#include <utility>

#include "common/texts.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/game_controller.h"
#include "quiz/game_controller_parts.h"

namespace Brisvale {

using namespace parts;

namespace {

// Perpendicular to the screen, towards the player: positive turns are counter-clockwise.
constexpr glm::vec3 kScreenNormal{0.0f, 0.0f, 1.0f};

}  // namespace

// The names are registered on construction, before Start has run. Until then SetCategory returns
// early, because categoryWheelObject_ is still null, and StartGame raises no event.
BVLCategorySelector::BVLCategorySelector(Parts parts) : parts_(std::move(parts)) {
    Expose("SetCategory", &BVLCategorySelector::SetCategory);
    Expose("StartGame", &BVLCategorySelector::StartGame);
}

// The first enable comes before Start and does nothing. Later ones turn the wheel to the category
// that StartGame has moved on to.
void BVLCategorySelector::OnEnable() {
    SetCategory(currentCategory_);
}

void BVLCategorySelector::Start() {
    // Must come before BuildWheel: slice i is made from categories[i], and the wheel's turn is
    // worked out from the same positions.
    if (parts_.randomize) {
        ShuffleCategories(parts_.categories);
    }
    categoryWheelObject_ = parts_.categoryWheelObject;
    categoryObject_ = parts_.categoryObject;
    gameController_ = parts_.gameController;
    started_ = true;
    // AddSlice uses both pointers without checking them, so no slices are made unless both are
    // there.
    if (categoryWheelObject_ != nullptr && categoryObject_ != nullptr) {
        BuildWheel();
    }
    // Runs after BuildWheel, which sets the sliceAngle_ this turn needs, and after started_ is
    // set, without which the questions would not be sent.
    SetCategory(currentCategory_);
}

void BVLCategorySelector::BuildWheel() {
    cny::GameObject* wheel = parts_.wheel;
    if (wheel == nullptr) {
        return;
    }
    const auto count = static_cast<std::int32_t>(parts_.categories.size());
    // Guards both divisions against an empty list. Five categories give a share of 0.2 and 72
    // degrees; seven give 51 degrees, though each fills about 51.4.
    if (count > 0) {
        sliceSize_ = 1.0f / static_cast<float>(count);
        // Whole degrees: the slices are filled by sliceSize, so with 7 they overlap a little.
        sliceAngle_ = static_cast<float>(360 / count);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        AddSlice(*parts_.categories[i], i, *wheel);
    }
    // Hidden only once the loop is done, since every slice is copied from this template.
    categoryObject_->gameObject().SetActive(false);
}

void BVLCategorySelector::AddSlice(Types::Category& category, std::int32_t position,
                                   cny::GameObject& wheel) {
    const cny::GameObject& original = categoryObject_->gameObject();
    cny::GameObject& slice = engine().Instantiate(original, &wheel, true);
    cny::widgets::EnsureRectTransform(slice).SetSizeDelta(categoryObject_->SizeDelta());
    slice.transform().SetPosition(original.transform().Position());
    slice.transform().localScale = original.transform().localScale;
    // Slice 2 of 5 stands at 144 degrees, the angle SetCategory later cancels by turning the wheel
    // to -144.
    slice.transform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(position) * sliceAngle_});

    const auto* sliceComponent = slice.GetComponent<CategorySlice>();
    // A template without a CategorySlice yields empty parts: the slice is still placed and bound,
    // but gets no colour, name or icon.
    const CategorySlice::Parts sliceParts =
        sliceComponent != nullptr ? sliceComponent->parts() : CategorySlice::Parts{};
    if (cny::widgets::Image* fill = sliceParts.fill) {
        fill->SetColor(category.CategoryColor());
        fill->fillAmount = sliceSize_;
    }
    if (cny::widgets::Label* label = sliceParts.name) {
        label->SetText(category.CategoryName());
    }
    // LateUpdate and StartGame reach a slice through its category, not by searching the wheel's
    // children.
    category.BindSlice(slice);
    if (cny::GameObject* icon = sliceParts.icon) {
        if (auto* picture = icon->GetComponent<cny::widgets::Image>()) {
            picture->picture = category.CategoryIcon();
        }
        // Into the middle of its slice.
        icon->transform().RotateAround(categoryWheelObject_->transform().Position(), kScreenNormal,
                                       sliceAngle_ * 0.5f);
    }
}

// The wheel's angle comes from currentCategory_, the questions and the name from setValue.
// OnEnable and Start pass currentCategory_, so there the two agree.
void BVLCategorySelector::SetCategory(std::int32_t setValue) {
    if (categoryWheelObject_ == nullptr) {
        return;
    }
    const Types::Category* category = CategoryAt(setValue);
    // Leaves the wheel, the questions and the label as they were when the position is out of
    // range, as it is once every category has been played.
    if (category == nullptr) {
        return;
    }
    // Clockwise, so the current category's slice comes round to the pointer.
    if (cny::GameObject* wheel = parts_.wheel) {
        wheel->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, -(static_cast<float>(currentCategory_) * sliceAngle_)});
    }
    if (auto* spin = categoryWheelObject_->GetComponent<cny::Animation>()) {
        spin->Play();
    }
    if (started_) {
        OnSetQuestions.Invoke(category->Questions());
    }
    SetText(parts_.chosenCategory,
            cny::FormatText(engine(), cny::TextKey::ChosenCategory, category->CategoryName()));
}

void BVLCategorySelector::LateUpdate() {
    if (categoryWheelObject_ == nullptr) {
        return;
    }
    const auto* spin = categoryWheelObject_->GetComponent<cny::Animation>();
    if (parts_.chosenCategory != nullptr) {
        // The name stays hidden while the spin plays, so it doesn't give the result away; a wheel
        // without an Animation shows it all the time.
        parts_.chosenCategory->gameObject().SetActive(spin == nullptr || !spin->IsPlaying());
    }
    // After the spin has posed the wheel this frame, so the names never lean.
    for (const Types::Category* category : parts_.categories) {
        const cny::GameObject* sliceObject = category->CategoryObject();
        const auto* slice =
            sliceObject != nullptr ? sliceObject->GetComponent<CategorySlice>() : nullptr;
        if (slice != nullptr && slice->parts().name != nullptr) {
            slice->parts().name->gameObject().transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
        }
    }
}

void BVLCategorySelector::StartGame() {
    Types::Category* category = CategoryAt(currentCategory_);
    if (category == nullptr) {
        return;
    }
    if (started_) {
        // Raised before currentCategory_ moves on, so the game starts with the questions
        // SetCategory sent last.
        OnStartGame.Invoke();
    }
    if (cny::GameObject* slice = category->CategoryObject()) {
        slice->SetActive(false);
    }
    category->MarkUsed();
    // This doesn't turn the wheel; that waits for the next OnEnable or SetCategory.
    ++currentCategory_;
    // With the default of 3, the first two starts leave 1 and 2 here and return; the third reaches
    // 3 and swaps in the final victory screen.
    if (currentCategory_ < parts_.categoriesToVictory || gameController_ == nullptr) {
        return;
    }
    // The game starting now is the last one: it ends on the final victory screen and sound.
    gameController_->SetVictory(parts_.victoryCanvas, parts_.soundVictory);
}

std::vector<Types::Category*>& BVLCategorySelector::ShuffleCategories(
    std::vector<Types::Category*>& list) {
    return Types::ShuffleInPlace(list, engine().random());
}

Types::Category* BVLCategorySelector::CategoryAt(std::int32_t position) const {
    // The size is cast to a signed type so that a negative position compares correctly. With 3
    // categories, positions 0 to 2 are valid, and 3, reached after the last one, gives the warning
    // and null, on which callers stop.
    if (position < 0 || position >= static_cast<std::int32_t>(parts_.categories.size())) {
        cny::Log::Warning(
            "The category wheel has no category {0}: it holds {1}; categoriesToVictory must not "
            "exceed that.",
            position, parts_.categories.size());
        return nullptr;
    }
    return parts_.categories[position];
}

}  // namespace Brisvale
