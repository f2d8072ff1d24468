// The fingering engines beside the literal search they replace, on the
// tunings of the instruments: every chord of the dictionary (12 roots x 56
// types) at every position from 1 to 22. Each line gives the instrument
// and its tuning, the time of the literal search and of the engine, the
// number of fingerings, the ratio of the two times, and whether the two
// lists are identical, in order. The banjo runs through its adviser, whose
// five-string engine keeps the short string open or muted. The last line
// times the piano adviser alone: every chord at inversions 1 to 6.
// Goals: the guitar's engine time under 1 s; every line identical. A miss
// exits 1.
// The literal search takes minutes; its lines run on worker threads, as
// many as cores unless -j says otherwise. Times are the processor time of
// the thread that ran the work, so a busy machine or more threads than
// free cores change them little.
//   make bench && build-bench/bin/bench_fingering [-j N]
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/ChordsExpert.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"
#include "reference/LiteralBanjoFingerings.h"
#include "reference/LiteralFingerings.h"

#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Processor time of the calling thread.
qint64 threadNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

constexpr int Roots = 12;
constexpr int Types = 56;
constexpr int Positions = 22;

using Fingerings = QList<QVector<int>>;

struct Line {
    const char* instrument;
    QStringList tuning;
    // Through the banjo's adviser, against the banjo's literal search.
    bool banjo = false;
    // Per root, the lists of every type and position in order.
    std::vector<std::vector<Fingerings>> engineLists = std::vector<std::vector<Fingerings>>(Roots);
    double engineSeconds = 0;
    long fingerings = 0;
    std::atomic<qint64> literalNanoseconds {0};
    std::atomic<bool> identical {true};
};

std::unique_ptr<QMMusic::BaseChordsAdviser> engine(const QStringList& tuning, bool banjo)
{
    std::unique_ptr<QMMusic::BaseChordsAdviser> made;
    switch (banjo ? 0 : tuning.size()) {
    case 0:
        made = std::make_unique<QMMusic::BanjoChordsAdviser>();
        break;
    case 3:
        made = std::make_unique<QMMusic::ThreeStringsChordsAdviser>();
        break;
    case 4:
        made = std::make_unique<QMMusic::FourStringsChordsAdviser>();
        break;
    case 5:
        made = std::make_unique<QMMusic::FiveStringsChordsAdviser>();
        break;
    default:
        made = std::make_unique<QMMusic::SixStringsChordsAdviser>();
    }
    QStringList notes = tuning;
    while (notes.size() < 7)
        notes.append(QString());
    made->setTuning(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    int threads = QThread::idealThreadCount();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-j") == 0 && i + 1 < argc)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (std::strncmp(argv[i], "-j", 2) == 0)
            threads = std::max(1, std::atoi(argv[i] + 2));
    }

    QMMusic::ChordsExpert expert;
    std::vector<QString> formulas;
    for (int root = 0; root < Roots; ++root) {
        for (int type = 0; type < Types; ++type)
            formulas.push_back(expert.chordNotes(root, type));
    }

    std::vector<std::unique_ptr<Line>> lines;
    const auto add = [&lines](const char* instrument, const QStringList& tuning, bool banjo = false) {
        lines.push_back(std::make_unique<Line>());
        lines.back()->instrument = instrument;
        lines.back()->tuning = tuning;
        lines.back()->banjo = banjo;
    };
    add("guitar", {"E2", "A2", "D3", "G3", "B3", "E4"});
    add("bass", {"B0", "E1", "A1", "D2", "G2"});
    add("ukulele", {"G4", "C4", "E4", "A4"});
    add("mandolin", {"G3", "D4", "A4", "E5"});
    add("bass", {"E1", "A1", "D2", "G2"});
    add("balalaika", {"E4", "E4", "A4"});
    add("banjo", QMMusic::BanjoChordsAdviser::tunings().value("Open G (5 String)").split('-'), true);

    // The engine, one line after the other on this thread.
    for (auto& line : lines) {
        const auto adviser = engine(line->tuning, line->banjo);
        const qint64 start = threadNanoseconds();
        for (int root = 0; root < Roots; ++root) {
            std::vector<Fingerings>& lists = line->engineLists[size_t(root)];
            lists.reserve(Types * Positions);
            for (int type = 0; type < Types; ++type) {
                for (int position = 1; position <= Positions; ++position)
                    lists.push_back(adviser->fingerings(position, formulas[size_t(root * Types + type)]));
            }
        }
        line->engineSeconds = (threadNanoseconds() - start) / 1e9;
        for (const auto& lists : line->engineLists) {
            for (const Fingerings& list : lists)
                line->fingerings += list.size();
        }
    }

    // The literal search, one root of one line per task, compared as it goes.
    std::atomic<int> nextTask {0};
    const int tasks = int(lines.size()) * Roots;
    const auto work = [&] {
        for (int task = nextTask++; task < tasks; task = nextTask++) {
            Line& line = *lines[size_t(task / Roots)];
            const int root = task % Roots;
            ChordsReference::LiteralFingerings literal(line.tuning.size());
            literal.setTuning(line.tuning);
            ChordsReference::LiteralBanjoFingerings literalBanjo;
            literalBanjo.setTuning(line.tuning);
            std::vector<Fingerings> lists;
            lists.reserve(Types * Positions);
            const qint64 start = threadNanoseconds();
            for (int type = 0; type < Types; ++type) {
                for (int position = 1; position <= Positions; ++position) {
                    const QString& formula = formulas[size_t(root * Types + type)];
                    lists.push_back(line.banjo ? literalBanjo.fingerings(position, formula)
                                               : literal.fingerings(position, formula));
                }
            }
            line.literalNanoseconds += threadNanoseconds() - start;
            if (lists != line.engineLists[size_t(root)])
                line.identical = false;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();

    bool met = true;
    for (const auto& line : lines) {
        const double literalSeconds = line->literalNanoseconds / 1e9;
        std::printf("%-10s %-22s %d strings: literal %8.2f s, engine %6.3f s, %7ld fingerings, ratio %6.0f, "
                    "identical: %s\n",
                    line->instrument, qPrintable(line->tuning.join(' ')), int(line->tuning.size()), literalSeconds,
                    line->engineSeconds, line->fingerings, literalSeconds / line->engineSeconds,
                    line->identical ? "yes" : "no");
        met = met && line->identical;
    }
    // The piano: one voicing per chord and inversion, nothing to compare.
    {
        QMMusic::PianoChordsAdviser piano;
        long voicings = 0;
        const qint64 start = threadNanoseconds();
        for (const QString& formula : formulas) {
            for (int inversion = 1; inversion <= 6; ++inversion)
                voicings += piano.fingerings(inversion, formula).size();
        }
        const double seconds = (threadNanoseconds() - start) / 1e9;
        std::printf("%-10s %-22s %d keys:    inversions 1 to 6, engine %6.3f s, %7ld voicings\n", "piano", "C4 to G6",
                    int(QMMusic::PianoChordsAdviser::Keys), seconds, voicings);
    }
    const double guitarSeconds = lines.front()->engineSeconds;
    std::printf("goal: guitar engine under 1 s (%.3f s), every line identical: %s\n", guitarSeconds,
                met && guitarSeconds < 1 ? "met" : "MISSED");
    return met && guitarSeconds < 1 ? 0 : 1;
}
