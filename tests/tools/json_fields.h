#pragma once
// The fields of a paper's questions as JSON, read from what the question kinds
// declare (exams/kinds/declarations.h): per question its data and its keys by label
// name, a label array as a JSON array in its own index order.

#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <map>

namespace paperdump {

// Collects the fields of one question.
class JsonFields {
public:
    template <class T> void data(const char *name, const T &value) { data_.insert(QLatin1String(name), json(value)); }
    template <class T> void key(const char *name, const T &value) { keys_.insert(QLatin1String(name), json(value)); }

    QJsonObject question(int number) const { return QJsonObject{{"number", number}, {"data", data_}, {"keys", keys_}}; }

private:
    static QJsonValue json(const QString &text) { return text; }
    static QJsonValue json(int value) { return value; }
    static QJsonValue json(long long value) { return static_cast<qint64>(value); }
    static QJsonValue json(const QStringList &texts) { return QJsonArray::fromStringList(texts); }
    template <class T, int Lo, int Hi> static QJsonValue json(const platform::FixedArray<T, Lo, Hi> &values)
    {
        QJsonArray out;
        for (int i = Lo; i <= Hi; ++i)
            out.append(values(i));
        return out;
    }
    template <class T, std::size_t N> static QJsonValue json(const std::array<T, N> &values)
    {
        QJsonArray out;
        for (const T &value : values)
            out.append(json(value));
        return out;
    }
    // A block of a 2-D array as an array of rows.
    template <class T, int Cols> static QJsonValue json(const exams::kinds::MatrixBlock<T, Cols> &block)
    {
        QJsonArray out;
        for (int i = block.firstRow; i <= block.lastRow; ++i) {
            QJsonArray row;
            for (int j = block.firstCol; j <= block.lastCol; ++j)
                row.append(json(block.rows[i][j]));
            out.append(row);
        }
        return out;
    }
    QJsonObject data_;
    QJsonObject keys_;
};

// Every question 1..count of the paper, each with the fields of its parts (a
// question without parts, such as chapter 2's question 16, has none).
template <class Paper, class ForEachPart> QJsonArray questions(const Paper &paper, int count, ForEachPart forEachPart)
{
    std::map<int, JsonFields> fields;
    for (int q = 1; q <= count; ++q)
        fields[q];
    forEachPart(paper, [&](int question, const auto &kind) { kind.fields(fields[question]); });
    QJsonArray out;
    for (const auto &[number, question] : fields)
        out.append(question.question(number));
    return out;
}

} // namespace paperdump
