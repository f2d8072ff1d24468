#pragma once

#include <QFrame>
#include <QVector>

class QAbstractButton;
class QLabel;

namespace QMMusic {

// A row of numbered string buttons under a "Strings:" caption, all checked
// at first. Clicking a button only toggles it.
class StringsRangeWidget : public QFrame
{
    Q_OBJECT
public:
    explicit StringsRangeWidget(QWidget* parent = nullptr);

    // Shows the first n strings of the six built.
    void setStringsCount(int n);
    // One entry per string button, or nothing happens.
    void setSelection(const QVector<bool>& selection);

signals:
    void selectionChanged(QVector<bool> selection);

private:
    QVector<QAbstractButton*> m_buttons;
    QVector<QLabel*> m_labels;
    int m_nStringsCount = 6;
};

} // namespace QMMusic
