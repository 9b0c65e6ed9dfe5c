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
};

} // namespace

void announceNewDraw(const QString &paperKey) { emit DrawAnnouncer::instance().newDraw(paperKey); }

void unloadOnNewDraw(platform::Form *window, const QString &paperKey)
{
    // The connection ends with the window.
    QObject::connect(&DrawAnnouncer::instance(), &DrawAnnouncer::newDraw, window,
                     [window, paperKey](const QString &key) {
                         if (key == paperKey)
                             platform::FormRegistry::unloadForm(window);
                     });
}

} // namespace exams

#include "paper_satellites.moc"
