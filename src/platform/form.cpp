#include "platform/form.h"

#include "platform/message_box.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

namespace {
std::map<std::type_index, QPointer<Form>> &forms()
{
    static std::map<std::type_index, QPointer<Form>> map;
    return map;
}
std::function<void()> &endHandler()
{
    static std::function<void()> handler;
    return handler;
}

// The program ends when its last window is unloaded. The check waits until the
// current event has been handled, since a window that unloads itself often loads
// the next one right after (the login opening a home window).
void scheduleEndCheck()
{
    QTimer::singleShot(0, [] {
        if (FormRegistry::loadedCount() == 0)
            endProgram();
    });
}
} // namespace

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) { setAttribute(Qt::WA_DeleteOnClose); }

Form::~Form()
{
    // A window destroyed some other way must not stay in the registry.
    auto &map = forms();
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.isNull() || it->second.data() == this)
            it = map.erase(it);
        else
            ++it;
    }
}

void Form::setFixedSizeTwips(int widthTwips, int heightTwips)
{
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

namespace {
QMargins &lastFrameMargins()
{
    static QMargins margins;
    return margins;
}

// The frame's margins of a shown window, once the window manager has framed it.
QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}
} // namespace

QMargins Form::knownFrameMargins() { return lastFrameMargins(); }

void Form::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int titleBar = isVisible() ? frameGeometry().height() - height() : 30;
    const int x = available.left() + std::max(0, (available.width() - width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - height() - titleBar) / 2);
    move(x, y);
}

void Form::setFrameGeometryTwips(double left, double top, double width, double height, bool fixed)
{
    designedFrame_ = QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    fixedFrame_ = fixed;
    appliedMargins_ = isVisible() ? frameMarginsOf(this) : lastFrameMargins();
    fitClientToFrame();
}

void Form::fitClientToFrame()
{
    const QMargins m = appliedMargins_;
    const QSize client(std::max(1, designedFrame_.width() - m.left() - m.right()),
                       std::max(1, designedFrame_.height() - m.top() - m.bottom()));
    if (fixedFrame_)
        setFixedSize(client);
    else
        resize(client);
    // A window's position is its frame's.
    move(designedFrame_.topLeft());
}

bool Form::event(QEvent *event)
{
    // Only a window that is still there after the event may be read. The base class
    // deletes this window while it handles QEvent::DeferredDelete (every unload), and
    // a handler may unload it on any event: the type is read first, and the window is
    // looked at afterwards only when it survived.
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
        return QWidget::event(event);
    const QPointer<Form> alive(this);
    const bool handled = QWidget::event(event);
    if (!alive)
        return handled;
    if (isWindow() && isVisible()) {
        const QMargins margins = frameMarginsOf(this);
        if (!margins.isNull())
            lastFrameMargins() = margins;
        // The window manager has told the frame: the client is fitted to it once.
        if (!designedFrame_.isEmpty() && !margins.isNull() && margins != appliedMargins_) {
            appliedMargins_ = margins;
            fitClientToFrame();
        }
    }
    return handled;
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing a window unloads it; WA_DeleteOnClose destroys it afterwards.
    if (!unloading_) {
        unloading_ = true;
        formUnload();
        auto &map = forms();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->second.data() == this) {
                map.erase(it);
                break;
            }
        }
        scheduleEndCheck();
    }
    event->accept();
}

Form *FormRegistry::find(std::type_index type)
{
    auto &map = forms();
    auto it = map.find(type);
    if (it == map.end())
        return nullptr;
    if (it->second.isNull() || it->second->unloading_) {
        map.erase(it);
        return nullptr;
    }
    return it->second.data();
}

Form *FormRegistry::create(std::type_index type, const std::function<Form *()> &factory)
{
    if (Form *existing = find(type))
        return existing;
    Form *form = factory();
    forms()[type] = form;
    form->formLoad();
    return form;
}

void FormRegistry::unloadForm(Form *form)
{
    if (!form || form->unloading_)
        return;
    form->unloading_ = true;
    form->formUnload();
    auto &map = forms();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->second.data() == form) {
            map.erase(it);
            break;
        }
    }
    form->hide();
    form->deleteLater();
    scheduleEndCheck();
}

void FormRegistry::unload(std::type_index type) { unloadForm(find(type)); }

void FormRegistry::unloadAll()
{
    std::vector<QPointer<Form>> loaded;
    for (auto &[type, form] : forms())
        if (!form.isNull())
            loaded.push_back(form);
    for (auto &form : loaded)
        unloadForm(form.data());
    forms().clear();
}

int FormRegistry::loadedCount()
{
    int n = 0;
    for (auto &[type, form] : forms())
        if (!form.isNull() && !form->unloading_)
            ++n;
    return n;
}

bool FormRegistry::anyHoldsUnsubmittedWork()
{
    for (auto &[type, form] : forms())
        if (!form.isNull() && !form->unloading_ && form->holdsUnsubmittedWork())
            return true;
    return false;
}

bool confirmLeavingUnsubmittedWork(const Form *form)
{
    const bool atRisk = form ? form->holdsUnsubmittedWork() : FormRegistry::anyHoldsUnsubmittedWork();
    if (!atRisk)
        return true;
    return msgBox(QStringLiteral("试卷尚未提交，确定退出吗？"), MsgYesNo, QStringLiteral("提示")) == MsgYes;
}

void endProgram()
{
    if (endHandler())
        endHandler()();
    else
        QCoreApplication::exit(0);
}

void setEndProgramHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace platform
