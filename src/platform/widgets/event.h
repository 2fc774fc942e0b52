#pragma once
// A typed notification that widgets raise (a click, a new slider value) and any number of
// handlers receive, in the order they were added.
//
//   button.onClick.AddListener([&] { game.StartLevel(); });
//   int id = slider.onValueChanged.AddListener([](float value) { ... });
//   slider.onValueChanged.RemoveListener(id);
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cny::widgets {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy gets handlers of its own, so state kept inside one copy's handler stays its own.
    Event(const Event& other) : nextId_(other.nextId_) {
        for (const Entry& entry : other.handlers_) {
            handlers_.push_back({entry.id, std::make_shared<Handler>(*entry.handler)});
        }
    }
    Event& operator=(const Event& other) {
        if (this != &other) {
            *this = Event(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns an id for RemoveListener.
    int AddListener(Handler handler) {
        handlers_.push_back({nextId_, std::make_shared<Handler>(std::move(handler))});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t ListenerCount() const { return handlers_.size(); }

    // Handlers added or removed by a handler take effect from the next call. The snapshot shares
    // the handlers themselves, so a handler keeps its own state from call to call and stays alive
    // while it runs even if it removes itself.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            (*entry.handler)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace cny::widgets
