/*
 * Provides a label that takes dropped address lists or lets its button pick files or a folder.
 * Both routes end in report, which stores the list, emits dropped and, unless hiding on drop was
 * turned off, hides the widget. The open mode decides which picker the button uses; the pickers
 * are virtual, so a subclass can replace them.
 */
#include "widgets/DropWidget.h"

#include "widgets/FileDialog.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

namespace QMWidgets {

DropWidget::DropWidget(QWidget* parent)
    : Label(parent)
{
    setAcceptDrops(true);
    Label::setPixmap(QPixmap(":/droparea.png"));
    setObjectName("DropArea");
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setText(tr("<H1>Drop the photos here</H1>"));

    m_openButton = new QPushButton(tr("Click to open the photos"), this);
    m_openButton->setObjectName("PushButton");
    m_openButton->setIcon(QIcon(":/openfiles.png"));
    m_openButton->setFixedHeight(32);
    connect(m_openButton, &QPushButton::clicked, this, &DropWidget::slotOpenClicked);

    // The stretch above the button pushes it to the bottom of the area.
    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(m_openButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
}

void DropWidget::setButtonText(const QString& text)
{
    m_openButton->setText(text);
}

void DropWidget::setDropText(const QString& text)
{
    setText(text);
}

void DropWidget::hideButton()
{
    m_openButton->hide();
}

void DropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Any list of addresses is welcome; what it names is the receiver's
    // business.
    if (event->mimeData()->hasFormat("text/uri-list"))
        event->acceptProposedAction();
    // The base handler still sees the event after it has been accepted here.
    Label::dragEnterEvent(event);
}

void DropWidget::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    Label::dropEvent(event);
    // A drop is reported even when its list is empty; the button path reports only non-empty
    // lists.
    report(urls);
}

QStringList DropWidget::pickFiles()
{
    return FileDialog::getOpenFileNames(this, tr("Open files"), QString(), QString(), nullptr, {});
}

QString DropWidget::pickFolder()
{
    return QFileDialog::getExistingDirectory(this, tr("Open folder"), QString(), QFileDialog::ShowDirsOnly);
}

void DropWidget::slotOpenClicked()
{
    QStringList paths;
    // Any non-zero mode, the default 1 included, picks files; 0 picks a single folder.
    if (m_openMode != 0) {
        paths = pickFiles();
    } else {
        const QString folder = pickFolder();
        if (!folder.isEmpty())
            paths << folder;
    }
    // A cancelled picker emits nothing and the area stays visible.
    if (paths.isEmpty())
        return;
    QList<QUrl> urls;
    // Local paths become file addresses, so listeners get the same form as from a drop.
    for (const QString& path : qAsConst(paths))
        urls << QUrl::fromLocalFile(path);
    report(urls);
}

void DropWidget::report(const QList<QUrl>& urls)
{
    // Each report replaces the list kept from the previous one.
    m_urls = urls;
    emit dropped(m_urls);
    if (m_hideOnDrop)
        hide();
}

} // namespace QMWidgets
