/*
 * Maps between mouse heights, staff positions and note names. nameAt converts a height to a
 * half-step position using the line step, decides whether the head is drawn, and names the
 * position through the degree formula; noteName and degreeOf translate degrees to and from text.
 */
#include "music/notes/tables/StaffGeometry.h"

#include <cmath>

namespace QMMusic {
namespace Staff {

namespace {
// Indexed by degree % 7, so degree 0 is C and degree 6 is B.
const char Letters[] = "CDEFGAB";
}

float lineStep(const Settings& settings, int height)
{
    if (height <= 0)
        return 0;
    const int lines = settings.lineCount < 1 ? 1 : settings.lineCount;
    return float(height) * settings.scale / float(lines);
}

Naming nameAt(const Settings& settings, int height, int mouseY)
{
    Naming naming;
    const float s = lineStep(settings, height);
    // Rejects a zero, NaN or infinite step, which the float scale could produce.
    if (!(s > 0) || !std::isfinite(s))
        return naming;
    const float half = s / 2;
    const float exact = (float(mouseY) + float(settings.lineOffset) * s) / half;
    // Positions far off the widget name nothing and must not overflow.
    if (!std::isfinite(exact) || std::fabs(exact) > 1.0e6f)
        return naming;
    // Height 324, scale 1, 27 lines, offset 0: s is 12, so mouse height 183 gives exact 30.5,
    // position 30, box top 174 and degree 28, which is C4.
    naming.position = int(exact);
    naming.boxTop = float(naming.position) * half - float(settings.lineOffset) * s - half;
    const float limit = float(settings.firstLine) * s - float(settings.lineOffset) * s - 1.2f * std::trunc(s);
    if (naming.boxTop < limit)
        return naming;
    naming.shown = true;
    const int degree = 58 - settings.octaveShift - naming.position;
    naming.name = noteName(degree);
    // A position outside C0 ... B8 leaves the name empty and the degree at -1, while the head is
    // still shown.
    if (!naming.name.isEmpty())
        naming.degree = degree;
    return naming;
}

QString noteName(int degree)
{
    if (degree < LowestDegree || degree > HighestDegree)
        return QString();
    return QLatin1Char(Letters[degree % 7]) + QString::number(degree / 7);
}

int degreeOf(const QString& name)
{
    // isDigit also accepts non-ASCII digits, so a code above '9' is rejected as well.
    if (name.size() != 2 || !name.at(1).isDigit() || name.at(1).unicode() > '9')
        return -1;
    for (int letter = 0; letter < 7; ++letter) {
        if (name.at(0) == QLatin1Char(Letters[letter])) {
            const int degree = 7 * (name.at(1).unicode() - '0') + letter;
            return degree <= HighestDegree ? degree : -1;
        }
    }
    return -1;
}

QString labelHtml(const QString& name, const QString& text, int sign)
{
    const QString accidental = sign == -1 ? QStringLiteral("<b>\u266D</b>") : sign == 1 ? QStringLiteral("#") : QString();
    return QStringLiteral("<CENTER><FONT SIZE=\"10\">") + accidental + name + QStringLiteral("</FONT><br><FONT SIZE=\"5\">(")
           + accidental + text + QStringLiteral(")</FONT></CENTER>");
}

} // namespace Staff
} // namespace QMMusic
