/*
 * The non-template helpers shared by the finder frames and pages: decoration labels, the frame and
 * page layouts, the refusal message and the test sample.
 */
#include "music/notes/StringTonespyParts.h"

#include "music/notes/TonespyBase.h"
#include "music/notes/TonespyMainPage.h"
#include "music/notes/TonespySettingsDialog.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"
#include "widgets/Label.h"
#include "widgets/MessageBox.h"
#include "widgets/PromoMenuBar.h"

#include <QBoxLayout>
#include <QMessageBox>

namespace QMMusic {
namespace StringTonespy {

QMWidgets::Label* makeDecoration(const QString& picture, const QString& objectName)
{
    auto* label = new QMWidgets::Label;
    label->setObjectName(objectName);
    label->setScaleMode(1);
    // Expanding lets the two decorations share the row's width with the staff.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setPixmap(QPixmap(picture));
    return label;
}

void layOut(QFrame* frame, QWidget* left, QWidget* staff, QWidget* right, QWidget* board)
{
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addWidget(staff);
    row->addWidget(right);
    auto* layout = new QVBoxLayout;
    // No margins or spacing, so the board meets the staff row directly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(board);
    frame->setLayout(layout);
}

void showRefusal(QWidget* frame, const QString& title, const QString& text)
{
    // Only an Ok button is offered.
    QMWidgets::MMessageBox::information(frame, title, text, QMessageBox::Ok);
}

void playTestSample(const QString& file)
{
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    // The volume is read from the settings on each play, so a change in the settings dialog
    // applies to the very next test sample.
    player->setVolume(TonespySettingsDialog::volume());
    // Plain string concatenation: no separator is put between the folder and the file name.
    player->play(QMWidgets::App::instance()->resourcesPath() + file);
}

void layOutPage(TonespyMainPage* page, TonespyBase* finder)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The page bar comes first, so it sits above the finder.
    layout->addWidget(page->promoMenuBar());
    layout->addWidget(finder);
    page->setLayout(layout);
}

} // namespace StringTonespy
} // namespace QMMusic
