#pragma once
// Backend-provided services that components reach through the engine (the audio device, text
// measuring, the ads provider, ...), one per type. A backend installs its implementation before
// the first scene is built; code that finds none falls back to doing nothing.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace cny {

class Services {
public:
    template <typename T>
    T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        services_[typeid(T)] = Holder{std::shared_ptr<void>(std::move(service))};
        return provided;
    }

    template <typename T>
    T* Get() const {
        auto found = services_.find(typeid(T));
        return found == services_.end() ? nullptr : static_cast<T*>(found->second.service.get());
    }

    template <typename T>
    void Remove() {
        services_.erase(typeid(T));
    }

private:
    // shared_ptr<void> keeps the right deleter for each concrete type.
    struct Holder {
        std::shared_ptr<void> service;
    };
    std::unordered_map<std::type_index, Holder> services_;
};

}  // namespace cny
