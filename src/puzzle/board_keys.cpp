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
    const std::optional<glm::ivec2> step = Step();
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

std::optional<glm::ivec2> BoardKeys::Step() {
    const cny::Input& input = engine().input();
    using cny::Key;
    const bool pressed = std::any_of(kDirectionKeys.begin(), kDirectionKeys.end(),
                                     [&input](Key key) { return input.GetKeyDown(key); });
    if (pressed) {
        // Every direction held counts, so two arrows together step diagonally; a key pressed
        // and let go within the frame counts too.
        const auto on = [&input](Key key, Key gamepadKey) {
            return input.GetKey(key) || input.GetKeyDown(key) || input.GetKey(gamepadKey) ||
                   input.GetKeyDown(gamepadKey);
        };
        const glm::ivec2 step{
            Sign(on(Key::Left, Key::GamepadLeft), on(Key::Right, Key::GamepadRight)),
            Sign(on(Key::Up, Key::GamepadUp), on(Key::Down, Key::GamepadDown))};
        if (step != glm::ivec2(0)) {
            return step;
        }
    }
    // The stick steps once each time it is pushed to a new direction. The axes follow the arrows
    // too: while one is held they are the arrows' step, already taken.
    const float horizontal = input.GetAxis("Horizontal");
    const float vertical = input.GetAxis("Vertical");
    const glm::ivec2 stick{Sign(horizontal <= -kStickThreshold, horizontal >= kStickThreshold),
                           Sign(vertical >= kStickThreshold, vertical <= -kStickThreshold)};
    const bool arrowHeld = std::any_of(kDirectionKeys.begin(), kDirectionKeys.end(),
                                       [&input](Key key) { return input.GetKey(key); });
    if (pressed || arrowHeld || stick == stickStep_) {
        stickStep_ = stick;
        return std::nullopt;
    }
    stickStep_ = stick;
    return stick == glm::ivec2(0) ? std::nullopt : std::optional<glm::ivec2>(stick);
}

void BoardKeys::Move(glm::ivec2 step) {
    LetterBoard& board = *parts_.letterBoard;
    const int n = board.currentBoardSize;
    glm::ivec2 at{cursorTile_->TileIndex() % n, cursorTile_->TileIndex() / n};
    if (board.state == LetterBoard::State::Selecting) {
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
    const int n = board.currentBoardSize;
    if (column < 0 || row < 0 || column >= n || row >= n) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(row * n + column);
    return index < board.letterTiles.size() ? board.letterTiles[index] : nullptr;
}

LetterTile* BoardKeys::FirstTileInPlay() const {
    for (LetterTile* tile : parts_.letterBoard->letterTiles) {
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
