#include "music/notes/TonespySettingsDialog.h"

namespace QMMusic {

TonespySettingsDialog::TonespySettingsDialog(const QString& instrument, QWidget* parent)
    : QDialog(parent)
    , m_strInstrument(instrument)
{
    setObjectName("TonespySettingsDialog");
}

} // namespace QMMusic
