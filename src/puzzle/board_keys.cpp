#include "puzzle/board_keys.h"

#include <algorithm>
#include <array>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/letter_board.h"

namespace {

constexpr float kStickThreshold = 0.5f;
// Two arrows pressed together reach the game a frame or two apart: the first waits this long
// (real seconds) for a second one before it steps alone.
constexpr double kSecondArrowSeconds = 0.08;

constexpr std::array kDirectionKeys = {
    cny::Key::Up,        cny::Key::Down,        cny::Key::Left,        cny::Key::Right,
    cny::Key::GamepadUp, cny::Key::GamepadDown, cny::Key::GamepadLeft, cny::Key::GamepadRight};

int Sign(bool negative, bool positive) {
    return (positive ? 1 : 0) - (negative ? 1 : 0);
}

}  // namespace

bool BoardKeys::Playing() const {
    return parts_.letterBoard != nullptr && cursorTile_ != nullptr &&
           !parts_.letterBoard->IsCovered();
}

bool BoardKeys::CancelChain() {
    return parts_.letterBoard != nullptr && parts_.letterBoard->CancelChain();
}

void BoardKeys::Update() {
    LetterBoard* board = parts_.letterBoard;
    if (board == nullptr) {
        return;
    }
    if (board->IsCovered()) {
        PutCursorOn(nullptr);
        return;
    }
    // A tile found, or a board set up anew, takes the cursor's tile away.
    if (cursorTile_ != nullptr &&
        (cursorTile_->Found() || !cursorTile_->gameObject().activeSelf())) {
        PutCursorOn(FirstTileInPlay());
    }
    const cny::Input& input = engine().input();
    const bool submit = input.GetKeyDown(cny::Key::Enter) || input.GetKeyDown(cny::Key::Space) ||
                        input.GetKeyDown(cny::Key::GamepadA);
    const std::optional<glm::ivec2> step = Step(submit);
    if (cursorTile_ == nullptr) {
        if (step || submit) {
            PutCursorOn(FirstTileInPlay());  // the first key shows the cursor
        }
        return;
    }
    if (step) {
        Move(*step);
    }
    if (submit && !board->SubmitChain()) {
        board->StartChainAt(*cursorTile_);
    }
}

std::optional<glm::ivec2> BoardKeys::ArrowStep(bool submit) {
    const cny::Input& input = engine().input();
    using cny::Key;
    // A key pressed and let go within the frame counts as held.
    const auto on = [&input](Key key, Key gamepadKey) {
        return input.GetKey(key) || input.GetKeyDown(key) || input.GetKey(gamepadKey) ||
               input.GetKeyDown(gamepadKey);
    };
    const glm::ivec2 held{Sign(on(Key::Left, Key::GamepadLeft), on(Key::Right, Key::GamepadRight)),
                          Sign(on(Key::Up, Key::GamepadUp), on(Key::Down, Key::GamepadDown))};
    const double now = engine().time().unscaledTime;
    const bool pressed = std::any_of(kDirectionKeys.begin(), kDirectionKeys.end(),
                                     [&input](Key key) { return input.GetKeyDown(key); });
    if (pressed && !arrowsSince_) {
        arrowsSince_ = now;
        arrowsStep_ = glm::ivec2(0);
    }
    if (!arrowsSince_) {
        return std::nullopt;
    }
    // Every direction held counts, one let go before the step is taken too.
    for (int axis = 0; axis < 2; ++axis) {
        if (held[axis] != 0) {
            arrowsStep_[axis] = held[axis];
        }
    }
    const bool diagonal = arrowsStep_.x != 0 && arrowsStep_.y != 0;
    const bool letGo = held == glm::ivec2(0);
    if (!diagonal && !letGo && !submit && now - *arrowsSince_ < kSecondArrowSeconds) {
        return std::nullopt;
    }
    arrowsSince_.reset();
    return arrowsStep_ == glm::ivec2(0) ? std::nullopt : std::optional<glm::ivec2>(arrowsStep_);
}

std::optional<glm::ivec2> BoardKeys::Step(bool submit) {
    const cny::Input& input = engine().input();
    using cny::Key;
    if (const std::optional<glm::ivec2> arrows = ArrowStep(submit)) {
        return arrows;
    }
    // The stick steps once each time it is pushed to a new direction. The axes follow the arrows
    // too: while one is held they are the arrows' step, already taken.
    const float horizontal = input.GetAxis("Horizontal");
    const float vertical = input.GetAxis("Vertical");
    const glm::ivec2 stick{Sign(horizontal <= -kStickThreshold, horizontal >= kStickThreshold),
                           Sign(vertical >= kStickThreshold, vertical <= -kStickThreshold)};
    const bool arrowHeld = std::any_of(kDirectionKeys.begin(), kDirectionKeys.end(),
                                       [&input](Key key) { return input.GetKey(key); });
    if (arrowsSince_ || arrowHeld || stick == stickStep_) {
        stickStep_ = stick;
        return std::nullopt;
    }
    stickStep_ = stick;
    return stick == glm::ivec2(0) ? std::nullopt : std::optional<glm::ivec2>(stick);
}

void BoardKeys::Move(glm::ivec2 step) {
    LetterBoard& board = *parts_.letterBoard;
    const int n = board.CurrentBoardSize();
    glm::ivec2 at{cursorTile_->TileIndex() % n, cursorTile_->TileIndex() / n};
    if (board.CurrentState() == LetterBoard::State::Selecting) {
        // A chain goes on to the touching tile only.
        if (LetterTile* next = TileAt(at.x + step.x, at.y + step.y);
            next != nullptr && board.ExtendChainTo(*next)) {
            PutCursorOn(next);
        }
        return;
    }
    // Over empty cells and found tiles to the next tile in play that way.
    for (at += step; at.x >= 0 && at.y >= 0 && at.x < n && at.y < n; at += step) {
        if (LetterTile* next = TileAt(at.x, at.y); next != nullptr && !next->Found()) {
            PutCursorOn(next);
            return;
        }
    }
}

LetterTile* BoardKeys::TileAt(int column, int row) const {
    const LetterBoard& board = *parts_.letterBoard;
    const int n = board.CurrentBoardSize();
    if (column < 0 || row < 0 || column >= n || row >= n) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(row * n + column);
    return index < board.LetterTiles().size() ? board.LetterTiles()[index] : nullptr;
}

LetterTile* BoardKeys::FirstTileInPlay() const {
    for (LetterTile* tile : parts_.letterBoard->LetterTiles()) {
        if (tile != nullptr && !tile->Found() && tile->gameObject().activeSelf()) {
            return tile;
        }
    }
    return nullptr;
}

void BoardKeys::PutCursorOn(LetterTile* tile) {
    cursorTile_ = tile;
    if (parts_.cursor == nullptr) {
        return;
    }
    if (tile == nullptr) {
        parts_.cursor->SetActive(false);
        return;
    }
    // Over the tile, drawn after its letter, moving and shaking with it.
    parts_.cursor->SetParent(&tile->gameObject(), false);
    parts_.cursor->SetAsLastSibling();
    parts_.cursor->SetActive(true);
}
