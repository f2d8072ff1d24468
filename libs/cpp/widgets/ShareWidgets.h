#pragma once

#include <QDialog>
#include <QFrame>
#include <QString>

namespace QMWidgets {

// A column of buttons that share the application on social networks or by
// e-mail.
class TellWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TellWidget(QWidget* parent = nullptr);

    // The link that a share button opens: the redirect page of the maker in
    // front of the share link while the build is independent.
    static QString prefixedLink(const QString& prefix, const QString& link);

public slots:
    void slotLinkedinClicked();
    void slotFaceBookClicked();
    void slotTwitterClicked();
    void slotVKontakteClicked();
    void slotEmailClicked();
};

// An invitation to follow the makers, with one button per network.
class JoinWidget : public QFrame
{
    Q_OBJECT
public:
    explicit JoinWidget(QWidget* parent = nullptr);

public slots:
    void slotYouTubeClicked();
    void slotFaceBookClicked();
    void slotTwitterClicked();
    void slotVKontakteClicked();
    void slotEmailClicked();

private:
    // Filled with the application name and "email"; empty, so the e-mail
    // button (always hidden) opens nothing.
    QString m_mailLinkTemplate;
};

class TellDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TellDialog(QWidget* parent = nullptr);
};

class JoinDialog : public QDialog
{
    Q_OBJECT
public:
    explicit JoinDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
