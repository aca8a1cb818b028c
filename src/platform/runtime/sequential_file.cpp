#include "platform/runtime/sequential_file.h"

#include "platform/runtime/runtime_error.h"

#include <QMetaType>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zv::runtime
{
namespace
{

constexpr QChar quote = QLatin1Char('"');
constexpr QChar comma = QLatin1Char(',');
constexpr QChar cr = QLatin1Char('\r');
constexpr QChar lf = QLatin1Char('\n');

QString formatItem(const QVariant& item)
{
    if (!item.isValid()) {
        return {};
    }
    switch (item.metaType().id()) {
    case QMetaType::Bool:
        return item.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case QMetaType::QString: {
        QString text = item.toString();
        text.replace(quote, QStringLiteral("\"\""));
        return quote + text + quote;
    }
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(item.toLongLong());
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(item.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return QString::number(item.toDouble(), 'g', 15);
    default:
        throw std::invalid_argument(std::string("sequential file item of unsupported type ") +
                                    item.metaType().name());
    }
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c)
{
    return c == cr || c == lf;
}

} // namespace

SequentialFileWriter::SequentialFileWriter(QString path, TextEncoding encoding)
    : path_(std::move(path)), encoding_(encoding)
{
}

QString SequentialFileWriter::formatStatement(const QVariantList& items)
{
    QStringList texts;
    texts.reserve(items.size());
    for (const QVariant& item : items) {
        texts << formatItem(item);
    }
    return texts.join(comma);
}

void SequentialFileWriter::write(const QVariantList& items)
{
    content_ += formatStatement(items) + QLatin1String("\r\n");
}

void SequentialFileWriter::commit()
{
    writeTextFile(path_, content_, encoding_);
}

std::optional<SequentialFileReader> SequentialFileReader::open(const QString& path)
{
    auto text = readTextFile(path);
    if (!text) {
        return std::nullopt;
    }
    return SequentialFileReader(std::move(*text));
}

SequentialFileReader::SequentialFileReader(QString content) : content_(std::move(content)) {}

bool SequentialFileReader::atEnd() const
{
    return position_ >= content_.size();
}

void SequentialFileReader::skipBlanks()
{
    while (!atEnd() && isBlank(content_.at(position_))) {
        ++position_;
    }
}

SequentialFileReader::Item SequentialFileReader::readItem()
{
    if (atEnd()) {
        throw RuntimeError::standard(runtime_err::InputPastEndOfFile);
    }
    Item item;
    skipBlanks();
    if (!atEnd() && content_.at(position_) == quote) {
        item.quoted = true;
        ++position_;
        while (!atEnd()) {
            const QChar c = content_.at(position_++);
            if (c != quote) {
                item.text += c;
            } else if (!atEnd() && content_.at(position_) == quote) {
                item.text += quote; // a doubled quote stands for one quote
                ++position_;
            } else {
                break;
            }
        }
        // Whatever stands between the closing quote and the next comma or line end is dropped.
        while (!atEnd() && content_.at(position_) != comma && !isLineEnd(content_.at(position_))) {
            ++position_;
        }
    } else {
        const qsizetype start = position_;
        while (!atEnd() && content_.at(position_) != comma && !isLineEnd(content_.at(position_))) {
            ++position_;
        }
        item.text = content_.mid(start, position_ - start).trimmed();
    }
    if (atEnd()) {
        item.endsLine = true;
    } else if (content_.at(position_) == comma) {
        ++position_;
    } else {
        item.endsLine = true;
        if (content_.at(position_++) == cr && !atEnd() && content_.at(position_) == lf) {
            ++position_;
        }
    }
    return item;
}

QString SequentialFileReader::readText()
{
    return readItem().text;
}

double SequentialFileReader::readDouble()
{
    const Item item = readItem();
    const QString text = item.text.trimmed();
    if (text.isEmpty()) {
        return 0;
    }
    if (!item.quoted && text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) {
        return -1;
    }
    if (!item.quoted && text.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) {
        return 0;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        throw RuntimeError::standard(runtime_err::TypeMismatch);
    }
    return value;
}

int SequentialFileReader::readInt()
{
    const double value = std::nearbyint(readDouble()); // halves to the even number, as the runtime rounds
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw RuntimeError::standard(runtime_err::Overflow);
    }
    return static_cast<int>(value);
}

bool SequentialFileReader::readBool()
{
    const qsizetype start = position_;
    const Item item = readItem();
    const QString text = item.text.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    position_ = start;
    return readDouble() != 0;
}

QStringList SequentialFileReader::readLine()
{
    QStringList items;
    Item item;
    do {
        item = readItem();
        items << item.text;
        if (!item.endsLine && atEnd()) {
            items << QString(); // a comma at the very end leaves one empty item
            break;
        }
    } while (!item.endsLine);
    return items;
}

} // namespace zv::runtime
