/*
 * Supplies the platform's encoder pieces. The encoder base only logs a negative status, and the
 * factory makes nothing but keeps one process-wide integer. The LAME test builds a fixed argument
 * list and hands it to a replaceable launcher. The MPEG-4 transcoder only describes its file type.
 * The launcher starts a detached process by default; detail::setDetachedLauncher swaps it, and
 * passing null restores the default.
 */
#include "QMMultiMedia/TransCoders.h"
#include "QMMultiMedia/MediaLogging.h"
#include "QMMultiMedia/TransCoders_p.h"

#include "widgets/App.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace QMMultiMedia {

namespace {

// Process-wide: every factory shares it through the static setter and getter, and it starts at 0.
int sharedSettingValue = 0;

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

// runTest starts the encoder through this pointer, so whatever is installed here, not QProcess
// directly, runs the program.
detail::DetachedLauncher launcher = &startDetached;

} // namespace

void detail::setDetachedLauncher(DetachedLauncher newLauncher)
{
    // A null launcher falls back to startDetached, so launcher is never null when runTest calls
    // it.
    launcher = newLauncher ? newLauncher : &startDetached;
}

EncoderBase::EncoderBase(QObject* parent)
    : QObject(parent)
{
}

void EncoderBase::printStatus()
{
    // Only negative statuses are logged; zero and positive ones stay silent.
    if (m_status < 0)
        qCDebug(lcMedia) << "Error Status:" << m_status;
}

EncoderFactory::~EncoderFactory() = default;

EncoderBase* EncoderFactory::create(const QString&)
{
    // Every format gives null, so callers never get an encoder here.
    return nullptr;
}

void EncoderFactory::setSharedSetting(int value)
{
    sharedSettingValue = value;
}

int EncoderFactory::sharedSetting()
{
    return sharedSettingValue;
}

LameTransCoder::LameTransCoder(QObject* parent)
    : QObject(parent)
{
}

void LameTransCoder::runTest()
{
    // The encoder is started directly with an argument list: folder names
    // are passed as they are and never read by a shell.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (program.isEmpty()) {
        qCWarning(lcMedia) << "LameTransCoder: the lame encoder was not found";
        return;
    }
    const QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QDir movies(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    const QDir support(QMWidgets::App::supportDirectory(true));
    const QStringList arguments = {QStringLiteral("--ti"), desktop.filePath(QStringLiteral("cover.png")),
                                   QStringLiteral("-b"), QStringLiteral("8"), QStringLiteral("--cbr"),
                                   movies.filePath(QStringLiteral("test.wav")), support.filePath(QStringLiteral("test.mp3"))};
    qCDebug(lcMedia) << "Command:" << program << arguments;
    // A false return is only logged: runTest reports nothing to its caller and still logs its end
    // line.
    if (!launcher(program, arguments))
        qCWarning(lcMedia) << "LameTransCoder: the lame encoder could not be started";
    qCDebug(lcMedia) << "!!!END";
}

AFTransCoder::AFTransCoder(QObject* parent)
    : QObject(parent)
{
}

QString AFTransCoder::fileType() const
{
    return QStringLiteral("m4af");
}

QString AFTransCoder::fileTypeName() const
{
    return QStringLiteral("Apple MPEG-4 Audio");
}

QStringList AFTransCoder::extensions() const
{
    return {QStringLiteral("m4a"), QStringLiteral("m4r")};
}

QStringList AFTransCoder::dataFormats() const
{
    return {QStringLiteral("aac "), QStringLiteral("aace"), QStringLiteral("aacf"), QStringLiteral("aacg"),
            QStringLiteral("aach"), QStringLiteral("aacl"), QStringLiteral("aacp"), QStringLiteral("ac-3"),
            QStringLiteral("alac"), QStringLiteral("ec-3"), QStringLiteral("paac"), QStringLiteral("pac3"),
            QStringLiteral("pec3")};
}

void AFTransCoder::convert(const QString&, const QString&)
{
    qCDebug(lcMedia) << "!!!END";
}

} // namespace QMMultiMedia
