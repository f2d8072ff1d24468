#pragma once

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QRect>
#include <QSize>
#include <QVector>
#include <QWidget>

class QComboBox;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;
class QSlider;
class QSpinBox;
class QVBoxLayout;

namespace QMWidgets {

// A slider over a list of common resolutions with width and height fields.
class ResolutionSetupWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit ResolutionSetupWidget(QWidget* parent = nullptr);

    void addResolution(int width, int height);
    QSize resolution() const;
    QSlider* slider() const { return slider_; }
    QSpinBox* widthBox() const { return width_; }
    QSpinBox* heightBox() const { return height_; }

signals:
    void resolutionChanged(const QSize& size);

public slots:
    void slotValueChanged(int index);

private:
    QVector<int> widths_;
    QVector<int> heights_;
    QSlider* slider_;
    QSpinBox* width_;
    QSpinBox* height_;
};

// Lets the user pick the mode and the virtual resolution.
class VirtualResolutionDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode { VirtualResolutionMode = 0, NormalMode = 1 };

    explicit VirtualResolutionDialog(QWidget* parent = nullptr);

    Mode mode() const;
    QSize virtualResolution() const;
    QComboBox* modeBox() const { return modeBox_; }
    ResolutionSetupWidget* resolutionGroup() const { return virtualGroup_; }

signals:
    void virtualResolutionChanged(const QSize& size);
    void changeVirtualResolution(const QSize& size);
    void changeSettings();

public slots:
    void slotApply();
    void slotModeChanged(int index);

private:
    QComboBox* modeBox_;
    ResolutionSetupWidget* virtualGroup_;
    ResolutionSetupWidget* windowGroup_;
};

// A window that shows one widget laid out at a virtual size, stretched to
// the window.
class VirtualResolutionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VirtualResolutionWidget(QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    QSize virtualSize() const { return virtualSize_; }
    static VirtualResolutionWidget* instance();

public slots:
    void slotSetWidth(int width);
    void slotSetHeight(int height);
    void slotSetSize(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QGraphicsScene* scene_;
    QGraphicsView* view_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QSize virtualSize_;
};

// Hosts a page either as an ordinary window or inside a container of a
// virtual pixel size shown by a VirtualResolutionWidget.
class HybridWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HybridWidget(QWidget* parent = nullptr);
    ~HybridWidget() override;

    void addWidget(QWidget* widget);
    void setTitle(const QString& title);
    bool isVirtualResolutionMode() const { return virtualMode_; }
    QWidget* container() const { return container_; }
    VirtualResolutionWidget* resolutionWidget() const { return resolutionWidget_; }
    VirtualResolutionDialog* settingsDialog() const { return dialog_; }

public slots:
    void slotSetVirtualResolutionMode(bool on);
    void slotShowFullScreenMode(bool on);
    void slotSetSize(const QSize& size);
    void slotSetMode(QMWidgets::VirtualResolutionDialog::Mode mode);
    void slotSetSettings();
    void slotShowSettingsDialog();

private:
    void applySize(const QSize& size);

    QWidget* container_;
    VirtualResolutionWidget* resolutionWidget_;
    QVBoxLayout* contentLayout_;
    bool virtualMode_ = false;
    VirtualResolutionDialog* dialog_ = nullptr;
    QRect savedGeometry_;
};

// A plain frame that holds one widget.
class MobileSimulator : public QFrame
{
    Q_OBJECT
public:
    explicit MobileSimulator(QWidget* parent = nullptr);
    void setWidget(QWidget* widget);

private:
    QHBoxLayout* layout_;
    QWidget* widget_ = nullptr;
};

} // namespace QMWidgets
