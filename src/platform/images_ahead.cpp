/*
 * Hands image work to Qt's global thread pool and keeps one shared future for each key until
 * take() collects it.
 */
#include "platform/images_ahead.h"

#include <QThreadPool>

#include <memory>

namespace platform {

std::shared_future<QImage> ImagesAhead::start(const QString &key, std::function<QImage()> make)
{
    // The job may run after start() has returned, so it shares ownership of the promise it
    // fulfils.
    auto made = std::make_shared<std::promise<QImage>>();
    const std::shared_future<QImage> image = made->get_future().share();
    pending_.insert(key, image);
    QThreadPool::globalInstance()->start([made, make = std::move(make)] { made->set_value(make()); });
    return image;
}

QImage ImagesAhead::take(const QString &key, const std::function<QImage()> &makeNow)
{
    const auto started = pending_.constFind(key);
    if (started == pending_.constEnd())
        return makeNow();
    const QImage image = started.value().get();
    pending_.erase(started);
    return image;
}

} // namespace platform
