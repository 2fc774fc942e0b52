#pragma once
// The engine: owns the current scene's objects and those that survive scene loads, runs the frame
// loop (fixed ticks, Start, Update, sequences, LateUpdate, end-of-frame changes), and holds the
// services components reach through `engine()`: time, random source, preference store, data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/game_object.h"
#include "platform/game_time.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/save_writer.h"
#include "platform/sequence.h"
#include "platform/services.h"

namespace cny {

class Engine;
class Prefs;

using SceneBuilder = std::function<void(Engine&)>;

struct EngineOptions {
    // The player's data folder, also holding the preference store; when empty, the folders
    // `defaultDataFolder` locates, or none.
    std::filesystem::path dataFolder;
    // Real time since start comes from here; a steady clock when none. Must outlive the engine.
    const Clock* realClock = nullptr;
    // Seed of the general random source; unpredictable when none.
    std::optional<std::uint32_t> randomSeed;
    // The platform's folder for this app; asked only while the engine is being constructed.
    const DataFolderService* defaultDataFolder = nullptr;
    // Who writes the player's files; a writer thread of the engine's own when none.
    std::function<std::unique_ptr<SaveWriter>()> saveWriter = nullptr;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // An object whose contents come from `prefab`; copies of it run the prefab again.
    GameObject& CreateFromPrefab(std::string name, Prefab prefab, GameObject* parent = nullptr);
    // Copies a template under `parent`, keeping the template's world placement or its local one.
    GameObject& Instantiate(const GameObject& original, GameObject* parent,
                            bool worldPositionStays = false);
    // Takes effect at the end of the frame; children go with their parent.
    void Destroy(GameObject& object);
    // A root object that stays when another scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Active objects only: a name anywhere, or a path "A/B/C" from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    std::vector<GameObject*> RootObjects() const;

    // --- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Replaces the current scene at the end of the frame.
    void LoadScene(std::string name);
    // Replaces the current scene now; for start-up, outside a frame.
    bool LoadSceneNow(const std::string& name);
    const std::string& CurrentSceneName() const { return currentScene_; }

    // --- app requests, carried out by the backend
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void OpenURL(std::string url) { openedUrls_.push_back(std::move(url)); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    // --- frame loop
    void Step(double deltaSeconds);
    // Tells the started, active components that the app lost or regained the focus; the backend
    // calls it between frames, only when the focus changed.
    void NotifyApplicationFocus(bool focused);
    // Objects and components made inside a construction scope wake together when it ends (a scene
    // build, a template copy), so every Awake sees its settings already set.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& engine) : engine_(engine) {
            ++engine_.constructionDepth_;
        }
        ~ConstructionScope() { engine_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Engine& engine_;
    };

    // --- services
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Prefs& prefs();
    // Writes the player's files off the frame; flushed before each scene change and at the end.
    SaveWriter& saves() { return *saves_; }
    SequenceScheduler& sequences() { return sequences_; }
    // Backend services (audio device, text measuring, ads, ...), installed before the first scene.
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Where the preference store lives.
    const std::filesystem::path& SettingsFolder() const { return settingsFolder_; }
    // Writes of a player's file (progress, preferences) that failed so far; each is known once
    // the writer has tried it. Play goes on with what is in memory; the app tells the player, once.
    int SaveFailures() const { return static_cast<int>(saves_->FailedSaves()); }

private:
    friend class GameObject;
    friend class Component;

    using ObjectList = std::vector<std::unique_ptr<GameObject>>;

    ObjectList& SiblingsOf(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Attach(std::unique_ptr<GameObject> object, GameObject* parent);
    void VisitAll(bool includeInactive, const std::function<void(GameObject&)>& visit) const;
    std::vector<Component*> ActiveComponents() const;

    void Awaken(Component& component);
    void NotifyEnabled(Component& component);
    void NotifyDisabled(Component& component);
    void QueueOrAwaken(Component& component);
    void EndConstruction();

    void RunFixedTicks();
    void RunStarts();
    void EndOfFrame();
    void DestroyNow(GameObject& object);
    void TearDown(GameObject& object);
    void CopyInto(const GameObject& original, GameObject& copy);

    EngineOptions options_;
    SteadyClock steadyClock_;
    const Clock* realClock_;
    double realStart_;
    GameTime time_;
    double fixedAccumulator_ = 0;
    Random random_;
    Input input_;
    std::filesystem::path dataFolder_;
    std::filesystem::path settingsFolder_;
    std::unique_ptr<SaveWriter> saves_;
    std::unique_ptr<Prefs> prefs_;
    // Declared before the objects so that components can still reach services while torn down.
    Services services_;
    SequenceScheduler sequences_;

    ObjectList sceneRoots_;
    ObjectList survivingRoots_;
    std::vector<GameObject*> destroyQueue_;
    int constructionDepth_ = 0;
    std::vector<Component*> awakeQueue_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string currentScene_;
    std::optional<std::string> pendingScene_;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
};

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    VisitAll(includeInactive, [&found](GameObject& object) {
        if (found == nullptr) {
            found = object.GetComponent<T>();
        }
    });
    return found;
}

}  // namespace cny
