#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace QMWidgets {

// The about box: logo and information panel, and a legal-notices page
// with the credits and the licence text.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Credits of other parts of the system for the legal page;
    // "<!bundlepath!>" stands for the resources folder.
    static void addCredits(const QString& html);
    void showAboutPage(bool about);
    // The information panel's text.
    static QString infoText();

    QLabel* logoLabel() const { return m_logoLabel; }
    QTextBrowser* legalBrowser() const { return m_legalBrowser; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QPushButton* legalButton() const { return m_legalButton; }

public slots:
    void slotLegalNoticesClicked();
    void slotOkClicked();
    void slotAnchorClicked(const QUrl& link);

private:
    QLabel* m_logoLabel;
    QTextBrowser* m_legalBrowser;
    QLabel* m_infoLabel;
    QPushButton* m_legalButton;
};

} // namespace QMWidgets
