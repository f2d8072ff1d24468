/*
 * Provides the suite's file pickers. With a parent, a dialog object is built on the stack, given a
 * file mode, an accept mode and the options, and run modally. Its selection is returned, or an
 * empty result on cancel; the single-name calls keep only the first entry. Without a parent the
 * toolkit's static pickers are called instead.
 */
#include "widgets/FileDialog.h"

namespace QMWidgets {

namespace {

QStringList runPicker(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                      QFileDialog::FileMode mode, QFileDialog::AcceptMode accept, QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    dialog.setOptions(options);
    // The dialog blocks in its own event loop until it is accepted or closed.
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selectedFiles();
    return QStringList();
}

QString first(const QStringList& files)
{
    // An empty list, as after a cancel, gives an empty name.
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    if (!parent)
        return QFileDialog::getOpenFileName(nullptr, caption, dir, filter, selectedFilter, options);
    // Only a file that already exists can be chosen.
    return first(runPicker(parent, caption, dir, filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen,
                           options));
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    if (!parent)
        return QFileDialog::getSaveFileName(nullptr, caption, dir, filter, selectedFilter, options);
    // Any file mode lets the user type a name that does not exist yet.
    return first(runPicker(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave, options));
}

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, QString* selectedFilter,
                                         QFileDialog::Options options)
{
    if (!parent)
        return QFileDialog::getOpenFileNames(nullptr, caption, dir, filter, selectedFilter, options);
    // Several existing files may be chosen; the list comes back in the dialog's order.
    return runPicker(parent, caption, dir, filter, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, options);
}

} // namespace QMWidgets
