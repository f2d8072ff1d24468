/*
 * Declares the virtual-resolution widgets: a resolution picker, the settings dialog built on it,
 * the scaling window, the page host that switches between an ordinary window and that scaling
 * window, and a plain frame for one widget. Qt classes are only forward-declared here.
 */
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
    QSlider* slider() const { return m_slider; }
    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }

signals:
    void resolutionChanged(const QSize& size);

public slots:
    void slotValueChanged(int index);

private:
    // Parallel lists indexed by slider position; entry i of each list forms one resolution.
    QVector<int> m_widths;
    QVector<int> m_heights;
    QSlider* m_slider;
    QSpinBox* m_width;
    QSpinBox* m_height;
};

// Lets the user pick the mode and the virtual resolution.
class VirtualResolutionDialog : public QDialog
{
    Q_OBJECT
public:
    // The values equal the mode box's item indices.
    enum Mode { VirtualResolutionMode = 0, NormalMode = 1 };

    explicit VirtualResolutionDialog(QWidget* parent = nullptr);

    Mode mode() const;
    QSize virtualResolution() const;
    QComboBox* modeBox() const { return m_modeBox; }
    ResolutionSetupWidget* resolutionGroup() const { return m_virtualGroup; }

signals:
    // Sent on every slider move in the virtual group; the next two signals are sent only on Apply.
    void virtualResolutionChanged(const QSize& size);
    void changeVirtualResolution(const QSize& size);
    void changeSettings();

public slots:
    void slotApply();
    void slotModeChanged(int index);

private:
    QComboBox* m_modeBox;
    ResolutionSetupWidget* m_virtualGroup;
    ResolutionSetupWidget* m_windowGroup;
};

// A window that shows one widget laid out at a virtual size, stretched to
// the window.
class VirtualResolutionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VirtualResolutionWidget(QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    QSize virtualSize() const { return m_virtualSize; }
    static VirtualResolutionWidget* instance();

public slots:
    void slotSetWidth(int width);
    void slotSetHeight(int height);
    void slotSetSize(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QGraphicsScene* m_scene;
    QGraphicsView* m_view;
    // Null until setWidget; fit and resizeEvent do nothing while it is null.
    QGraphicsProxyWidget* m_proxy = nullptr;
    // The last size given to slotSetSize; slotSetWidth and slotSetHeight each change one side of
    // it.
    QSize m_virtualSize;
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
    bool isVirtualResolutionMode() const { return m_virtualMode; }
    QWidget* container() const { return m_container; }
    VirtualResolutionWidget* resolutionWidget() const { return m_resolutionWidget; }
    VirtualResolutionDialog* settingsDialog() const { return m_dialog; }

public slots:
    void slotSetVirtualResolutionMode(bool on);
    void slotShowFullScreenMode(bool on);
    void slotSetSize(const QSize& size);
    void slotSetMode(QMWidgets::VirtualResolutionDialog::Mode mode);
    void slotSetSettings();
    void slotShowSettingsDialog();

private:
    void applySize(const QSize& size);

    QWidget* m_container;
    VirtualResolutionWidget* m_resolutionWidget;
    QVBoxLayout* m_contentLayout;
    // True while the page sits inside m_container rather than being its own window.
    bool m_virtualMode = false;
    // Created by slotShowSettingsDialog and deleted by the destructor.
    VirtualResolutionDialog* m_dialog = nullptr;
    // The page's size before entering virtual mode; its position is always 0,0.
    QRect m_savedGeometry;
};

// A plain frame that holds one widget.
class MobileSimulator : public QFrame
{
    Q_OBJECT
public:
    explicit MobileSimulator(QWidget* parent = nullptr);
    void setWidget(QWidget* widget);

private:
    QHBoxLayout* m_layout;
    // The widget last passed to setWidget.
    QWidget* m_widget = nullptr;
};

} // namespace QMWidgets
