/*
 * Fills one row of a category list and reports its clicks. Initialize has to run before
 * UpdateDescriptionText, which builds its texts from the stored name and description.
 * UpdateDescriptionText also sets the completed flag that OnClick later hands to the callback, so
 * a click reports the state the row last showed.
 */
#include "ui/category_list_item.h"

#include <utility>

#include "common/texts.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/level_titles.h"

void CategoryListItem::Initialize(const std::string& categoryName, const std::string& description,
                                  const std::string& icon, OnItemClicked onItemClicked) {
    categoryName_ = categoryName;
    description_ = description;
    onItemClicked_ = std::move(onItemClicked);
    if (parts_.categoryText != nullptr) {
        parts_.categoryText->SetText(categoryName);
    }
    if (parts_.iconImage != nullptr) {
        parts_.iconImage->picture = icon;
    }
}

void CategoryListItem::UpdateDescriptionText(std::int32_t numberOfLevels,
                                             std::int32_t totalCompletedLevels,
                                             std::int32_t nextLevelNumber) {
    const cny::Language language = cny::CurrentLanguage(engine());
    if (parts_.infoText != nullptr) {
        parts_.infoText->SetText(cny::FormatTextIn(language, cny::TextKey::CategoryProgress,
                                                   description_, totalCompletedLevels,
                                                   numberOfLevels));
    }
    // 12 of 12 sets the flag and 11 of 12 clears it. It is set even when the row has no labels,
    // since OnClick needs it.
    completed_ = numberOfLevels == totalCompletedLevels;
    if (parts_.nextLevelText != nullptr) {
        // A finished category ignores nextLevelNumber. Otherwise a category without song titles
        // yields no title, and the numbered one takes its place.
        parts_.nextLevelText->SetText(
            completed_
                ? cny::Text(engine(), cny::TextKey::AllLevelsCompleted)
                : cny::FormatTextIn(language, cny::TextKey::NextLevelOfCategory,
                                    SongLevelTitle(language, categoryName_, nextLevelNumber)
                                        .value_or(NumberedLevelTitle(language, nextLevelNumber))));
    }
    if (parts_.completedImage != nullptr) {
        parts_.completedImage->gameObject().SetActive(completed_);
    }
}

void CategoryListItem::OnClick() {
    // A row copied but not yet initialised has no one to tell.
    if (onItemClicked_) {
        onItemClicked_(categoryName_, completed_);
    }
}
