#pragma once
// One row of the word puzzle's category list: the category's name, icon and progress, the level
// the player comes to next (or, when every level is done, a mark and the offer to play again from
// level 1), and the click reported to the screen manager.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.h"

namespace cny::widgets {
class Image;
class Label;
}  // namespace cny::widgets

class CategoryListItem final : public cny::Component {
public:
    using OnItemClicked = std::function<void(const std::string& category, bool completed)>;

    // The row template's texts and pictures; a row without one leaves it out.
    struct Parts {
        cny::widgets::Label* categoryText = nullptr;
        cny::widgets::Label* infoText = nullptr;
        cny::widgets::Label* nextLevelText = nullptr;
        cny::widgets::Image* iconImage = nullptr;
        cny::widgets::Image* completedImage = nullptr;
    };
    explicit CategoryListItem(Parts parts) : parts_(parts) {}

    const std::string& CategoryName() const { return categoryName_; }
    // Every level of the category done, as the progress text last said.
    bool Completed() const { return completed_; }

    void Initialize(const std::string& categoryName, const std::string& description,
                    const std::string& icon, OnItemClicked onItemClicked);
    // `nextLevelNumber`: the first level of the category not completed, counted from 1 (levels can
    // be done out of order, so it need not follow the completed count). With every level done the
    // row offers to replay the category instead.
    void UpdateDescriptionText(std::int32_t numberOfLevels, std::int32_t totalCompletedLevels,
                               std::int32_t nextLevelNumber);
    // Bound to the row's button.
    void OnClick();

private:
    Parts parts_;
    std::string categoryName_;
    std::string description_;
    bool completed_ = false;
    OnItemClicked onItemClicked_;
};
