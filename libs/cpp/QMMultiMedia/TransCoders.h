#pragma once

#include "QMMultiMedia/EncoderSettings.h"

#include <QObject>
#include <QStringList>

namespace QMMultiMedia {

// Base of encoders run by the media library. The first path is the source,
// the second the target; the option is a codec quality. No encoder derives
// from it on this platform.
class EncoderBase : public QObject
{
    Q_OBJECT
public:
    explicit EncoderBase(QObject* parent = nullptr);

    virtual int status() { return m_status; }
    virtual void setSecondPath(const QString& path) { m_secondPath = path; }
    virtual void setFirstPath(const QString& path) { m_firstPath = path; }
    virtual void setSettings(const EncoderSettings& settings) { m_settings = settings; }
    virtual void setOption(int option) { m_option = option; }
    virtual void printStatus();
    virtual void process() {}

    EncoderSettings settings() const { return m_settings; }

signals:
    void errorsLog(const QString& text);

protected:
    QString m_firstPath;
    QString m_secondPath;
    int m_status = 0;
    EncoderSettings m_settings;
    int m_option = 0;
};

// Makes encoders for a format; this platform has none to offer.
class EncoderFactory
{
public:
    EncoderFactory() = default;
    virtual ~EncoderFactory();
    virtual EncoderBase* create(const QString& format);

    static void setSharedSetting(int value);
    static int sharedSetting();
};

// Has the LAME command-line encoder make test.mp3 in the support folder.
class LameTransCoder : public QObject
{
    Q_OBJECT
public:
    explicit LameTransCoder(QObject* parent = nullptr);
    static void runTest();
};

// Apple's MPEG-4 audio file type; conversion is left to the platform's
// audio file services, which this platform does not have.
class AFTransCoder : public QObject
{
    Q_OBJECT
public:
    explicit AFTransCoder(QObject* parent = nullptr);

    void setQuality(const int& quality) { m_quality = quality; }
    void setBitRate(const int& bitRate) { m_bitRate = bitRate; }
    int quality() const { return m_quality; }
    int bitRate() const { return m_bitRate; }

    QString fileType() const;
    QString fileTypeName() const;
    QStringList extensions() const;
    QStringList dataFormats() const;
    void convert(const QString& source, const QString& target);

private:
    int m_quality = 127;
    int m_bitRate = 128000;
};

} // namespace QMMultiMedia
