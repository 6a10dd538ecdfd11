/*
 * Parses a flat list of score fields into player columns and draws them on a board that is created
 * once and attached only while shown. takeContent stores the list and redraws an open board
 * through ShowScoreBoard, which arms the close button and calls fill. Parsing faults travel in the
 * rows, so the readable columns are drawn before fill throws and the guarded step reports the
 * fault.
 */
#include "table/view/screen/score_board.h"

#include <stdexcept>

#include "platform/decimal.h"
#include "platform/json.h"

namespace table::view {
namespace {

// Field 1 is the deal count, field 2 the starting chips, and from field 3 each player has a block
// of name and scores. With 2 deals the blocks start at 3, 6 and 9.
constexpr int kCountAt = 1, kChipsAt = 2, kFirstBlockAt = 3;
const QString kName = QStringLiteral("ScoreBoardMC");
// The board's lines as the asset draws them: 44 apart, twelve at once.
constexpr double kLine = 44;
constexpr int kLinesShown = 12;

QString textOf(const char* part, int player) {
    return QStringLiteral("%1%2_txt").arg(QString::fromLatin1(part)).arg(player);
}

}  // namespace

ScoreRows scoreRows(const QStringList& f) {
    ScoreRows rows;
    // A list without a player block gives an empty board and no fault.
    if (f.size() <= kFirstBlockAt) return rows;
    // The number of deals says how far apart the blocks lie, so it must be a whole count the list can hold.
    const std::optional<int> count = platform::intOf(platform::readNumber(f.at(kCountAt)));
    // A count of -1 would make the block step 0, so the loop below would stay on one player. A
    // count of 0 passes: each block is then a name alone.
    if (!count || *count < 0 || *count > f.size()) {
        rows.fault = QStringLiteral("the deal count is no count: ") + f.at(kCountAt);
        return rows;
    }
    const int deals = *count;
    const std::optional<platform::Decimal> start = platform::Decimal::read(f.at(kChipsAt));
    // This caption stands beside the starting chips that open each column, keeping deal numbers
    // level with their scores.
    QStringList captions{QStringLiteral("Start")};
    for (int d = 1; d <= deals; ++d)
        captions << QString::number(d);
    rows.deals = captions.join('\n');
    for (int at = kFirstBlockAt; at < f.size(); at += deals + 1) {
        if (static_cast<int>(rows.players.size()) == kScoreColumns) {
            rows.fault = QStringLiteral("more players than the board has columns");
            break;
        }
        // The block's last score is at `at + deals`. With 2 deals, a block at 6 needs index 8, so
        // a list of 8 fields stops here and keeps the earlier players.
        if (at + deals >= f.size()) {
            rows.fault = QStringLiteral("the scores of ") + f.at(at) + QStringLiteral(" end early");
            break;
        }
        QStringList chips{f.at(kChipsAt)};
        // Added as decimals, so that scores of tenths sum to what they show.
        std::optional<platform::Decimal> total = start;
        for (int d = 1; d <= deals; ++d) {
            chips << f.at(at + d);
            const std::optional<platform::Decimal> score = platform::Decimal::read(f.at(at + d));
            // Once empty, the total stays empty. Starting at 100, scores of 10 and -5 give 105.
            total = total && score ? std::optional(*total + *score) : std::nullopt;
        }
        // A score that is no number leaves the total blank rather than a made-up sum.
        const QString shown = total ? total->print() : QString();
        // The column is kept with its scores, and a later fault replaces this text, so one fault
        // is reported.
        if (shown.isEmpty())
            rows.fault = QStringLiteral("a score of ") + f.at(at) + QStringLiteral(" is no number");
        rows.players.push_back({f.at(at), chips.join('\n'), shown});
    }
    return rows;
}

ScoreBoard::ScoreBoard(platform::Display& display, platform::NodeRef layout, Report report)
    : layout_(layout),
      report_(std::move(report)),
      board_(display.create(kName, kName)),
      scroll_(board_.child(QStringLiteral("scoreView")), board_.child(QStringLiteral("scoreLines")),
              kLine * kLinesShown) {}

bool ScoreBoard::isShown() const {
    return board_.valid() && board_.parent() == layout_;
}

void ScoreBoard::ShowScoreBoard() {
    guardedStep(report_, "ERRORLOG: ShowScoreBoard()", [this] {
        if (isShown()) layout_.removeChild(board_);
        layout_.addChild(board_);
        close_ = board_.child(QStringLiteral("Close_btn")).onRelease([this](platform::PointerEvent&) {
            HideScoreBoard();
        });
        fill();
    });
}

void ScoreBoard::fill() {
    // Every column is blanked first, so a list with fewer players leaves no old names behind.
    board_.child(QStringLiteral("Deal_txt")).setText({});
    for (int n = 1; n <= kScoreColumns; ++n)
        for (const char* part : {"Plynm", "Plychip", "PlyTotal"})
            board_.child(textOf(part, n)).setText({});
    const ScoreRows rows = scoreRows(ScoreboardArray);
    board_.child(QStringLiteral("Deal_txt")).setText(rows.deals);
    // Lines are one more than the line breaks: Start and 2 deals make 3 lines, 132 high. Beyond 11
    // deals the content is taller than the view.
    scroll_.setContentHeight(rows.deals.isEmpty() ? 0 : kLine * (rows.deals.count(QLatin1Char('\n')) + 1));
    for (int n = 1; n <= static_cast<int>(rows.players.size()); ++n) {
        const ScoreColumn& c = rows.players.at(n - 1);
        board_.child(textOf("Plynm", n)).setText(c.name);
        board_.child(textOf("Plychip", n)).setText(c.chips);
        board_.child(textOf("PlyTotal", n)).setText(c.total);
    }
    // Thrown last, so the board stays up with what could be read.
    if (!rows.fault.isEmpty()) throw std::out_of_range(rows.fault.toStdString());
}

void ScoreBoard::HideScoreBoard() {
    guardedStep(report_, "ERRORLOG: HideScoreBoard ", [this] {
        close_.reset();
        // The same board is shown again later, so its scroll position is put back to the top here.
        scroll_.setOffset(0);
        if (isShown()) layout_.removeChild(board_);
    });
}

void ScoreBoard::takeContent(const QStringList& fields) {
    ScoreboardArray = fields;
    if (isShown()) ShowScoreBoard();
}

}  // namespace table::view
