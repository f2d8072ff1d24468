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

    QLabel* logoLabel() const { return logoLabel_; }
    QTextBrowser* legalBrowser() const { return legalBrowser_; }
    QLabel* infoLabel() const { return infoLabel_; }
    QPushButton* legalButton() const { return legalButton_; }

public slots:
    void slotLegalNoticesClicked();
    void slotOkClicked();
    void slotAnchorClicked(const QUrl& link);

private:
    QLabel* logoLabel_;
    QTextBrowser* legalBrowser_;
    QLabel* infoLabel_;
    QPushButton* legalButton_;
};

} // namespace QMWidgets
