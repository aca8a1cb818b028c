#include "platform/report/output/collecting_sink.h"

#include "platform/report/preview_file.h"

#include <QSaveFile>

namespace zv::report
{

bool CollectingSink::finish(ImageStore& images)
{
    if (!write(pages_, images, file_))
        return false;
    files_ << file_;
    return true;
}

bool CollectingSink::writeBytes(const QByteArray& bytes)
{
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error_ = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                     .arg(file_, out.errorString());
        return false;
    }
    return true;
}

bool PreviewSink::write(const std::vector<Page>& pages, ImageStore& images, const QString& file)
{
    return writePreviewFile(file, pages, images, &error_);
}

} // namespace zv::report
