#pragma once

// A settings page for the settings tests: it records every call in a shared
// log, keeps the "value" attribute of the last element it was given, and
// writes its value back the same way.
#include "widgets/SettingsDialog.h"

#include <QStringList>

class FakeSettingsPage : public QMWidgets::SettingsWidget
{
    Q_OBJECT
public:
    FakeSettingsPage(const QString& tag, QStringList* log)
        : m_tag(tag)
        , m_log(log)
    {
    }

    void loadSettings(const QDomNode& node) override
    {
        value = node.toElement().attribute(QStringLiteral("value"));
        loads.append(value);
        m_log->append("load " + m_tag);
    }
    QDomElement saveSettings(QDomDocument& document) override
    {
        m_log->append("save " + m_tag);
        QDomElement element = document.createElement(m_tag);
        if (!value.isEmpty())
            element.setAttribute(QStringLiteral("value"), value);
        return element;
    }
    QString settingsTagName() override { return m_tag; }
    void slotApply() override
    {
        applied = value;
        m_log->append("apply " + m_tag);
    }

    QString value;
    QString applied;
    QStringList loads;

private:
    QString m_tag;
    QStringList* m_log;
};
