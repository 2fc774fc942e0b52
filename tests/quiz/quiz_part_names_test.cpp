/*
 * Checks that PartPath joins part names with slashes, outermost first, and that a single name
 * comes back without any slash.
 */
#include "quiz/quiz_part_names.h"

#include <gtest/gtest.h>

namespace Brisvale::part_names {
namespace {

TEST(PartPath, JoinsNamesFromTheOuterPartInward) {
    EXPECT_EQ(PartPath({kTextTitle}), "TextTitle");
    EXPECT_EQ(PartPath({kScoreTexts, kTextScore}), "ScoreTexts/TextScore");
    EXPECT_EQ(PartPath({kNumberOfPlayers, kHandleSlideArea, kHandle, kText}),
              "NumberOfPlayers/HandleSlideArea/Handle/Text");
}

}  // namespace
}  // namespace Brisvale::part_names
