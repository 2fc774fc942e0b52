// The category wheel: building the slices, turning to a category, starting its game.
#include "quiz/category_wheel.h"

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
#include "quiz/quiz_part_names.h"

namespace Brisvale {

using namespace parts;
using namespace part_names;

namespace {

// Perpendicular to the screen, towards the player: positive turns are counter-clockwise.
constexpr glm::vec3 kScreenNormal{0.0f, 0.0f, 1.0f};

}  // namespace

BVLCategorySelector::BVLCategorySelector() {
    Expose("SetCategory", &BVLCategorySelector::SetCategory);
    Expose("StartGame", &BVLCategorySelector::StartGame);
}

void BVLCategorySelector::OnEnable() {
    SetCategory(currentCategory);
}

void BVLCategorySelector::Start() {
    if (randomize) {
        ShuffleCategories(categories);
    }
    if (cny::GameObject* wheel = engine().Find(kCategoryWheel)) {
        categoryWheelObject = wheel;
    }
    if (cny::GameObject* slice =
            engine().Find(PartPath({kCategoryWheel, kWheelHolder, kWheel, kCategorySlice}))) {
        if (auto* rect = slice->GetComponent<cny::widgets::RectTransform>()) {
            categoryObject = rect;
        }
    }
    if (cny::GameObject* controller = engine().FindWithTag(kGameControllerTag)) {
        if (auto* found = controller->GetComponent<BVLGameController>()) {
            gameController = found;
        }
    }
    started_ = true;
    if (categoryWheelObject != nullptr && categoryObject != nullptr) {
        BuildWheel();
    }
    SetCategory(currentCategory);
}

void BVLCategorySelector::BuildWheel() {
    cny::GameObject* wheel = categoryWheelObject->FindChild(PartPath({kWheelHolder, kWheel}));
    if (wheel == nullptr) {
        return;
    }
    const auto count = static_cast<std::int32_t>(categories.size());
    if (count > 0) {
        sliceSize = 1.0f / static_cast<float>(count);
        // Whole degrees: the slices are filled by sliceSize, so with 7 they overlap a little.
        sliceAngle = static_cast<float>(360 / count);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        AddSlice(*categories[i], i, *wheel);
    }
    categoryObject->gameObject().SetActive(false);
}

void BVLCategorySelector::AddSlice(Types::Category& category, std::int32_t position,
                                   cny::GameObject& wheel) {
    const cny::GameObject& original = categoryObject->gameObject();
    cny::GameObject& slice = engine().Instantiate(original, &wheel, true);
    cny::widgets::EnsureRectTransform(slice).SetSizeDelta(categoryObject->SizeDelta());
    slice.transform().SetPosition(original.transform().Position());
    slice.transform().localScale = original.transform().localScale;
    slice.transform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(position) * sliceAngle});

    if (auto* fill = ChildComponent<cny::widgets::Image>(&slice, kSliceFill)) {
        fill->SetColor(category.categoryColor);
        fill->fillAmount = sliceSize;
    }
    if (auto* label = ChildComponent<cny::widgets::Label>(&slice, kText)) {
        label->SetText(category.categoryName);
    }
    category.categoryObject = &slice;
    if (cny::GameObject* icon = slice.FindChild(kSliceIcon)) {
        if (auto* picture = icon->GetComponent<cny::widgets::Image>()) {
            picture->picture = category.categoryIcon;
        }
        // Into the middle of its slice.
        icon->transform().RotateAround(categoryWheelObject->transform().Position(), kScreenNormal,
                                       sliceAngle * 0.5f);
    }
}

void BVLCategorySelector::SetCategory(std::int32_t setValue) {
    if (categoryWheelObject == nullptr) {
        return;
    }
    const Types::Category* category = CategoryAt(setValue);
    if (category == nullptr) {
        return;
    }
    // Clockwise, so the current category's slice comes round to the pointer.
    if (cny::GameObject* wheel = categoryWheelObject->FindChild(PartPath({kWheelHolder, kWheel}))) {
        wheel->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, -(static_cast<float>(currentCategory) * sliceAngle)});
    }
    if (auto* spin = categoryWheelObject->GetComponent<cny::Animation>()) {
        spin->Play();
    }
    if (started_) {
        OnSetQuestions.Invoke(category->questions);
    }
    SetChildText(categoryWheelObject, kChosenCategory,
                 cny::FormatText(engine(), cny::TextKey::ChosenCategory, category->categoryName));
}

void BVLCategorySelector::LateUpdate() {
    if (categoryWheelObject == nullptr) {
        return;
    }
    const auto* spin = categoryWheelObject->GetComponent<cny::Animation>();
    SetShown(Child(categoryWheelObject, kChosenCategory), spin == nullptr || !spin->IsPlaying());
    // After the spin has posed the wheel this frame, so the names never lean.
    for (const Types::Category* category : categories) {
        if (cny::GameObject* name = Child(category->categoryObject, kText)) {
            name->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
        }
    }
}

void BVLCategorySelector::StartGame() {
    Types::Category* category = CategoryAt(currentCategory);
    if (category == nullptr) {
        return;
    }
    if (started_) {
        OnStartGame.Invoke();
    }
    if (category->categoryObject != nullptr) {
        category->categoryObject->SetActive(false);
    }
    category->alreadyUsed = true;
    ++currentCategory;
    if (currentCategory < categoriesToVictory || gameController == nullptr) {
        return;
    }
    // The game starting now is the last one: it ends on the final victory screen and sound.
    gameController->SetVictory(victoryCanvas, soundVictory);
}

std::vector<Types::Category*>& BVLCategorySelector::ShuffleCategories(
    std::vector<Types::Category*>& list) {
    return Types::ShuffleInPlace(list, engine().random());
}

Types::Category* BVLCategorySelector::CategoryAt(std::int32_t position) const {
    if (position < 0 || position >= static_cast<std::int32_t>(categories.size())) {
        cny::Log::Warning(
            "The category wheel has no category {0}: it holds {1}; categoriesToVictory must not "
            "exceed that.",
            position, categories.size());
        return nullptr;
    }
    return categories[position];
}

}  // namespace Brisvale
