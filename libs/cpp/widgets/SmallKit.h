#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace QMWidgets {

// Keeps a widget centred in its parent widget (or on the desktop) whenever
// it is shown or the screen changes size.
class CenterFilter : public QObject
{
    Q_OBJECT
public:
    explicit CenterFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* object, QEvent* event) override;
    void centerWidget();

public slots:
    void slotResized(int);

private:
    QWidget* m_widget = nullptr;
};

// A field for an e-mail address with buttons to send an e-card or an e-mail,
// usable only while the field holds a well-formed address.
class EmailEdit : public QWidget
{
    Q_OBJECT
public:
    explicit EmailEdit(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    QLineEdit* lineEdit() const { return m_edit; }
    QPushButton* cardButton() const { return m_cardButton; }
    QPushButton* emailButton() const { return m_emailButton; }

signals:
    void sendEmail(const QString& address);
    void sendECard(const QString& address);
    void textChanged(const QString& text);

public slots:
    void slotSendEmail();
    void slotSendECard();
    void slotTextChanged();

private:
    void enableButtons(bool enable);

    QLineEdit* m_edit;
    QPushButton* m_cardButton;
    QPushButton* m_emailButton;
};

// Supplies a style sheet; the kit's own is empty.
class CommonStyle : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QString styleSheet();
};

// The screen's shorter side divided by the divisor, truncated.
int sizeFromScreen(float divisor);

} // namespace QMWidgets
