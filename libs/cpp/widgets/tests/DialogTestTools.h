#pragma once

// Small helpers for the dialog tests: find a button by its caption and
// click it, and tell the small-screen run apart.
#include "widgets/App.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QWidget>

namespace DialogTest {

inline QAbstractButton* button(QWidget* root, const QString& text)
{
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

inline void click(QWidget* root, const QString& text)
{
    QAbstractButton* b = button(root, text);
    QVERIFY2(b, qPrintable("no button " + text));
    b->click();
}

// Runs under xvfb on an 800 x 479 screen: the small layouts must apply.
inline bool smallRun()
{
    return qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
}

// The layout direction that holds a widget.
inline QBoxLayout::Direction directionOf(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    const QList<QBoxLayout*> layouts = parent->findChildren<QBoxLayout*>();
    for (QBoxLayout* layout : layouts) {
        if (layout->indexOf(widget) >= 0)
            return layout->direction();
    }
    return QBoxLayout::LeftToRight;
}

// While it lives, runs its action once on every modal widget that shows;
// unlike a one-shot driver it cannot outlive the call it serves.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QWidget*)> action)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, action] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            ++count;
            action(modal);
            // A failed check inside the action must not leave the test
            // waiting in exec() for ever.
            if (QTest::currentTestFailed() && modal == QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start();
    }
    int count = 0;

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// Types a name into a running file picker's name field and accepts it, as a
// user does. The name goes into the field itself because
// QFileDialog::selectFile leaves a focused name field alone, and whether the
// field has the focus yet depends on when the window system activated the
// picker: a busy machine made that race go either way. Typing and accepting
// happen in one go, so the folder the picker reads in the background cannot
// change the name in between. A picker that refuses the name fails the test
// instead of leaving it waiting.
inline void typeAndAccept(QWidget* modal, const QString& name)
{
    auto* picker = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(picker, "not a file picker");
    auto* field = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY2(field, "the picker has no name field");
    field->setText(name);
    // The picker's own check of the name, as its accept button runs it.
    static_cast<QDialog*>(picker)->accept();
    QVERIFY2(!picker->isVisible(), qPrintable("the picker did not take " + name));
}

} // namespace DialogTest
