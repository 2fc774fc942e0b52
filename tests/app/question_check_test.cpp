#include "app/question_check.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/resources.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

// A question file in a folder of its own, checked against a game whose only picture is
// "Images/lantern".
class CheckQuestions : public ::testing::Test {
protected:
    void SetUp() override {
        savedDataPath_ = Resources::ApplicationDataPath();
        std::filesystem::create_directories(game_ / "Resources" / "Images");
        ASSERT_TRUE(WriteTextFileAtomic(game_ / "Resources" / "Images" / "lantern.png", "png"));
        Resources::SetApplicationDataPath(game_.path());
    }
    void TearDown() override { Resources::SetApplicationDataPath(savedDataPath_); }

    QuestionCheck Check(const std::string& text) {
        const std::filesystem::path file = files_ / "questions.xml";
        EXPECT_TRUE(WriteTextFileAtomic(file, text));
        return CheckQuestionFile(file);
    }

    testing::TempFolder game_;
    testing::TempFolder files_;
    std::filesystem::path savedDataPath_;
};

TEST_F(CheckQuestions, ReportsWhatTheGameLoadsWithItsWarningsWordForWord) {
    const QuestionCheck check = Check(
        "<quiz><record><Question>Who <b>sang</b> <i>恭喜恭喜</i>?</Question>"
        "<Bonus> 200 </Bonus><Time>15</Time><Image>lantern</Image><Followup>Yes.</Followup>"
        "<Answers><Answer ok='false'>A</Answer><Answer ok='TRUE'>B</Answer><Answer ok='False'>C"
        "</Answer><Answer ok='False'>D</Answer><Answer ok='False'>E</Answer></Answers></record>"
        "<record><Question>Q2</Question><Image>dragon</Image></record></quiz>");
    EXPECT_EQ(check.exitCode, 0) << check.error;
    EXPECT_EQ(check.error, "");
    const nlohmann::json report = nlohmann::json::parse(check.report);
    EXPECT_EQ(report["loads"], true);
    ASSERT_EQ(report["questions"].size(), 2u);
    const nlohmann::json& first = report["questions"][0];
    EXPECT_EQ(first["question"], "Who sang 恭喜恭喜?");
    EXPECT_EQ(first["bonus"], 200);
    EXPECT_EQ(first["time"], 15);
    EXPECT_EQ(first["followup"], "Yes.");
    EXPECT_EQ(first["picture"], "lantern");
    EXPECT_EQ(first["pictureExists"], true);
    ASSERT_EQ(first["answers"].size(), 5u);
    EXPECT_EQ(first["answers"][1], (nlohmann::json{{"answer", "B"}, {"correct", true}}));
    EXPECT_EQ(first["answers"][2], (nlohmann::json{{"answer", "C"}, {"correct", false}}));
    const nlohmann::json& second = report["questions"][1];
    EXPECT_EQ(second["picture"], "dragon");
    EXPECT_EQ(second["pictureExists"], false);
    EXPECT_EQ(second["answers"], nlohmann::json::array());
    EXPECT_EQ(report["warnings"],
              (nlohmann::json{"Some of the questions in the Xml file have more answers than the "
                              "maximum number of Answer Objects you have in the game. Increase "
                              "the number of Answer Objects to 5 to accommodate the extra "
                              "answers. Read more about it in the documentation file."}));
}

TEST_F(CheckQuestions, AQuestionWithoutAPictureHasNone) {
    const QuestionCheck check = Check("<record><Question>Q</Question></record>");
    const nlohmann::json report = nlohmann::json::parse(check.report);
    EXPECT_EQ(report["questions"][0]["picture"], nullptr);
    EXPECT_EQ(report["questions"][0]["pictureExists"], false);
    EXPECT_EQ(report["warnings"], nlohmann::json::array());
}

TEST_F(CheckQuestions, AFileThatDoesNotLoadGivesItsFirstErrorAndExitCodeOne) {
    struct Case {
        std::string name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"not well-formed", "<record>R&B</record>", "XML error at line 1, column"},
        {"a bonus that is no whole number", "<r><record><Bonus>1.5</Bonus></record></r>",
         "<Bonus> holds \"1.5\""},
        {"no records", "<error>login first</error>", "the question file holds no questions"},
    };
    for (const Case& c : cases) {
        const QuestionCheck check = Check(c.text);
        EXPECT_EQ(check.exitCode, 1) << c.name;
        EXPECT_NE(check.error.find(c.error), std::string::npos) << c.name << ": " << check.error;
        const nlohmann::json report = nlohmann::json::parse(check.report);
        EXPECT_EQ(report["loads"], false) << c.name;
        EXPECT_NE(report["error"].get<std::string>().find(c.error), std::string::npos) << c.name;
        EXPECT_FALSE(report.contains("questions")) << c.name;
    }
}

TEST_F(CheckQuestions, AFileThatCannotBeOpenedDoesNotLoad) {
    const QuestionCheck check = CheckQuestionFile(files_ / "missing.xml");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.error.find("missing.xml"), std::string::npos) << check.error;
}

}  // namespace
}  // namespace cny::app
