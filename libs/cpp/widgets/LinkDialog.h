#pragma once

#include <QDialog>

class QCheckBox;

namespace QMWidgets {

// Offers the video introduction on the maker's site, with a check box
// "Do not show this dialog again" that is stored at once.
class LinkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LinkDialog(QWidget* parent = nullptr);
    QCheckBox* rememberCheckBox() const { return m_rememberCheckBox; }
    // The tutorial page for the application's language.
    static QString tutorialUrl();

public slots:
    void slotGoToLink();
    void slotReject();
    void slotRememberToggled(bool on);

private:
    QCheckBox* m_rememberCheckBox;
};

} // namespace QMWidgets
