/*
 * Carries paper events to dependent windows through one shared signal object, so the sender needs
 * no list of receivers. Registering connects a window to one or both signals; an announcement
 * reaches every connected window, and each compares the key with its own before unloading.
 */
#include "exams/paper_satellites.h"

#include "platform/form.h"

#include <QObject>

namespace exams {

namespace {

class DrawAnnouncer : public QObject {
    Q_OBJECT
public:
    static DrawAnnouncer &instance()
    {
        static DrawAnnouncer announcer;
        return announcer;
    }

signals:
    void newDraw(const QString &paperKey);
    void answeringEnded(const QString &paperKey);
};

// The window unloads itself when the announcer's signal names its paper. The connection
// ends with the window.
template <class Signal> void unloadOn(Signal signal, platform::Form *window, const QString &paperKey)
{
    // The lambda holds a plain pointer to the window. Passing the window as context makes Qt drop
    // the connection when it is destroyed, so the pointer is not used afterwards.
    QObject::connect(&DrawAnnouncer::instance(), signal, window, [window, paperKey](const QString &key) {
        if (key == paperKey)
            platform::FormRegistry::unloadForm(window);
    });
}

} // namespace

void announceNewDraw(const QString &paperKey) { emit DrawAnnouncer::instance().newDraw(paperKey); }

void announceAnsweringEnded(const QString &paperKey) { emit DrawAnnouncer::instance().answeringEnded(paperKey); }

void unloadOnNewDraw(platform::Form *window, const QString &paperKey)
{
    unloadOn(&DrawAnnouncer::newDraw, window, paperKey);
}

void unloadWhenAnsweringEnds(platform::Form *window, const QString &paperKey)
{
    unloadOn(&DrawAnnouncer::newDraw, window, paperKey);
    unloadOn(&DrawAnnouncer::answeringEnded, window, paperKey);
}

} // namespace exams

#include "paper_satellites.moc"
