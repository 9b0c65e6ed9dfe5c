#pragma once
// Single-instance windows.
//
// Every window of the program exists at most once. It is created the first time
// anything touches it (load), shown modeless without an owner, and destroyed when it
// is closed (unload). Touching it again afterwards creates a fresh instance whose
// load handling runs again, so a window always starts from its designed state.
//
//   platform::load<Form20>()    creates the window if needed and returns it (not shown)
//   platform::show<Form20>()    loads it if needed, shows it and brings it forward
//   platform::peek<Form20>()    the loaded instance or nullptr; never creates one
//   platform::unload<Form20>()  closes and destroys it; nothing when not loaded

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <typeindex>

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Runs once per load, after the window is registered, so the handling may
    // already touch other windows (or peek itself).
    virtual void formLoad() {}
    // Runs when the window is about to be unloaded, by a close or by unload().
    virtual void formUnload() {}

    // True while the window holds work that closing it would throw away (a drawn,
    // unsubmitted paper or a generated, unsubmitted experiment).
    virtual bool holdsUnsubmittedWork() const { return false; }

    // Sets the client area's size in twips, keeping it fixed (the designed size).
    void setFixedSizeTwips(int widthTwips, int heightTwips);
    // Places the window so that its outer frame, title bar and borders included, covers
    // the rectangle given in twips (a design's Left, Top, Width and Height of a window
    // are its outer ones). The client area is what the frame leaves; while the window
    // manager has not yet told this window's frame, the frame last seen on any window
    // is assumed, and the client is fitted again once it is known. With `fixed` the
    // client keeps that size.
    void setFrameGeometryTwips(double left, double top, double width, double height, bool fixed = false);
    // The frame's margins as last seen on any window (zero before any was shown).
    static QMargins knownFrameMargins();
    // Centres the window, title bar included, on its screen's free area (never above
    // or left of it), so a window that grew after the window manager placed it keeps
    // its bottom on the screen.
    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitClientToFrame();

    friend class FormRegistry;
    bool unloading_ = false;
    QRect designedFrame_; // pixels; empty when the window is sized by its client area
    bool fixedFrame_ = false;
    QMargins appliedMargins_;
};

// Bookkeeping behind load/peek/unload: one entry per window type.
class FormRegistry {
public:
    static Form *find(std::type_index type);
    static Form *create(std::type_index type, const std::function<Form *()> &factory);
    static void unload(std::type_index type);
    static void unloadForm(Form *form);
    // Unloads every loaded window, one after another.
    static void unloadAll();
    static int loadedCount();
    // True when any loaded window holds unsubmitted work.
    static bool anyHoldsUnsubmittedWork();
};

// Asks "试卷尚未提交，确定退出吗？" (Yes/No, "提示") when `form` (or, without one,
// any loaded window) holds unsubmitted work; true when there is nothing to lose or
// the user answers Yes.
bool confirmLeavingUnsubmittedWork(const Form *form = nullptr);

template <class T> T *peek() { return static_cast<T *>(FormRegistry::find(typeid(T))); }

template <class T> T *load()
{
    return static_cast<T *>(FormRegistry::create(typeid(T), [] { return new T(); }));
}

template <class T> T *show()
{
    T *form = load<T>();
    if (form->isMinimized())
        form->showNormal();
    else
        form->show();
    form->raise();
    form->activateWindow();
    return form;
}

template <class T> void unload() { FormRegistry::unload(typeid(T)); }

// Ends the program: leaves the event loop. Tests replace it to observe the end.
void endProgram();
void setEndProgramHandler(std::function<void()> handler);

} // namespace platform
