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
    int state() const { return state_; }

protected:
    int state_ = Closed;
};

// The common frame of the reminders: a logo, a text, an empty centre row
// for the subclasses and four answer buttons.
class ReminderDialog : public ReminderStateDialog
{
    Q_OBJECT
public:
    explicit ReminderDialog(QWidget* parent = nullptr);

    QLabel* textLabel() const { return textLabel_; }
    QPushButton* rateButton() const { return rateButton_; }
    QPushButton* mailButton() const { return mailButton_; }
    QPushButton* laterButton() const { return laterButton_; }
    QPushButton* neverButton() const { return neverButton_; }
    QLabel* logoLabel() const { return logoLabel_; }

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

    QLabel* textLabel_;
    QPushButton* rateButton_;
    QPushButton* mailButton_;
    QPushButton* laterButton_;
    QPushButton* neverButton_;
    QHBoxLayout* centerLayout_;
    QLabel* logoLabel_;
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
