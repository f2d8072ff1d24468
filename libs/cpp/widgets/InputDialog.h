#pragma once

#include <QDialog>
#include <QLineEdit>

class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace QMWidgets {

// Asks for one integer (mode 0) or one text (mode 1) with Ok and Cancel.
// The static calls return the entered value also after a cancel; the flag
// tells the cases apart.
class InputDialog : public QDialog
{
    Q_OBJECT
public:
    InputDialog(const QString& caption, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                int unused = 1, int mode = 1);

    void setMode(int mode);
    int mode() const { return m_mode; }
    QSpinBox* spinBox() const { return m_spinBox; }
    QLineEdit* lineEdit() const { return m_lineEdit; }
    QStackedWidget* stack() const { return m_stack; }

    static QString getText(QWidget* parent, const QString& title, const QString& caption,
                           QLineEdit::EchoMode echo = QLineEdit::Normal, const QString& text = QString(),
                           bool* ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    static int getInt(QWidget* parent, const QString& title, const QString& caption, int value = 0,
                      int minimum = -2147483647, int maximum = 2147483647, int step = 1, bool* ok = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void accept() override;
    void reject() override;

private:
    QSpinBox* m_spinBox;
    QLineEdit* m_lineEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QStackedWidget* m_stack;
    int m_mode = -1;
};

} // namespace QMWidgets
