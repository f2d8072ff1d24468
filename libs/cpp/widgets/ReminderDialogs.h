#pragma once

#include <QDialog>

class QFocusEvent;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace QMWidgets {

// A dialog that ends with one of the reminder answers:
// 0 rate, 1 write an e-mail, 2 later, 3 never ask again, 4 closed without
// a choice (the initial value).
class ReminderStateDialog : public QDialog
{
    Q_OBJECT
public:
    enum Result { Rate = 0, Mail = 1, Later = 2, Never = 3, Closed = 4 };

    explicit ReminderStateDialog(QWidget* parent = nullptr);
    int state() const { return m_state; }

protected:
    int m_state = Closed;
};

// The common frame of the reminders: a logo, a text, an empty centre row
// for the subclasses and four answer buttons.
class ReminderDialog : public ReminderStateDialog
{
    Q_OBJECT
public:
    explicit ReminderDialog(QWidget* parent = nullptr);

    QLabel* textLabel() const { return m_textLabel; }
    QPushButton* rateButton() const { return m_rateButton; }
    QPushButton* mailButton() const { return m_mailButton; }
    QPushButton* laterButton() const { return m_laterButton; }
    QPushButton* neverButton() const { return m_neverButton; }
    QLabel* logoLabel() const { return m_logoLabel; }

    // Heading tags, one level smaller on a small screen.
    static QString bigHeadingOpen();
    static QString bigHeadingClose();
    static QString bodyHeadingOpen();
    static QString bodyHeadingClose();

public slots:
    void slotMail();
    void slotRate();
    void slotMaybeLater();
    void slotNeverAskMeAgain();

protected:
    void focusInEvent(QFocusEvent* event) override;

    QLabel* m_textLabel;
    QPushButton* m_rateButton;
    QPushButton* m_mailButton;
    QPushButton* m_laterButton;
    QPushButton* m_neverButton;
    QHBoxLayout* m_centerLayout;
    QLabel* m_logoLabel;
};

class RateAppStoreDialog : public ReminderDialog
{
    Q_OBJECT
public:
    explicit RateAppStoreDialog(QWidget* parent = nullptr);
};

class RateMailDialog : public ReminderDialog
{
    Q_OBJECT
public:
    explicit RateMailDialog(QWidget* parent = nullptr);
};

class TellReminderDialog : public ReminderDialog
{
    Q_OBJECT
public:
    explicit TellReminderDialog(QWidget* parent = nullptr);
};

class JoinReminderDialog : public ReminderDialog
{
    Q_OBJECT
public:
    explicit JoinReminderDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
