#pragma once
// The view of an embedded document: a question text, an explanation or reading
// material, written as Qt rich text (HTML) in content/ with formulas as SVG pictures
// beside it (<img src="q01_f1.svg">, resolved next to the document).

#include <QImage>
#include <QStringList>
#include <QTextBrowser>

namespace platform {

// A picture of the program's content (a source such as ":/content/…/f1.svg"), read and
// decoded once for the life of the program and shared by every document and label that
// shows it; null when it cannot be read.
QImage contentPicture(const QString &source);
// Starts decoding that picture on the thread pool, so that contentPicture() finds it
// ready (the application waits for the pool before it ends).
void prepareContentPicture(const QString &source);
// Starts decoding every picture (SVG) of a content folder so, for documents and labels
// that will show them.
void prepareContentPictures(const QString &folder);

class DocumentView : public QTextBrowser {
    Q_OBJECT
public:
    explicit DocumentView(QWidget *parent = nullptr);
    // Shows the document at a resource path such as ":/content/exams/chapter2/form20/q01.html".
    // False when it does not exist.
    bool setDocumentPath(const QString &path);
    // Takes the path of a document that is shown later (a template filled by the view):
    // its pictures are resolved next to it. Nothing is loaded or laid out.
    void setDocumentBase(const QString &path);
    QString documentPath() const { return path_; }
    // Lets what lies under the view show through it: the document's text and pictures
    // stand on the window's own background (no style sheet is needed, which would make
    // every view polish itself through one when it is made).
    void setSeeThrough();

    // Starts decoding the pictures of the document at `path` on other threads, so that
    // the views that show it later find them ready (a window with many documents calls
    // it for all of them before it lays the first one out).
    static void prepareImages(const QString &path);

    // The sources of the pictures the document shows (its <img src>), in order.
    QStringList imageSources() const;
    // The picture a source stands for, as the view draws it; null when it cannot be loaded.
    QImage loadImage(const QString &source);

protected:
    // Pictures (the typeset formulas) are read and rendered once for the life of the
    // program and shared by every document that shows them.
    QVariant loadResource(int type, const QUrl &name) override;
    // A document already laid out at the view's width (a window measures its documents
    // before it shows them) is not laid out again when the view first takes its size:
    // each layout shapes every line anew.
    void resizeEvent(QResizeEvent *event) override;

private:
    QString path_;
};

} // namespace platform
