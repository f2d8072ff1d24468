#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class QCheckBox;
class QLabel;

// Tells the user whether a newer build exists, offers the update page and
// lets the automatic check at start be switched off.
class AppUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AppUpdateDialog(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setPicture(const QPixmap& picture);

    static bool checkUpdatesOnStart();
    static void setCheckUpdatesOnStart(bool check);

public slots:
    void slotUpdate();
    void slotCancel();
    void slotSetChecked(bool checked);

private:
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_pictureLabel = nullptr;
};
