#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"

#include <QDebug>

namespace QMMultiMedia {

ProductionParameters* ProductionParameters::instance()
{
    // Never freed: the record lives as long as the process.
    static ProductionParameters* parameters = new ProductionParameters;
    return parameters;
}

float ProductionParameters::currentFps()
{
    return instance()->fps();
}

int ProductionParameters::currentSampleRate()
{
    return instance()->sampleRate();
}

int ProductionParameters::currentBitsPerSample()
{
    return instance()->bitsPerSample();
}

QString ProductionParameters::currentProjectName()
{
    return instance()->projectName();
}

void ProductionParameters::print() const
{
    qDebug() << "---Production Parameters Begin ---";
    qDebug() << "Fps:" << m_fps;
    qDebug() << "SampleRate:" << m_sampleRate;
    qDebug() << "BitsPerSample:" << m_bitsPerSample;
    qDebug() << "ProjectName:" << m_projectName;
    qDebug() << "---Production Parameters End ---";
}

} // namespace QMMultiMedia
