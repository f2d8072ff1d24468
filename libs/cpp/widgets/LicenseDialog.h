#pragma once

#include "widgets/TopWidget.h"

class QTextEdit;

namespace QMWidgets {

// Shows an end-user licence agreement (HTML from the caller) and asks to
// agree; agreeing is remembered per application name.
class LicenseDialog : public TopWidget
{
    Q_OBJECT
public:
    explicit LicenseDialog(QWidget* parent = nullptr);
    void setLicenseText(const QString& html);
    static bool accepted();
    QTextEdit* textView() const { return m_textView; }

public slots:
    void slotAccept();
    void slotDisagree();

private:
    static QString settingsKey();
    QTextEdit* m_textView;
};

} // namespace QMWidgets
