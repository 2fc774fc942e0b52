/*
 * Shows one board file as text on the console and, with --svg, as a picture. ShowCommand reads and
 * parses the file, and CheckBoard supplies both the list of faults and the trace that gives the
 * chain of tiles for each word. FormatBoardText and FormatBoardSvg take the same board and trace,
 * and add chains only when the trace succeeded, so a faulty board is still shown. Tiles are stored
 * row by row in one list: tile / size is the row and tile % size the column.
 */
#include "boardgen/show_command.h"

#include <fmt/format.h>

#include <array>
#include <ostream>

#include "boardgen/board_check.h"
#include "boardgen/command_line.h"
#include "boardgen/input_file.h"
#include "boardgen/text_checks.h"
#include "boards/board_text.h"
#include "platform/files.h"
#include "platform/log.h"

namespace boardgen {
namespace {

// Sizes in picture units: the side of a tile's cell, the border, the strip for the title above the
// board, the height of a legend line, and the least width of the picture.
constexpr int kCell = 72;
constexpr int kMargin = 24;
constexpr int kHeader = 56;
constexpr int kLegendLine = 30;
constexpr int kMinimumWidth = 360;
// Distinct enough that neighbouring chains of a large board never look alike.
constexpr std::array<const char*, 16> kChainColours = {
    "#d62728", "#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#17becf",
    "#bcbd22", "#393b79", "#637939", "#843c39", "#7b4173", "#3182bd", "#e6550d", "#31a354"};
// The names are in single quotes because the list is placed inside a double-quoted attribute.
constexpr const char* kFonts =
    "'Noto Sans CJK TC', 'Noto Sans CJK SC', 'WenQuanYi Micro Hei', sans-serif";

std::string LetterText(char16_t letter) {
    // A unit that ToUtf8 cannot convert is shown as an ASCII question mark.
    return BoardText::ToUtf8(std::u16string_view(&letter, 1)).value_or("?");
}

std::string TileText(const WordBoard::WordTile& tile) {
    if (tile.hasLetter) {
        return LetterText(tile.letter);
    }
    // A tile that is used but has no letter gets the wide question mark, which differs from the
    // ASCII one of LetterText; an unused tile gets a dot.
    return tile.used ? "？" : "・";
}

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    // Going byte by byte is fine for UTF-8, since the bytes of a multi-byte character never equal
    // an ASCII one. A single quote is left as it is, which element text allows.
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Centre of a tile in picture coordinates.
std::pair<int, int> TileCentre(const WordBoard& board, std::int32_t tile) {
    // On a board of size 5, tile 7 is column 2, row 1: x = 24 + 144 + 36 = 204 and y = 56 + 72 +
    // 36 = 164.
    return {kMargin + (tile % board.size) * kCell + kCell / 2,
            kHeader + (tile / board.size) * kCell + kCell / 2};
}

void AppendChains(std::string& svg, const WordBoard& board, const TraceResult& trace) {
    for (std::size_t w = 0; w < trace.chains.size(); ++w) {
        // Colours repeat after 16 words, so the word at index 16 shares that of index 0. The
        // legend uses the same formula and must stay in step with it.
        const char* colour = kChainColours[w % kChainColours.size()];
        std::string points;
        for (const std::int32_t tile : trace.chains[w]) {
            const auto [x, y] = TileCentre(board, tile);
            points += fmt::format("{},{} ", x, y);
        }
        // The circle marks where the word begins, as the line alone shows no direction. A chain
        // must hold at least one tile for front().
        const auto [startX, startY] = TileCentre(board, trace.chains[w].front());
        svg += fmt::format(
            "  <polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"0.45\" "
            "stroke-width=\"16\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n",
            points, colour);
        svg += fmt::format(
            "  <circle cx=\"{}\" cy=\"{}\" r=\"20\" fill=\"{}\" fill-opacity=\"0.35\"/>\n", startX,
            startY, colour);
    }
}

}  // namespace

std::string FormatBoardText(const WordBoard& board, const TraceResult& trace) {
    std::string text = fmt::format("{}  {}x{}  {} words: {}\n", board.id, board.size, board.size,
                                   board.words.size(), JoinWords(board.words));
    for (std::int32_t row = 0; row < board.size; ++row) {
        std::string line;
        for (std::int32_t column = 0; column < board.size; ++column) {
            const std::string tile = TileText(board.wordTiles[row * board.size + column]);
            // Every cell two columns wide, so rows line up whatever the letters.
            line += (column == 0 ? "" : " ") + tile +
                    std::string(2 - std::min<std::size_t>(2, DisplayWidth(tile)), ' ');
        }
        // Drops the padding after the last tile. If a line held nothing but spaces, npos + 1 would
        // wrap to 0 and leave it empty.
        text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
    if (trace.outcome != TraceOutcome::Traced) {
        return text;
    }
    for (std::size_t w = 0; w < trace.chains.size(); ++w) {
        std::string tiles;
        for (const std::int32_t tile : trace.chains[w]) {
            // Row first, then column, both from 0, while the words are numbered from 1: tile 7 on
            // a board of size 5 prints as (1,2).
            tiles += fmt::format(" ({},{})", tile / board.size, tile % board.size);
        }
        text += fmt::format("{} {}:{}\n", w + 1, board.words[w], tiles);
    }
    return text;
}

std::string FormatBoardSvg(const WordBoard& board, const TraceResult& trace) {
    const bool traced = trace.outcome == TraceOutcome::Traced;
    // A board of size 4 would need 48 + 288 = 336 and is widened to 360; one of size 5 takes 48 +
    // 360 = 408.
    const int width = std::max(kMinimumWidth, 2 * kMargin + board.size * kCell);
    const int legendTop = kHeader + board.size * kCell + kMargin;
    // The legend takes room only when it is drawn: size 5 with 6 words gives 440 + 180 + 24 = 644
    // when traced, else 464.
    const int height =
        legendTop + (traced ? static_cast<int>(board.words.size()) * kLegendLine : 0) + kMargin;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
        "viewBox=\"0 0 {0} {1}\" font-family=\"{2}\">\n"
        "  <rect width=\"{0}\" height=\"{1}\" fill=\"#fffaf0\"/>\n"
        "  <text x=\"{3}\" y=\"36\" font-size=\"22\" fill=\"#7a1f1f\">{4}  ({5}x{5})</text>\n",
        width, height, kFonts, kMargin, EscapeXml(board.id), board.size);
    // SVG paints in document order, so the squares come first, then the chains, then the letters
    // on top. That is why the tiles are walked twice.
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(board.wordTiles.size()); ++tile) {
        const WordBoard::WordTile& t = board.wordTiles[tile];
        const auto [x, y] = TileCentre(board, tile);
        // A square is 3 units smaller than its cell on each side, which leaves a gap of 6 between
        // neighbours.
        svg += fmt::format(
            "  <rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"10\" fill=\"{}\" "
            "stroke=\"{}\" stroke-width=\"2\"/>\n",
            x - kCell / 2 + 3, y - kCell / 2 + 3, kCell - 6, kCell - 6,
            t.used ? "#ffe9b3" : "#ececec", t.used ? "#c0392b" : "#d0d0d0");
    }
    if (traced) {
        AppendChains(svg, board, trace);
    }
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(board.wordTiles.size()); ++tile) {
        const WordBoard::WordTile& t = board.wordTiles[tile];
        // Unused tiles without a letter stay blank here; the dot that TileText has for them
        // appears only in the text form.
        if (t.hasLetter || t.used) {
            const auto [x, y] = TileCentre(board, tile);
            svg += fmt::format(
                "  <text x=\"{}\" y=\"{}\" font-size=\"38\" text-anchor=\"middle\" "
                "dominant-baseline=\"central\" fill=\"#3b1d0e\">{}</text>\n",
                x, y, EscapeXml(TileText(t)));
        }
    }
    if (traced) {
        for (std::size_t w = 0; w < board.words.size(); ++w) {
            const int y = legendTop + static_cast<int>(w) * kLegendLine;
            // The swatch ends at x = 42 and the word starts at 52; y + 16 is the text's baseline,
            // just above the swatch's lower edge.
            svg += fmt::format(
                "  <rect x=\"{}\" y=\"{}\" width=\"18\" height=\"18\" rx=\"4\" fill=\"{}\" "
                "fill-opacity=\"0.6\"/>\n"
                "  <text x=\"{}\" y=\"{}\" font-size=\"20\" fill=\"#3b1d0e\">{}</text>\n",
                kMargin, y, kChainColours[w % kChainColours.size()], kMargin + 28, y + 16,
                EscapeXml(board.words[w]));
        }
    }
    return svg + "</svg>\n";
}

