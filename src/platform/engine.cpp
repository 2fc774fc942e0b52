/*
 * Owns the tree of game objects and drives it frame by frame. Step advances the clocks, then runs
 * starts, fixed ticks, updates, sequences and late updates, and only at the end frees destroyed
 * objects and changes scene, so requests made in callbacks just set marks or fill queues. Root
 * objects live in two lists, one emptied with each scene and one that survives. While a
 * ConstructionScope is open, new components wait in a queue, so that Awake sees a finished
 * hierarchy.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace cny {
namespace {

// Fixed ticks one frame may run; beyond this a stalled frame drops ticks rather than spiralling.
constexpr int kMaximumFixedTicksPerFrame = 16;

// A folder named for the run serves for everything; else the platform's, for data or settings.
std::filesystem::path ChooseFolder(const EngineOptions& options, bool settings) {
    std::filesystem::path folder = options.dataFolder;
    if (folder.empty() && options.defaultDataFolder != nullptr) {
        folder = settings ? options.defaultDataFolder->LocateSettings()
                          : options.defaultDataFolder->Locate();
    }
    if (!folder.empty()) {
        // A folder that cannot be created is logged but still returned. An empty path comes back
        // only when neither the run nor the platform names a folder.
        if (const std::error_code error = CreatePlayerFolders(folder)) {
            Log::Error("Could not create the {0} folder {1}: {2}", settings ? "settings" : "data",
                       folder.string(), error.message());
        }
    }
    return folder;
}

std::unique_ptr<SaveWriter> MakeSaveWriter(const EngineOptions& options) {
    if (options.saveWriter) {
        return options.saveWriter();
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser build without threads cannot run a background writer.
    return std::make_unique<ImmediateSaveWriter>();
#else
    return std::make_unique<BackgroundSaveWriter>();
#endif
}

}  // namespace

// The initialisers read options_, not the parameter, which has already been moved from.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      realClock_(options_.realClock ? options_.realClock : &steadyClock_),
      realStart_(realClock_->NowSeconds()),
      random_(options_.randomSeed ? Random(*options_.randomSeed) : Random()),
      dataFolder_(ChooseFolder(options_, false)),
      settingsFolder_(ChooseFolder(options_, true)),
      saves_(MakeSaveWriter(options_)),
      sequences_(time_) {}

Engine::~Engine() {
    // Every root is torn down before any is freed, so an OnDestroy can still reach objects under
    // another root.
    for (ObjectList* roots : {&sceneRoots_, &survivingRoots_}) {
        for (auto& root : *roots) {
            TearDown(*root);
        }
    }
    sceneRoots_.clear();
    survivingRoots_.clear();
}

Prefs& Engine::prefs() {
    if (!prefs_) {
        if (settingsFolder_.empty()) {
            Log::Warning("There is no data folder; preferences are kept for this run only.");
        }
        // Created on first use. An empty path stands for no file, and otherwise writes go through
        // the same save writer that a scene change flushes.
        prefs_ = std::make_unique<Prefs>(
            settingsFolder_.empty() ? std::filesystem::path{} : settingsFolder_ / "prefs.json",
            saves_.get());
    }
    return *prefs_;
}

// --- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& created = *object;
    Attach(std::move(object), parent);
    return created;
}

GameObject& Engine::CreateFromPrefab(std::string name, Prefab prefab, GameObject* parent) {
    // The scope holds back Awake until the prefab has added all its components and children. The
    // prefab stays stored on the object so that CopyInto can run it again for copies.
    ConstructionScope scope(*this);
    GameObject& object = CreateObject(std::move(name), parent);
    object.prefab_ = std::move(prefab);
    object.prefab_(object);
    return object;
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent,
                                bool worldPositionStays) {
    ConstructionScope scope(*this);
    GameObject& copy = CreateObject(original.name_, parent);
    CopyInto(original, copy);
    // By default the copy keeps the original's local placement under its new parent. This option
    // restores the original's world position and rotation instead, while the scale stays the local
    // one.
    if (worldPositionStays) {
        copy.transform_.SetPosition(original.transform_.Position());
        copy.transform_.SetRotation(original.transform_.Rotation());
    }
    return copy;
}

void Engine::CopyInto(const GameObject& original, GameObject& copy) {
    // Running the prefab again rebuilds both components and children. Without a prefab the
    // children are copied one by one, each by its own prefab if it has one, and the object's own
    // components are not carried over.
    if (original.prefab_) {
        copy.prefab_ = original.prefab_;
        copy.prefab_(copy);
    } else {
        for (const auto& child : original.children_) {
            CopyInto(*child, CreateObject(child->name_, &copy));
        }
    }
    // The template's own state wins over what the prefab set up.
    copy.name_ = original.name_;
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition = original.transform_.localPosition;
    copy.transform_.localRotation = original.transform_.localRotation;
    copy.transform_.localScale = original.transform_.localScale;
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyRequested_) {
        return;
    }
    // Marking the whole subtree makes a later Destroy on a child of a doomed object do nothing.
    // The object itself stays alive and usable until EndOfFrame.
    object.VisitDepthFirst(true, [](GameObject& doomed) { doomed.destroyRequested_ = true; });
    destroyQueue_.push_back(&object);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.parent_ != nullptr) {
        Log::Warning("{0} survives scene loads only as a root object.", object.name_);
        return;
    }
    if (object.survivesSceneLoad_) {
        return;
    }
    // Detach must come before the flag changes: SiblingsOf picks the list by that flag, and would
    // search survivingRoots_ while the object still sits in sceneRoots_.
    auto detached = Detach(object);
    detached->survivesSceneLoad_ = true;
    Attach(std::move(detached), nullptr);
}

Engine::ObjectList& Engine::SiblingsOf(GameObject& object) {
    if (object.parent_) {
        return object.parent_->children_;
    }
    return object.survivesSceneLoad_ ? survivingRoots_ : sceneRoots_;
}

std::unique_ptr<GameObject> Engine::Detach(GameObject& object) {
    // The list is looked up while parent_ is still set, since it depends on it. The caller
    // receives ownership, and dropping the result frees the object with its children.
    ObjectList& siblings = SiblingsOf(object);
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&object](const auto& sibling) { return sibling.get() == &object; });
    std::unique_ptr<GameObject> detached = std::move(*found);
    siblings.erase(found);
    object.parent_ = nullptr;
    return detached;
}

void Engine::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->parent_ = parent;
    if (parent) {
        // Under a parent an object shares its parent's fate, so it loses its own mark and would
        // return to sceneRoots_ if it became a root again.
        object->survivesSceneLoad_ = false;
        parent->children_.push_back(std::move(object));
    } else if (object->survivesSceneLoad_) {
        survivingRoots_.push_back(std::move(object));
    } else {
        sceneRoots_.push_back(std::move(object));
    }
}

void Engine::VisitAll(bool includeInactive, const std::function<void(GameObject&)>& visit) const {
    for (const ObjectList* roots : {&sceneRoots_, &survivingRoots_}) {
        for (const auto& root : *roots) {
            root->VisitDepthFirst(includeInactive, visit);
        }
    }
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    // For "/Canvas/Panel" the leading slash goes, "Canvas" must match a root and "Panel" is looked
    // up below it; "/Canvas" yields the root itself. Roots may share a name, so a failed lookup
    // goes on to the next one.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath.substr(nameOrPath.front() == '/' ? 1 : 0);
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : RootObjects()) {
            if (root->name_ != rootName || !root->activeSelf_) {
                continue;
            }
            GameObject* found =
                slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
            if (found && found->ActiveInHierarchy()) {
                return found;
            }
        }
        return nullptr;
    }
    // A plain name matches at any depth. The visit cannot be stopped early, so the check for null
    // keeps the first match, with scene roots before surviving ones.
    GameObject* found = nullptr;
    VisitAll(false, [&](GameObject& object) {
        if (found == nullptr && object.name_ == nameOrPath) {
            found = &object;
        }
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitAll(false, [&](GameObject& object) {
        if (object.tag_ == tag) {
            found.push_back(&object);
        }
    });
    return found;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const ObjectList* list : {&sceneRoots_, &survivingRoots_}) {
        for (const auto& root : *list) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

// --- component lifecycle

void Engine::QueueOrAwaken(Component& component) {
    if (component.destroyed_) {
        return;
    }
    // During construction a component is queued once, however often it is reported. One that is
    // already awake skips the queue and can be enabled at once.
    if (constructionDepth_ > 0 && !component.awoken_) {
        if (!component.awaitingAwake_) {
            component.awaitingAwake_ = true;
            awakeQueue_.push_back(&component);
        }
        return;
    }
    // A component on a hidden object stays asleep here and needs another call once the object is
    // shown.
    if (!component.gameObject_->ActiveInHierarchy()) {
        return;
    }
    Awaken(component);
    NotifyEnabled(component);
}

void Engine::Awaken(Component& component) {
    if (!component.awoken_) {
        // Set before the call, so that an Awake which leads back here does not run a second time.
        component.awoken_ = true;
        component.Awake();
    }
}

void Engine::NotifyEnabled(Component& component) {
    // Everything is checked again because Awake may have disabled the component or hidden its
    // object. enableNotified_ pairs each OnEnable with one OnDisable.
    if (component.awoken_ && component.enabled_ && !component.enableNotified_ &&
        !component.destroyed_ && component.gameObject_->ActiveInHierarchy()) {
        component.enableNotified_ = true;
        component.OnEnable();
    }
}

void Engine::NotifyDisabled(Component& component) {
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        component.OnDisable();
    }
}

void Engine::EndConstruction() {
    // Only the outermost scope wakes the queue; a prefab built inside a scene builder waits for
    // the whole scene.
    if (--constructionDepth_ > 0) {
        return;
    }
    std::vector<Component*> queue;
    // The queue is emptied first, because an Awake may open a scope of its own, which fills and
    // drains awakeQueue_ again during this loop.
    queue.swap(awakeQueue_);
    for (Component* component : queue) {
        component->awaitingAwake_ = false;
        QueueOrAwaken(*component);
    }
}

// --- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void Engine::LoadScene(std::string name) {
    if (!HasScene(name)) {
        Log::Error("Scene {0} cannot be loaded: no scene has that name.", name);
        return;
    }
    // Only noted here and opened in EndOfFrame, so the running callbacks keep their objects. A
    // second request in the same frame replaces the first.
    pendingScene_ = std::move(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    auto found = scenes_.find(name);
    if (found == scenes_.end()) {
        Log::Error("Scene {0} cannot be loaded: no scene has that name.", name);
        return false;
    }
    // Only scene roots go; survivingRoots_ is left as it is.
    for (auto& root : sceneRoots_) {
        TearDown(*root);
    }
    sceneRoots_.clear();
    // The next scene reads what the last one saved.
    saves_->Flush();
    currentScene_ = name;
    Log::Info("Scene {0} opens", name);
    // A copy, so the running builder stays valid even if it registers a scene under its own name.
    SceneBuilder builder = found->second;
    ConstructionScope scope(*this);
    builder(*this);
    return true;
}

// --- frame loop

std::vector<Component*> Engine::ActiveComponents() const {
    // A snapshot: callbacks may add objects or components without disturbing the caller's loop.
    // Callers check Runs again before each call, since an earlier callback may have disabled a
    // later component.
    std::vector<Component*> components;
    VisitAll(false, [&components](GameObject& object) {
        for (auto& component : object.components_) {
            components.push_back(component.get());
        }
    });
    return components;
}

namespace {

bool Runs(const Component* component) {
    return component->IsActiveAndEnabled();
}

}  // namespace

void Engine::Step(double deltaSeconds) {
    // A negative step counts as 0 and a long stall is cut to the maximum, so game time falls
    // behind real time after it. realtimeSinceStartup reads the clock itself and is not cut.
    const double unscaled = std::clamp(deltaSeconds, 0.0, GameTime::kMaximumDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaled;
    // At time scale 0 deltaTime is 0 and no new fixed ticks come due, yet Update still runs and
    // unscaledTime goes on.
    time_.deltaTime = unscaled * std::max(0.0, time_.timeScale);
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup = realClock_->NowSeconds() - realStart_;
    time_.idleTime = input_.PlayerActive() ? 0.0 : time_.idleTime + unscaled;

    RunStarts();
    RunFixedTicks();
    for (Component* component : ActiveComponents()) {
        if (component->started_ && Runs(component)) {
            component->Update();
        }
    }
    sequences_.ResumeAfterUpdate();
    // Collected afresh, because Update and the sequences may have shown, hidden or added objects.
    for (Component* component : ActiveComponents()) {
        if (component->started_ && Runs(component)) {
            component->LateUpdate();
        }
    }
    EndOfFrame();
    // Last of all, so that every callback of the frame sees the same input.
    input_.EndFrame();
}

void Engine::NotifyApplicationFocus(bool focused) {
    for (Component* component : ActiveComponents()) {
        if (component->started_ && Runs(component)) {
            component->OnApplicationFocus(focused);
        }
    }
}

void Engine::RunFixedTicks() {
    fixedAccumulator_ += time_.deltaTime;
    int ticks = 0;
    // A small tolerance keeps a frame of exactly one tick from losing it to rounding.
    while (fixedAccumulator_ + 1e-9 >= GameTime::kFixedDeltaTime) {
        fixedAccumulator_ -= GameTime::kFixedDeltaTime;
        // With 20 ticks due, 16 run; the 17th pass clears the accumulator, dropping the remaining
        // 4.
        if (++ticks > kMaximumFixedTicksPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        time_.fixedTime += GameTime::kFixedDeltaTime;
        for (Component* component : ActiveComponents()) {
            if (component->started_ && Runs(component)) {
                component->FixedUpdate();
            }
        }
        sequences_.ResumeAfterFixedTick();
    }
}

void Engine::RunStarts() {
    for (Component* component : ActiveComponents()) {
        // A component with addedInFrame_ 5 starts in frame 6 at the earliest, or later if it is
        // still asleep or disabled.
        if (!component->started_ && component->awoken_ && Runs(component) &&
            component->addedInFrame_ < time_.frameCount) {
            component->started_ = true;
            component->Start();
        }
    }
}

void Engine::EndOfFrame() {
    // An OnDestroy may destroy further objects; they land in the fresh queue and go in another
    // pass of the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        // Objects whose parent is also going are freed with it.
        std::vector<GameObject*> tops;
        for (GameObject* object : queue) {
            // If a child and then its parent were destroyed, both are queued but only the parent
            // is kept. Detaching the child separately could touch memory already freed with the
            // parent.
            if (object->parent_ == nullptr || !object->parent_->destroyRequested_) {
                tops.push_back(object);
            }
        }
        for (GameObject* object : tops) {
            TearDown(*object);
        }
        for (GameObject* object : tops) {
            // The returned pointer is dropped at once, which frees the object. This waits until
            // all are torn down, so their OnDestroy calls can still reach each other.
            Detach(*object);
        }
    }
    if (pendingScene_) {
        // Taken out before loading, so that a LoadScene called while the new scene wakes is kept
        // for the next frame.
        std::string next = std::move(*pendingScene_);
        pendingScene_.reset();
        LoadSceneNow(next);
    }
}

void Engine::TearDown(GameObject& object) {
    // Set first, so that an OnDestroy which destroys this same object queues nothing; the queue
    // would otherwise hold a pointer to a freed object.
    object.destroyRequested_ = true;
    // Indexes, not iterators: an OnDestroy may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyed_) {
            continue;
        }
        NotifyDisabled(component);
        sequences_.StopAll(&component);
        // Set between OnDisable and OnDestroy: from here on the component can be neither woken nor
        // enabled. One that never woke gets no OnDestroy.
        component.destroyed_ = true;
        if (component.awoken_) {
            component.OnDestroy();
        }
    }
    // Children follow after the object's own components, so a parent's OnDestroy still finds its
    // children intact.
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        TearDown(*object.children_[i]);
    }
}

}  // namespace cny
