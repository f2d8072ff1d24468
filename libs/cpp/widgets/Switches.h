#pragma once

#include <QLineEdit>
#include <QListWidgetItem>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QComboBox;
class QStateMachine;

namespace QMWidgets {

// A checkable push button that reports every change of its checked state
// as one of two signals.
class CheckButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CheckButton(QWidget* parent = nullptr);

signals:
    void onClicked();
    void offClicked();

public slots:
    void slotClicked(bool checked);
};

// An animated on/off slide switch; built once by init at the size the
// widget has then. Its looks come from a style sheet by object name.
class AniSwitch : public QWidget
{
    Q_OBJECT
public:
    explicit AniSwitch(QWidget* parent = nullptr);
    ~AniSwitch() override;

    void init(bool withIcon, bool on);
    bool isOn() const;
    QPushButton* handle() const { return m_handle; }
    CheckButton* iconButton() const { return m_iconButton; }
    QStateMachine* stateMachine() const { return m_machine; }

signals:
    void toggled(bool on);

public slots:
    void slotSetOn();
    void slotSetOff();
    void setOn(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CheckButton* m_iconButton = nullptr;
    QStateMachine* m_machine = nullptr;
    QPushButton* m_handle = nullptr;
    QWidget* m_track = nullptr;
    bool m_built = false;
};

// A line edit with a search hint, a search picture and a clear button.
class SearchFilter : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchFilter(QWidget* parent = nullptr);
    QPushButton* clearButton() const { return m_clearButton; }

public slots:
    void slotTextChanged(const QString& text);
    void slotClearClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* m_clearButton;
};

// Paints the combo boxes it is installed on in the kit's flat look; other
// objects paint themselves.
class ComboBoxFilter : public QObject
{
    Q_OBJECT
public:
    explicit ComboBoxFilter(QObject* parent = nullptr);
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QComboBox* m_combo = nullptr;
};

// A list item that carries one extra string.
class ListWidgetItem : public QListWidgetItem
{
public:
    explicit ListWidgetItem(QListWidget* view = nullptr, int type = Type);
    explicit ListWidgetItem(const QString& text, QListWidget* view = nullptr, int type = Type);
    ListWidgetItem(const QIcon& icon, const QString& text, QListWidget* view = nullptr, int type = Type);
    ListWidgetItem(const QListWidgetItem& other);

    void setExtraString(const QString& text) { m_extra = text; }
    QString extraString() const { return m_extra; }

private:
    QString m_extra;
};

} // namespace QMWidgets
