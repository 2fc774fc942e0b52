#include "boardgen/catalogue.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <set>

#include "boardgen/input_file.h"
#include "boardgen/text_checks.h"
#include "boards/word_board.h"
#include "platform/log.h"

namespace boardgen {
namespace {

using Json = nlohmann::json;

// Reads one JSON document into the catalogue records, remembering where it is for error lines.
class CatalogueReader {
public:
    explicit CatalogueReader(std::string_view source) : source_(source) {}

    Checked<Catalogue> Read(const Json& document) {
        Catalogue catalogue;
        const Json* categories = Member(document, "categories", "the document");
        if (!categories || !Expect(*categories, Json::value_t::array, "categories", "an array")) {
            return Failed();
        }
        for (std::size_t c = 0; c < categories->size(); ++c) {
            std::optional<CatalogueCategory> category =
                ReadCategory((*categories)[c], cny::Log::Format("categories[{0}]", c));
            if (!category) {
                return Failed();
            }
            catalogue.categories.push_back(std::move(*category));
        }
        return catalogue;
    }

    Checked<Catalogue> Failed() const { return Checked<Catalogue>::Fail(error_); }

    void Fail(const std::string& what) {
        error_ = cny::Log::Format("catalogue {0}: {1}", source_, what);
    }

private:
    std::optional<CatalogueCategory> ReadCategory(const Json& value, const std::string& where) {
        if (!Expect(value, Json::value_t::object, where, "an object")) {
            return std::nullopt;
        }
        CatalogueCategory category;
        const Json* levels = Member(value, "levels", where);
        if (!Text(value, "name", where, category.name) ||
            !Text(value, "description", where, category.description) ||
            !Text(value, "icon", where, category.icon) || !levels ||
            !Expect(*levels, Json::value_t::array, where + ".levels", "an array")) {
            return std::nullopt;
        }
        if (category.name.empty()) {
            Fail(where + ".name is empty");
            return std::nullopt;
        }
        for (std::size_t l = 0; l < levels->size(); ++l) {
            std::optional<CatalogueLevel> level =
                ReadLevel((*levels)[l], cny::Log::Format("{0}.levels[{1}]", where, l));
            if (!level) {
                return std::nullopt;
            }
            category.levels.push_back(std::move(*level));
        }
        return category;
    }

    std::optional<CatalogueLevel> ReadLevel(const Json& value, const std::string& where) {
        if (!Expect(value, Json::value_t::object, where, "an object")) {
            return std::nullopt;
        }
        CatalogueLevel level;
        if (value.contains("title") && !Text(value, "title", where, level.title)) {
            return std::nullopt;
        }
        const Json* words = Member(value, "words", where);
        if (!words || !Expect(*words, Json::value_t::array, where + ".words", "an array")) {
            return std::nullopt;
        }
        for (std::size_t w = 0; w < words->size(); ++w) {
            const Json& word = (*words)[w];
            if (!Expect(word, Json::value_t::string, cny::Log::Format("{0}.words[{1}]", where, w),
                        "a text")) {
                return std::nullopt;
            }
            level.words.push_back(word.get<std::string>());
        }
        if (value.contains("seed")) {
            const Json& seed = value["seed"];
            const bool inRange =
                seed.is_number_unsigned()
                    ? seed.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLargestSeed)
                    : seed.is_number_integer() && seed.get<std::int64_t>() >= kSmallestSeed &&
                          seed.get<std::int64_t>() <= kLargestSeed;
            if (!inRange) {
                Fail(cny::Log::Format("{0}.seed is not a whole number from {1} to {2}", where,
                                      kSmallestSeed, kLargestSeed));
                return std::nullopt;
            }
            level.seed = seed.get<std::int32_t>();
        }
        return level;
    }

    const Json* Member(const Json& object, const char* key, const std::string& where) {
        if (!object.is_object() || !object.contains(key)) {
            Fail(cny::Log::Format("{0} has no \"{1}\"", where, key));
            return nullptr;
        }
        return &object[key];
    }

    bool Text(const Json& object, const char* key, const std::string& where, std::string& out) {
        const Json* value = Member(object, key, where);
        if (!value || !Expect(*value, Json::value_t::string, where + "." + key, "a text")) {
            return false;
        }
        out = value->get<std::string>();
        return true;
    }

    bool Expect(const Json& value, Json::value_t type, const std::string& where, const char* what) {
        if (value.type() != type) {
            Fail(cny::Log::Format("{0} is not {1}", where, what));
            return false;
        }
        return true;
    }

    static constexpr std::int64_t kSmallestSeed = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kLargestSeed = std::numeric_limits<std::int32_t>::max();

    std::string source_;
    std::string error_;
};

}  // namespace

Checked<Catalogue> ParseCatalogue(std::string_view text, std::string_view source) {
    CatalogueReader reader(source);
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        reader.Fail(cny::Log::Format("not JSON ({0})", error.what()));
        return reader.Failed();
    }
    return reader.Read(document);
}

Checked<Catalogue> ReadCatalogue(const std::filesystem::path& file) {
    const Checked<std::string> text = ReadInputFile(file, "the catalogue");
    if (!text) {
        return Checked<Catalogue>::Fail(text.error());
    }
    return ParseCatalogue(*text, file.string());
}

Checked<std::vector<LevelBoard>> CatalogueBoards(const Catalogue& catalogue) {
    using Result = Checked<std::vector<LevelBoard>>;
    std::vector<LevelBoard> boards;
    std::map<std::string, std::int32_t, std::less<>> levelCounts;
    std::set<std::string, std::less<>> ids;
    for (const CatalogueCategory& category : catalogue.categories) {
        std::int32_t& count = levelCounts[category.name];
        for (const CatalogueLevel& level : category.levels) {
            LevelBoard board{Utilities::FormatBoardId(category.name, count), category.name, count,
                             level.words, level.seed};
            ++count;
            if (Fault fault = CheckBoardId(board.id)) {
                return Result::Fail(*fault);
            }
            if (!ids.insert(board.id).second) {
                return Result::Fail(cny::Log::Format(
                    "two catalogue levels would share the board file of {0}", board.id));
            }
            if (Fault fault = CheckLevelWords(board.id, board.words)) {
                return Result::Fail(*fault);
            }
            boards.push_back(std::move(board));
        }
    }
    return boards;
}

}  // namespace boardgen
