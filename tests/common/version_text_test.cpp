#include "common/version_text.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/files.h"

namespace cny {
namespace {

TEST(VersionText, NamesTheProgramThenStatesTheCopyrightAndLicenceThePackageStates) {
    const std::string text = VersionText("boardgen", "1.2.3");
    std::smatch lines;
    ASSERT_TRUE(std::regex_match(text, lines,
                                 std::regex("boardgen \\(CNY Play\\) 1\\.2\\.3\n"
                                            "Copyright \\(C\\) ([^\n]+)\n"
                                            "License ([^:\n]+): [^\n]+\n(?:[^\n]+\n)*")))
        << text;
    // The package's copyright file says the same: who holds the copyright since when, and the
    // licence by its name.
    const auto copyright =
        ReadTextFile(std::filesystem::path(CNY_TEST_FIXTURES_DIR) / "../../packaging/copyright");
    ASSERT_TRUE(copyright);
    EXPECT_NE(copyright->find("\nCopyright: " + lines[1].str() + "\n"), std::string::npos)
        << *copyright;
    EXPECT_NE(copyright->find("\nLicense: " + lines[2].str() + "\n"), std::string::npos)
        << *copyright;
}

}  // namespace
}  // namespace cny
