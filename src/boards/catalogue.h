#pragma once
// The word puzzle's catalogue (assets/puzzle/catalogue.json): categories in play order, each with
// its description, icon and levels, each level with its words and optionally a title and a pinned
// seed. One reader serves the game and the authoring tool: every category and level is checked
// whole, and one with a fault is left out with a line telling where and what, so the game can
// play the rest while the tool refuses the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueLevel {
    std::string title;
    std::vector<std::string> words;
    std::optional<std::int32_t> seed;  // pinned by a designer: the board is generated from it
    // Place in its category's list in the file, faulty entries counted: the level number its
    // board file is named after, which must not shift when an entry before it is left out.
    std::int32_t position = 0;
};

struct CatalogueCategory {
    std::string name;
    std::string description;
    std::string icon;
    std::vector<CatalogueLevel> levels;
};

struct Catalogue {
    std::vector<CatalogueCategory> categories;
};

// What reading found. No catalogue when the text is no catalogue at all (not JSON, no list of
// categories); otherwise every sound category and level, in order. `faults` holds one line per
// entry left out (or the reason there is no catalogue), in document order, each starting
// "catalogue SOURCE: ".
struct CatalogueReading {
    std::optional<Catalogue> catalogue;
    std::vector<std::string> faults;
};

// `source` names the catalogue in fault lines.
CatalogueReading ParseCatalogue(std::string_view text, std::string_view source);
