#pragma once
// A typed notification that widgets raise (a click, a new slider value) and any number of
// handlers receive, in the order they were added.
//
//   button.onClick.AddListener([&] { game.StartLevel(); });
//   int id = slider.onValueChanged.AddListener([](float value) { ... });
//   slider.onValueChanged.RemoveListener(id);
//
// A component that listens keeps the connection, so it is never called once it is gone:
//
//   wordFound_ = letterBoard->OnWordFound.Connect([this](...) { ... });  // a ScopedConnection
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cny::widgets {

namespace event_detail {
// The state a connection shares with the handler it ends (and with that handler's copies in
// copies of the event).
struct Link {
    bool connected = true;
};
}  // namespace event_detail

// One subscription to an Event, ended when the connection goes away (or Disconnect is called).
// It may outlive its event; it then ends nothing. Move-only: one owner ends it once.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ~ScopedConnection() { Disconnect(); }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : link_(std::move(other.link_)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            link_ = std::move(other.link_);
        }
        return *this;
    }

    void Disconnect() {
        if (const std::shared_ptr<event_detail::Link> link = link_.lock()) {
            link->connected = false;
        }
        link_.reset();
    }
    bool Connected() const {
        const std::shared_ptr<event_detail::Link> link = link_.lock();
        return link != nullptr && link->connected;
    }

private:
    template <typename... Args>
    friend class Event;
    explicit ScopedConnection(std::weak_ptr<event_detail::Link> link) : link_(std::move(link)) {}

    std::weak_ptr<event_detail::Link> link_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy gets handlers of its own, so state kept inside one copy's handler stays its own. A
    // connection ends its handler in the copies too: they would call the same owner.
    Event(const Event& other) : nextId_(other.nextId_) {
        for (const Entry& entry : other.handlers_) {
            if (entry.slot->Live()) {
                handlers_.push_back(
                    {entry.id, std::make_shared<Slot>(entry.slot->handler, entry.slot->link)});
            }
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
    int AddListener(Handler handler) { return Add(std::move(handler)).id; }
    // The handler is called until the returned connection ends.
    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        return ScopedConnection(Add(std::move(handler)).slot->link);
    }
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const Entry& entry) {
            if (entry.id != id) {
                return false;
            }
            entry.slot->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (const Entry& entry : handlers_) {
            entry.slot->removed = true;
        }
        handlers_.clear();
    }
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(handlers_.begin(), handlers_.end(),
                          [](const Entry& entry) { return entry.slot->Live(); }));
    }

    // Handlers added by a handler are called from the next call on. A handler removed meanwhile
    // (its owner may be gone) is not called again, not even later in this call. The snapshot
    // shares the handlers themselves, so a handler keeps its own state from call to call and
    // stays alive while it runs even if it removes itself.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (entry.slot->Live()) {
                entry.slot->handler(args...);
            }
        }
    }

private:
    struct Slot {
        Slot(Handler h, std::shared_ptr<event_detail::Link> l)
            : handler(std::move(h)), link(std::move(l)) {}
        bool Live() const { return !removed && link->connected; }

        Handler handler;
        std::shared_ptr<event_detail::Link> link;
        bool removed = false;  // by RemoveListener, in this event only
    };
    struct Entry {
        int id;
        std::shared_ptr<Slot> slot;
    };

    Entry& Add(Handler handler) {
        // Handlers whose connection ended are dropped here rather than by the connection, which
        // may end while the event is being raised or after the event is gone.
        std::erase_if(handlers_, [](const Entry& entry) { return !entry.slot->Live(); });
        handlers_.push_back(
            {nextId_++,
             std::make_shared<Slot>(std::move(handler), std::make_shared<event_detail::Link>())});
        return handlers_.back();
    }

    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace cny::widgets
