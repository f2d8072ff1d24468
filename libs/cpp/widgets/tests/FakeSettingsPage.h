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
        : tag_(tag)
        , log_(log)
    {
    }

    void loadSettings(const QDomNode& node) override
    {
        value = node.toElement().attribute(QStringLiteral("value"));
        loads.append(value);
        log_->append("load " + tag_);
    }
    QDomElement saveSettings(QDomDocument& document) override
    {
        log_->append("save " + tag_);
        QDomElement element = document.createElement(tag_);
        if (!value.isEmpty())
            element.setAttribute(QStringLiteral("value"), value);
        return element;
    }
    QString settingsTagName() override { return tag_; }
    void slotApply() override
    {
        applied = value;
        log_->append("apply " + tag_);
    }

    QString value;
    QString applied;
    QStringList loads;

private:
    QString tag_;
    QStringList* log_;
};
