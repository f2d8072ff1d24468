#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;

namespace QMWidgets {

// The suite's modal message box: an icon by kind (1 information, 2 warning,
// 3 critical, 4 question, others none), a wrapped text and a centred row of
// buttons chosen by QMessageBox::StandardButton bits, plus an optional
// button of the caller's own. exec() returns the pressed button's code.
class MMessageBox : public QDialog
{
    Q_OBJECT
public:
    enum { UserDefinedButton = 0x10000000 };

    MMessageBox(int kind, const QString& title, const QString& text, int buttons, QWidget* parent = nullptr,
                const QString& userButtonText = QString());

    static int information(QWidget* parent, const QString& title, const QString& text, int buttons);
    static int warning(QWidget* parent, const QString& title, const QString& text, int buttons);
    static int critical(QWidget* parent, const QString& title, const QString& text, int buttons);
    static int question(QWidget* parent, const QString& title, const QString& text, int buttons);

    QLabel* textLabel() const { return m_textLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }

public slots:
    void slotOk();
    void slotCancel();
    void slotYes();
    void slotNo();
    void slotAbort();
    void slotRetry();
    void slotIgnore();
    void slotYesAll();
    void slotNoAll();
    void slotUserDefined();

private:
    static QPixmap kindPixmap(int kind);
    static int run(int kind, QWidget* parent, const QString& title, const QString& text, int buttons);

    QLabel* m_textLabel;
    QLabel* m_iconLabel;
};

} // namespace QMWidgets
