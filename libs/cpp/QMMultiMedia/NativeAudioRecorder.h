#pragma once

#include "QMMultiMedia/EncoderSettings.h"

#include <QObject>
#include <QStringList>

namespace QMMultiMedia {

// Stands for the platform's recording engine. This platform has none: the
// slots do nothing and finished() is never emitted.
class NativeAudioRecorderInternal : public QObject
{
    Q_OBJECT
public:
    explicit NativeAudioRecorderInternal(QObject* parent = nullptr);

signals:
    void finished();

public slots:
    void slotStart(const QString& path);
    void slotStop();
    void slotSuspend();
    void slotResume();
};

// The front of the platform audio recorder: keeps the wanted format and the
// target file. Without a recording engine it records nothing, its status
// and level queries give neutral answers, and finished() never comes.
class NativeAudioRecorder : public QObject
{
    Q_OBJECT
public:
    explicit NativeAudioRecorder(QObject* parent = nullptr);

    EncoderSettings settings() const { return m_settings; }
    void setSettings(const EncoderSettings& settings) { m_settings = settings; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    bool isAvailable() const { return false; }
    bool isRecording() const { return false; }
    bool isPaused() const { return false; }
    qint64 duration() const { return 0; }
    QString errorString() const { return QString(); }
    static QStringList audioInputs() { return QStringList(); }
    static QString defaultAudioInput() { return QString(); }
    void setAudioInput(const QString& input);
    void setVolume(qreal volume);
    qreal inputLevel(int channel) const;
    qreal maxLevel(int channel) const;

signals:
    void finished();

public slots:
    void slotStart();
    void slotStart(const QString& path);
    void slotStop();
    void slotSuspend();
    void slotResume();

private:
    NativeAudioRecorderInternal* m_internal;
    QString m_fileName;
    EncoderSettings m_settings;
};

} // namespace QMMultiMedia
