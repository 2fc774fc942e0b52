#include "puzzle/puzzle_catalogue.h"

#include "boards/catalogue.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

// A level left out keeps its place, with no words of its own: levels are numbered, saved and
// matched to their board files by place, so the ones after it stay on their own boards. The
// board file alone is what is played.
GameManager::CategoryInfo CategoryInfoOf(const CatalogueCategory& category) {
    GameManager::CategoryInfo info{category.name, category.description, category.icon, {}};
    for (const CatalogueLevel& level : category.levels) {
        info.levelInfos.resize(static_cast<std::size_t>(level.position));
        info.levelInfos.push_back({level.words});
    }
    return info;
}

}  // namespace

std::filesystem::path PuzzleCataloguePath() {
    return cny::Resources::ApplicationDataPath() / "puzzle" / "catalogue.json";
}

std::vector<GameManager::CategoryInfo> LoadPuzzleCatalogue(const std::filesystem::path& file) {
    const std::optional<std::string> text = cny::ReadTextFile(file);
    if (!text) {
        cny::Log::Error("The puzzle catalogue {0} cannot be read.", file.string());
        return {};
    }
    const CatalogueReading reading = ParseCatalogue(*text, file.string());
    if (!reading.catalogue) {
        cny::Log::Error("The puzzle catalogue cannot be played: {0}.", reading.faults.front());
        return {};
    }
    for (const std::string& fault : reading.faults) {
        cny::Log::Warning("{0}; it is left out.", fault);
    }
    std::vector<GameManager::CategoryInfo> infos;
    for (const CatalogueCategory& category : reading.catalogue->categories) {
        infos.push_back(CategoryInfoOf(category));
    }
    return infos;
}