AcceptedOptions ShowOptions() {
    return {{"--svg"}, {}};
}

int ShowCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, ShowOptions());
    if (!parsed) {
        cny::Log::Error("{0}", parsed.error());
        return kExitBadInput;
    }
    if (parsed->positional.size() != 1) {
        cny::Log::Error("show needs exactly one board FILE");
        return kExitBadInput;
    }
    const cny::Result<std::string> text =
        ReadInputFile(parsed->positional.front(), "the board file");
    if (!text) {
        cny::Log::Error("{0}", text.error());
        return kExitBadInput;
    }
    const cny::Result<WordBoard> read = Utilities::ParseBoardFile(*text);
    if (!read) {
        // The parse error is given the file name here, as ParseBoardFile receives the text alone.
        cny::Log::Error("{0}: {1}", parsed->positional.front(), read.error());
        return kExitBadInput;
    }
    const WordBoard& board = *read;
    const BoardCheck check = CheckBoard(board);
    console.out << FormatBoardText(board, check.trace);
    // Faults are part of the printed result, not log errors, and do not stop the picture from
    // being written.
    for (const std::string& fault : check.faults) {
        console.out << "fault: " << fault << '\n';
    }
    if (const std::optional<std::string> svgFile = parsed->Value("--svg")) {
        if (!cny::WriteTextFileAtomic(*svgFile, FormatBoardSvg(board, check.trace))) {
            return kExitFailure;
        }
        console.out << *svgFile << '\n';
    }
    // The board is shown either way; its faults decide the exit code, as for validate.
    return check.faults.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace boardgen
