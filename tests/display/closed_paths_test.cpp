// Every filled path of the artwork draws on a GPU as well: Qt's GPU path leaves a three-corner fill
// unfilled when its last line goes back to its start, though the software renderer fills it. Such a
// triangle is closed by the fill itself (its last line left out) or by "Z". The artwork's sources are
// read, so that a shape is judged in every state it has, drawn or not, under either renderer.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The corners that a path of straight lines only counts, closing on its own start.
constexpr int kTriangle = 3;

// The repository's folder, found from this file.
QString repository() {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../..");
}

// The text between the brace that opens at `open` and the one that closes it.
QString block(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.mid(open + 1, i - open - 1);
    }
    return text.mid(open + 1);
}

// A value as written, without the spaces round it.
QString valueOf(const QString& text, const QString& key) {
    const QRegularExpression re(QStringLiteral("\\b%1\\s*:\\s*([^;\\n}]+)").arg(key));
    return re.match(text).captured(1).trimmed();
}

// Whether a ShapePath's body is a filled triangle of PathLines whose last line goes back to its start.
bool linesBackToStart(const QString& body) {
    if (valueOf(body, QStringLiteral("fillColor")) == QLatin1String("\"transparent\"")) return false;
    static const QRegularExpression other(QStringLiteral("\\bPath(?!Line\\b)[A-Z][A-Za-z]*\\s*\\{"));
    if (other.match(body).hasMatch()) return false;
    static const QRegularExpression line(QStringLiteral("\\bPathLine\\s*\\{([^}]*)\\}"));
    QStringList last;
    int lines = 0;
    for (const QRegularExpressionMatch& m : line.globalMatch(body)) {
        ++lines;
        last = {valueOf(m.captured(1), QStringLiteral("x")), valueOf(m.captured(1), QStringLiteral("y"))};
    }
    const QStringList start{valueOf(body, QStringLiteral("startX")), valueOf(body, QStringLiteral("startY"))};
    return lines == kTriangle && last == start;
}

// Whether an SVG path holds a piece of three straight lines, the last back to its start, not closed by
// "Z".
bool svgBackToStart(const QString& path) {
    static const QRegularExpression piece(QStringLiteral("M[^M]*"));
    static const QRegularExpression point(QStringLiteral("(-?[0-9.]+)[ ,]+(-?[0-9.]+)"));
    for (const QRegularExpressionMatch& m : piece.globalMatch(path)) {
        const QString p = m.captured(0).trimmed();
        if (p.contains(QRegularExpression(QStringLiteral("[^ML0-9., -]")))) continue;
        QStringList points;
        for (const QRegularExpressionMatch& q : point.globalMatch(p))
            points << q.captured(1) + ',' + q.captured(2);
        if (points.size() == kTriangle + 1 && points.first() == points.last()) return true;
    }
    return false;
}

// The line of `text` that `at` falls on, from 1.
int lineAt(const QString& text, qsizetype at) {
    return static_cast<int>(text.left(at).count('\n')) + 1;
}

// Each such triangle in a QML or script file, as "file:line".
QStringList trianglesIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {file + QStringLiteral(": unreadable")};
    const QString text = QString::fromUtf8(f.readAll());
    const QString where = QFileInfo(file).fileName() + ':';
    QStringList found;
    static const QRegularExpression shapePath(QStringLiteral("\\bShapePath\\s*\\{"));
    for (const QRegularExpressionMatch& m : shapePath.globalMatch(text))
        if (linesBackToStart(block(text, m.capturedEnd() - 1)))
            found << where + QString::number(lineAt(text, m.capturedStart()));
    static const QRegularExpression quoted(QStringLiteral("\"(M[^\"]*)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(text))
        if (svgBackToStart(m.captured(1))) found << where + QString::number(lineAt(text, m.capturedStart()));
    return found;
}

TEST(ClosedPathsTest, NoFilledTriangleGoesBackToItsStartByALine) {
    int files = 0;
    QStringList found;
    for (const char* folder : {"/assets", "/tests/display/assets"}) {
        QDirIterator it(repository() + QLatin1String(folder),
                        {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << trianglesIn(it.next());
            ++files;
        }
    }
    EXPECT_GT(files, 50) << "the artwork was not found from " << repository().toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}

// The check itself tells the faulty triangle from the forms that draw.
TEST(ClosedPathsTest, TellsATriangleBackToItsStartFromThoseThatDraw) {
    const QString lines =
        QStringLiteral("startX: 0; startY: 0\nPathLine { x: 22; y: 20 }\nPathLine { x: 0; y: 40 }\n");
    EXPECT_TRUE(linesBackToStart(lines + QStringLiteral("PathLine { x: 0; y: 0 }")));
    EXPECT_FALSE(linesBackToStart(lines));
    EXPECT_FALSE(
        linesBackToStart(lines + QStringLiteral("PathLine { x: 9; y: 0 }\nPathLine { x: 0; y: 0 }")));
    EXPECT_FALSE(
        linesBackToStart(lines + QStringLiteral("PathLine { x: 0; y: 0 }\nfillColor: \"transparent\"")));
    EXPECT_TRUE(svgBackToStart(QStringLiteral("M10 10 L20 20 M0 0 L22 20 L0 40 L0 0")));
    EXPECT_FALSE(svgBackToStart(QStringLiteral("M0 0 L22 20 L0 40 Z")));
    EXPECT_FALSE(svgBackToStart(QStringLiteral("M0 0 L22 20 L9 40 L0 40 L0 0")));
}

}  // namespace
