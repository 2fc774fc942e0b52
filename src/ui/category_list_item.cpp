/*
 * Fills one row of the category list and passes its clicks on. Initialize stores the name,
 * description and callback; UpdateDescriptionText later turns level counts into the row's texts
 * and sets `completed`, which OnClick sends along with the name. A widget pointer left null just
 * drops that part of the row.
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
    this->categoryName = categoryName;
    this->description = description;
    this->onItemClicked = std::move(onItemClicked);
    if (categoryText != nullptr) {
        categoryText->SetText(categoryName);
    }
    if (iconImage != nullptr) {
        iconImage->picture = icon;
    }
}

void CategoryListItem::UpdateDescriptionText(std::int32_t numberOfLevels,
                                             std::int32_t totalCompletedLevels,
                                             std::int32_t nextLevelNumber) {
    const cny::Language language = cny::CurrentLanguage(engine());
    if (infoText != nullptr) {
        infoText->SetText(cny::FormatTextIn(language, cny::TextKey::CategoryProgress, description,
                                            totalCompletedLevels, numberOfLevels));
    }
    // Set whether or not the widgets exist, because OnClick reports it and the screen manager uses
    // it to choose between replaying and starting. 12 of 12 gives true, and so does 0 of 0.
    completed = numberOfLevels == totalCompletedLevels;
    if (nextLevelText != nullptr) {
        // A category without song titles yields no value and falls back to the numbered title.
        nextLevelText->SetText(
            completed
                ? cny::Text(engine(), cny::TextKey::AllLevelsCompleted)
                : cny::FormatTextIn(language, cny::TextKey::NextLevelOfCategory,
                                    SongLevelTitle(language, categoryName, nextLevelNumber)
                                        .value_or(NumberedLevelTitle(language, nextLevelNumber))));
    }
    if (completedImage != nullptr) {
        completedImage->gameObject().SetActive(completed);
    }
}

void CategoryListItem::OnClick() {
    // A row copied but not yet initialised has no one to tell.
    if (onItemClicked) {
        onItemClicked(categoryName, completed);
    }
}
