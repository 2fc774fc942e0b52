/*
 * Turns the catalogue's JSON text into records in two stages. The text is first parsed into a tree
 * under a depth limit, where a failure refuses the whole text; then CatalogueReader walks the tree
 * from document to category to level. The helpers that check a value record a fault line
 * themselves, so a caller that gets a null, false or empty answer just gives up its own entry. A
 * fault therefore costs the smallest entry around it, and the faults gathered on the way leave
 * together with the result.
 */
#include "boards/catalogue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/log.h"

namespace {

using Json = nlohmann::json;

// Reads one JSON document into the catalogue records, remembering where it is for fault lines.
class CatalogueReader {
public:
    explicit CatalogueReader(std::string_view source) : source_(source) {}

    // Only a missing or mistyped category list refuses the document; a bad category is skipped and
    // the loop goes on. The faults are moved out at the end, so a reader serves one document.
    CatalogueReading Read(const Json& document) {
        const Json* categories = Member(document, "categories", "the document");
        if (!categories || !Expect(*categories, Json::value_t::array, "categories", "an array")) {
            return Refused();
        }
        Catalogue catalogue;
        for (std::size_t c = 0; c < categories->size(); ++c) {
            std::optional<CatalogueCategory> category =
                ReadCategory((*categories)[c], cny::Log::Format("categories[{0}]", c));
            if (category) {
                catalogue.categories.push_back(std::move(*category));
            }
        }
        return {std::move(catalogue), std::move(faults_)};
    }

    // Call Fail first: this hands over the faults recorded so far and adds no reason of its own.
    CatalogueReading Refused() { return {std::nullopt, std::move(faults_)}; }

    void Fail(const std::string& what) {
        faults_.push_back(cny::Log::Format("catalogue {0}: {1}", source_, what));
    }

private:
    // An empty result means a fault is already recorded. Faulty levels don't fail the category, so
    // one whose levels are all left out still comes back, with an empty list.
    std::optional<CatalogueCategory> ReadCategory(const Json& value, const std::string& where) {
        if (!Expect(value, Json::value_t::object, where, "an object")) {
            return std::nullopt;
        }
        CatalogueCategory category;
        // Checking stops at the first bad text, so a category with several gives one fault line.
        // Description and icon may be empty; the name may not.
        if (!Text(value, "name", where, category.name) ||
            !Text(value, "description", where, category.description) ||
            !Text(value, "icon", where, category.icon)) {
            return std::nullopt;
        }
        if (category.name.empty()) {
            Fail(where + ".name is empty");
            return std::nullopt;
        }
        // The progress file keeps category names as they are, unescaped: one of these would
        // make the whole file unreadable at the next start.
        if (category.name.find_first_of("\"\\") != std::string::npos) {
            Fail(where + ".name holds a double quote or a backslash");
            return std::nullopt;
        }
        const Json* levels = Member(value, "levels", where);
        if (!levels || !Expect(*levels, Json::value_t::array, where + ".levels", "an array")) {
            return std::nullopt;
        }
        for (std::size_t l = 0; l < levels->size(); ++l) {
            std::optional<CatalogueLevel> level =
                ReadLevel((*levels)[l], cny::Log::Format("{0}.levels[{1}]", where, l));
            if (level) {
                // The index in the file, not in `category.levels`: if the second of three levels
                // is faulty, the two kept have positions 0 and 2.
                level->position = static_cast<std::int32_t>(l);
                category.levels.push_back(std::move(*level));
            }
        }
        return category;
    }

