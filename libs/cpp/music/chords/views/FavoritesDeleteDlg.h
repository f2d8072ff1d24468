#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace QMMusic {

// Lists the favourite names to choose one for deleting; Delete accepts,
// Cancel rejects.
class FavoritesDeleteDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FavoritesDeleteDlg(QWidget* parent = nullptr);

    void clearNames();
    // Inserts the name as the first row.
    void insertName(const QString& name);
    // The current row's text; empty when the list has no rows.
    QString selectedName() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* m_namesList;
    QPushButton* m_cancelButton;
};

} // namespace QMMusic
