/*
 * Draws two unrelated pictures of the levels. drawContactSheet() shows each board through the
 * game's own host, shrinks it and lays the thumbnails out in rows before taking one shot.
 * plotWinRates() turns lines of play results into SVG text and needs no stage.
 */
#include "levels/pictures.h"

#include <map>
#include <sstream>

#include "core/format.h"
#include "data/hard_levels.h"
#include "data/level_table.h"
#include "drive/board_host.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"

namespace levels {
namespace {

constexpr int boardsAcross = 12;
constexpr float boardScale = 0.2f, columnWidth = 156, headingHeight = 30;

/// The board, cut to its bubbles, under its index. It is placed by its top-left corner.
engine::Node* thumbnailOf(int index, const LevelFile& file) {
    // Goes before the host is made, which is given only the index and not the file.
    replaceLevel(index, file);
    auto* window = engine::make<engine::Panel>(
        engine::Size(Measure::fieldWidth, Measure::rowHeight * static_cast<float>(file.level.rows.size()) + 20));
    window->setClips(true);
    auto* host = window->add<drive::BoardHost>(index);
    // Moves the board so that the top of its field meets the top of the window, which clips
    // whatever reaches beyond it.
    host->setY(window->size().height - host->board().field().geometry().top);
    window->setScale(boardScale);
    window->setAnchor({0, 1});
    return window;
}

}  // namespace

void drawContactSheet(const Shelf& shelf, const std::vector<int>& indexes, const std::filesystem::path& file) {
    drive::Driver game;
    const engine::Ref<engine::Node> sheet = engine::make<engine::Node>();
    float top = 0, bottom = 0;
    for (size_t i = 0; i < indexes.size(); ++i) {
        // y grows upwards, so the rows go down into negative numbers. Each new row starts below
        // the lowest thumbnail so far, as boards differ in height.
        if (i % boardsAcross == 0) top = bottom - headingHeight;
        engine::Node* thumbnail = sheet->addChild(thumbnailOf(indexes[i], shelf.read(indexes[i])));
        thumbnail->setPosition({6 + columnWidth * static_cast<float>(i % boardsAcross), top});
        // Read after the position is set, because the box depends on it.
        bottom = std::min(bottom, thumbnail->box().bottom());
        auto* heading = sheet->add<engine::Label>();
        heading->setFontSize(18);
        heading->setText(std::to_string(indexes[i]));
        heading->setPosition(thumbnail->position() + engine::Vec2(columnWidth / 2 - 6, 11));
    }
    game.show(sheet);
    game.wait(10);  // Until the tallest board has slid into place.

    // With a bottom of -500 the picture is 510 high, which leaves a margin of 10. The sheet, laid
    // out below zero, is lifted by that height further down.
    const engine::Size size{columnWidth * boardsAcross, std::ceil(10 - bottom)};
    engine::stage().setDesignSize(size);
    engine::stage().scene()->addChild(engine::make<engine::ColorLayer>(engine::Color::hex(0x231a45)), -1);
    sheet->setY(size.height);
    game.shot(file);
}

std::string plotWinRates(std::istream& rows) {
    constexpr int left = 50, base = 330, height = 300, smoothing = 10;
    std::map<int, double> rates;
    for (std::string row; std::getline(rows, row);) {
        int index = 0, wins = 0, plays = 0;
        // Takes the first three numbers and ignores the rest. Lines without them or with no plays
        // are passed over, and a repeated index keeps its last rate.
        if (std::istringstream(row) >> index >> wins >> plays && plays > 0) rates[index] = 1.0 * wins / plays;
    }

    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='930' height='380' font-family='sans-serif' font-size='12'>\n"
        << "<rect width='100%' height='100%' fill='#fff'/>\n<text x='50' y='18'>Share of its plays that the bot wins, "
        << "by level index. Red: hard levels. Line: running mean of the others.</text>\n";
    for (int percent = 0; percent <= 100; percent += 25) {
        // SVG counts y downwards, so 25 percent is at 330 - 75 = 255.
        const int y = base - height * percent / 100;
        svg << fillIn("<path d='M%d %dh%d' stroke='#ddd'/><text x='10' y='%d'>%d</text>\n", left, y, levelCount, y + 4,
                      percent);
    }
    for (int index = 0; index < levelCount; index += 100) {
        svg << fillIn("<text x='%d' y='%d' text-anchor='middle'>%d</text>\n", left + index, base + 22, index);
    }
    std::string mean;
    for (const auto& [index, rate] : rates) {
        svg << fillIn("<circle cx='%d' cy='%d' r='2' fill='%s'/>\n", left + index,
                      static_cast<int>(base - height * rate), isHardLevel(index) ? "#e5303f" : "#8fb8ee");
        double sum = 0, count = 0;
        // Covers 10 indexes to each side: at 5, those from 0 to 15 that have a rate. Hard levels
        // get a dot but stay out of the mean.
        for (auto near = rates.lower_bound(index - smoothing); near != rates.upper_bound(index + smoothing); ++near) {
            if (isHardLevel(near->first)) continue;
            sum += near->second;
            ++count;
        }
        // Where all levels near have been left out there is no mean, and the line runs straight on
        // to the next point.
        if (count > 0) mean += fillIn("%d,%d ", left + index, static_cast<int>(base - height * sum / count));
    }
    svg << "<polyline fill='none' stroke='#1546ad' stroke-width='2' points='" << mean << "'/>\n</svg>\n";
    return svg.str();
}

}  // namespace levels