    std::optional<CatalogueLevel> ReadLevel(const Json& value, const std::string& where) {
        if (!Expect(value, Json::value_t::object, where, "an object")) {
            return std::nullopt;
        }
        CatalogueLevel level;
        // A missing title is fine and stays empty, but one that is present with another type, null
        // included, rejects the level.
        if (value.contains("title") && !Text(value, "title", where, level.title)) {
            return std::nullopt;
        }
        const Json* words = Member(value, "words", where);
        if (!words || !Expect(*words, Json::value_t::array, where + ".words", "an array")) {
            return std::nullopt;
        }
        // One entry that is no text drops the whole level, since a board made from the remaining
        // words would be a different puzzle.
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
            // The JSON library keeps non-negative whole numbers as unsigned, and those are
            // compared unsigned: 18446744073709551615 read as signed 64-bit would become -1 and
            // pass. A seed written 3.0 is a floating-point value and is refused.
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
            // Narrowing is exact only because of the range check above; without it 4294967296
            // would become seed 0.
            level.seed = seed.get<std::int32_t>();
        }
        return level;
    }

    // The pointer leads into `object`, so it is good only while the document lives. The key must
    // be checked first, as the library's const operator[] may not be used with a missing key. A
    // null value counts as present and is left for Expect to refuse.
    const Json* Member(const Json& object, const char* key, const std::string& where) {
        if (!object.is_object() || !object.contains(key)) {
            Fail(cny::Log::Format("{0} has no \"{1}\"", where, key));
            return nullptr;
        }
        return &object[key];
    }

    // `out` is written only on success.
    bool Text(const Json& object, const char* key, const std::string& where, std::string& out) {
        const Json* value = Member(object, key, where);
        if (!value || !Expect(*value, Json::value_t::string, where + "." + key, "a text")) {
            return false;
        }
        out = value->get<std::string>();
        return true;
    }

    // Compares the library's exact type tag. Signed, unsigned and floating-point numbers have
    // separate tags, so this suits texts, arrays and objects, while the seed needs its own test.
    bool Expect(const Json& value, Json::value_t type, const std::string& where, const char* what) {
        if (value.type() != type) {
            Fail(cny::Log::Format("{0} is not {1}", where, what));
            return false;
        }
        return true;
    }

    // Held in 64 bits so that a seed is compared at full width before it is narrowed.
    static constexpr std::int64_t kSmallestSeed = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kLargestSeed = std::numeric_limits<std::int32_t>::max();

    std::string source_;
    std::vector<std::string> faults_;
};

// A catalogue is four levels deep; the writer that rewrites one (boardgen reseed) recurses once
// per level, so a document nested deeper is refused before it can exhaust the stack.
constexpr int kMaximumCatalogueDepth = 32;
// Not derived from the JSON library's exceptions, so the handlers for those let it through to its
// own.
struct NestedTooDeep {};

// The author's words for where malformed JSON breaks: the JSON library's message names its own
// parser state, not the file.
std::string WhereJsonBreaks(std::string_view text, std::size_t byte) {
    // `byte` counts from 1; past the end the text stopped before the JSON did.
    if (byte >= text.size()) {
        return "not JSON: the file ends before the JSON does (is it cut short?)";
    }
    const std::string_view before = text.substr(0, byte == 0 ? 0 : byte - 1);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column =
        before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return cny::Log::Format("not JSON at line {0}, column {1}", line, column);
}

}  // namespace

CatalogueReading ParseCatalogue(std::string_view text, std::string_view source) {
    CatalogueReader reader(source);
    Json document;
    try {
        // Called while the tree is being built, so throwing here stops the parse before a deep
        // tree exists. Returning true keeps the value; false would drop it from the document.
        document = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaximumCatalogueDepth) {
                throw NestedTooDeep{};
            }
            return true;
        });
    } catch (const Json::parse_error& error) {
        reader.Fail(WhereJsonBreaks(text, error.byte));
        return reader.Refused();
    } catch (const Json::exception&) {  // a number beyond double range
        reader.Fail("not JSON (a number beyond the range of numbers)");
        return reader.Refused();
    } catch (const NestedTooDeep&) {
        reader.Fail(cny::Log::Format("nested deeper than {0} levels", kMaximumCatalogueDepth));
        return reader.Refused();
    }
    return reader.Read(document);
}
