#pragma once
// Images made on the thread pool ahead of their use, by key (the application waits for
// the pool before it ends). Whoever needs one takes it, waiting for it if it is still
// being made, or makes it at once when none was started. Used by the main thread only.

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <future>

namespace platform {

class ImagesAhead {
public:
    bool contains(const QString &key) const { return pending_.contains(key); }
    // Starts making the image of `key` on the thread pool.
    std::shared_future<QImage> start(const QString &key, std::function<QImage()> make);
    // The image started under `key` (no longer kept here), or what `makeNow` makes.
    QImage take(const QString &key, const std::function<QImage()> &makeNow);

private:
    QHash<QString, std::shared_future<QImage>> pending_;
};

} // namespace platform
