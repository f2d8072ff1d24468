#pragma once

// A stand-in for the widget kit's slide-show help dialog until the kit
// provides it: shows the slides' file names in a plain modal dialog.

#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace QMWidgets {

class HelpDialog : public QDialog
{
public:
    explicit HelpDialog(QWidget* parent = nullptr)
        : QDialog(parent)
    {
        setWindowTitle(tr(" Introduction"));
        auto* layout = new QVBoxLayout(this);
        m_slides = new QLabel;
        layout->addWidget(m_slides);
    }
    void addSlide(const QString& path)
    {
        m_paths << path;
        m_slides->setText(m_paths.join('\n'));
    }
    void hideSkipButton() { m_skipHidden = true; }
    QStringList slides() const { return m_paths; }

private:
    QLabel* m_slides;
    QStringList m_paths;
    bool m_skipHidden = false;
};

} // namespace QMWidgets
