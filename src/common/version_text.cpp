/*
 * Formats the whole version text in one call, with the program's name before the version; the
 * result owns its characters, so neither view need outlive it.
 */
#include "common/version_text.h"

#include <fmt/format.h>

namespace cny {

std::string VersionText(std::string_view program, std::string_view version) {
    return fmt::format(
        "{} (CNY Play) {}\n"
        "Copyright (C) 2026 Brisvale\n"
        "License LicenseRef-proprietary: all rights reserved; no licence to copy, change or pass\n"
        "on the program or its content is granted beyond using the game as installed.\n",
        program, version);
}

}  // namespace cny
