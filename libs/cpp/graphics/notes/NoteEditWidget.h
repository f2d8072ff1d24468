#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace QMWidgets {

// The small text entry the work area opens over the picture for a note:
// a text box with accept, cancel, larger-text and smaller-text buttons.
class NoteEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NoteEditWidget(QWidget* parent = nullptr);

    void showEditor();
    void hideEditor();
    QTextEdit* textEdit() const { return m_textEdit; }
    qreal fontPointSize() const;

    // Hides or shows the four buttons, so a rendered copy shows the text only.
    void setButtonsHidden(bool hidden);

signals:
    void cancelClicked();
    void okClicked();

public slots:
    void slotIncrease();
    void slotDecrease();

private:
    void changePointSize(qreal delta);

    QTextEdit* m_textEdit = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_increaseButton = nullptr;
    QPushButton* m_decreaseButton = nullptr;
};

} // namespace QMWidgets
