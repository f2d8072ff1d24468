// Makes the instrument samples that tools/assetgen/samples.txt names, as MP3
// files in one folder.
//
//   samplegen --manifest samples.txt --out DIR [--jobs N]
//
// N worker threads (default: one per core). Each file is written under a
// temporary name and then renamed; MP3 files in DIR that the manifest does
// not name are removed, so the folder holds exactly the manifest's set.
#include "Mp3Encoder.h"
#include "SampleManifest.h"
#include "SampleVoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

// Collects the failures of the workers.
class Failures
{
public:
    // Called from pool threads; the mutex keeps concurrent appends from racing.
    void add(const QString& message)
    {
        QMutexLocker lock(&m_mutex);
        m_messages.append(message);
    }
    // Returns a copy taken under the lock; main reads it after the pool has finished.
    QStringList messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_messages;
};

// Renders, encodes, then writes, and any failing step stops the rest with a message in error. A
// failed sample keeps any earlier file of that name, and the sweep in main does not remove that
// file because the manifest names it.
bool makeSample(const SampleSynth::SampleFile& sample, const QString& folder, QString* error)
{
    std::vector<float> sound;
    if (!SampleSynth::renderSample(sample, &sound, error))
        return false;
    const QByteArray mp3 = Mp3Encoder::encode(sound, SampleSynth::kSampleRate, SampleSynth::kPeakDbfs, error);
    // The encoder reports a failure through an empty result.
    if (mp3.isEmpty())
        return false;
    QSaveFile file(folder + QLatin1Char('/') + sample.fileName());
    // A short write is a failure, as is a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(mp3) != mp3.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the instrument samples of a manifest."));
    parser.addHelpOption();
    const QCommandLineOption manifestOption(QStringLiteral("manifest"), QStringLiteral("The manifest."),
                                            QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The folder for the samples."),
                                       QStringLiteral("folder"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"), QStringLiteral("Worker threads (default: cores)."),
                                        QStringLiteral("n"));
    parser.addOptions({manifestOption, outOption, jobsOption});
    parser.process(app);
    // Exit code 2 marks a usage error and 1 a failure during the work.
    if (!parser.isSet(manifestOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "samplegen: --manifest and --out are needed\n");
        return 2;
    }
    int jobs = QThread::idealThreadCount();
    if (parser.isSet(jobsOption)) {
        bool ok = false;
        jobs = parser.value(jobsOption).toInt(&ok);
        if (!ok || jobs < 1) {
            std::fprintf(stderr, "samplegen: --jobs takes a number of threads from 1 up\n");
            return 2;
        }
    }
    // Keeps at least one worker, whatever idealThreadCount reports.
    jobs = qMax(1, jobs);

    SampleSynth::SampleManifest manifest;
    QString error;
    if (!manifest.read(parser.value(manifestOption), &error)) {
        std::fprintf(stderr, "samplegen: %s\n", qPrintable(error));
        return 1;
    }
    QDir out(parser.value(outOption));
    // mkpath(".") creates the output folder and any missing parents, and it succeeds when the
    // folder already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "samplegen: cannot make the folder %s\n", qPrintable(out.path()));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    // Called once on the main thread before any worker encodes.
    Mp3Encoder::prepare();
    Failures failures;
    QThreadPool pool;
    pool.setMaxThreadCount(jobs);
    const QVector<SampleSynth::SampleFile>& samples = manifest.samples();
    const QString folder = out.path();
    for (const SampleSynth::SampleFile& sample : samples) {
        // sample and folder are copied into each task. failures is captured by reference, which
        // holds because waitForDone returns only after every task has ended.
        pool.start([sample, folder, &failures] {
            QString why;
            if (!makeSample(sample, folder, &why))
                failures.add(QStringLiteral("%1: %2").arg(sample.fileName(), why));
        });
    }
    pool.waitForDone();

    // The sweep for stale files runs only after all workers finish, and it only looks at *.mp3
    // files, so other files in the folder stay.
    QSet<QString> names;
    for (const SampleSynth::SampleFile& sample : samples)
        names.insert(sample.fileName());
    const QStringList present = out.entryList({QStringLiteral("*.mp3")}, QDir::Files);
    for (const QString& name : present) {
        if (!names.contains(name) && !out.remove(name))
            failures.add(QStringLiteral("%1: cannot remove this file that the manifest does not name").arg(name));
    }

    const QStringList messages = failures.messages();
    for (const QString& message : messages)
        std::fprintf(stderr, "samplegen: %s\n", qPrintable(message));
    // Any failure, whether from rendering or from the sweep, gives exit code 1 once all messages
    // are printed.
    if (!messages.isEmpty())
        return 1;
    std::printf("samplegen: %d files in %.1f s with %d workers\n", int(samples.size()), clock.elapsed() / 1000.0,
                jobs);
    return 0;
}
