#pragma once

// The test board "Fixture": two strings of three positions, in the 800 x 194
// reference frame, with its picture and marks from the "notes_fixture"
// bundle.
//   string 0 (y 60):  C4 at x 100, C4# at 300, D4 at 500
//   string 1 (y 140): B3 at x 100, C4 at 300, C4# at 500

#include "music/notes/BoardBase.h"
#include "music/notes/tables/BoardFrame.h"

class FixtureBoard : public QMMusic::BoardBase
{
    Q_OBJECT
public:
    explicit FixtureBoard(const QString& instrument = QStringLiteral("Fixture"), QWidget* parent = nullptr)
        : BoardBase(instrument, parent)
    {
        initNoteTables();
        buildNoteImageMap();
    }

    using BoardBase::maskedPixmap;

protected:
    void initNoteTables() override
    {
        m_points[0] = {QPoint(100, 60), QPoint(300, 60), QPoint(500, 60)};
        m_points[1] = {QPoint(100, 140), QPoint(300, 140), QPoint(500, 140)};
        m_noteList = {QStringLiteral("B3"), QStringLiteral("C4"), QStringLiteral("Cd4"), QStringLiteral("D4")};
    }

    QString noteAt(int x, int y) override
    {
        static const char* const names[2][3] = {{"C4", "C4#", "D4"}, {"B3", "C4", "C4#"}};
        const QPoint p = QMMusic::BoardFrame::toReference(QPoint(x, y), width(), height());
        for (int string = 0; string < 2; ++string) {
            for (int fret = 0; fret < 3; ++fret) {
                const QPoint centre = m_points.value(string).value(fret);
                if (isNearPoint(centre.x(), centre.y(), p))
                    return QLatin1String(names[string][fret]);
            }
        }
        return QString();
    }
};
