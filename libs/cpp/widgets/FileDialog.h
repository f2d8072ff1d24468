#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace QMWidgets {

// The suite's file pickers. With a parent they run a picker object modally
// on that parent (the selected-filter pointer is then left alone); without
// one they hand over to the toolkit's own static pickers.
class FileDialog : public QFileDialog
{
    Q_OBJECT
public:
    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget* parent = nullptr, const QString& caption = QString(),
                                        const QString& dir = QString(), const QString& filter = QString(),
                                        QString* selectedFilter = nullptr, QFileDialog::Options options = {});

private:
    FileDialog() = delete;
};

// Kept for pickers that want a meta-object of their own; nothing creates one.
class NativeProxyObject : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace QMWidgets
