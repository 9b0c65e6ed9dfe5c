/*
 * Turns a drawn chapter-3 question into a flat table of named texts that fills its worked answer.
 * Each workedFields overload copies the question's texts and keys; whole matrices go through
 * addCells, one entry per cell, and the true/false kinds turn their key into a sentence through
 * verdict. Apart from two binomials, values are taken as the question holds them, so the working
 * agrees with the key that is scored.
 */
#include "exams/kinds/chapter3/working.h"

namespace exams::kinds {

namespace {

// Both bounds of the array are inclusive: LabT2802 runs from 0 to 17 and gives the names
// LabT2802(0) to LabT2802(17). Changing an array's bounds therefore changes the field names a
// document can ask for.
template <class Array> void addCells(QHash<QString, QString> &f, const QString &name, const Array &a)
{
    for (int i = Array::lower; i <= Array::upper; ++i)
        f.insert(QStringLiteral("%1(%2)").arg(name).arg(i), a(i));
}

// The short pair of wordings serves the minor-rank and nonzero-solution questions; the other
// true/false kinds use the default pair.
QString verdict(bool right, bool shortForm = false)
{
    if (shortForm)
        return right ? QStringLiteral("正确。") : QStringLiteral("不正确。");
    return right ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
}

} // namespace

QString elementaryStepText(const kinds::ElementaryMatrixQuestion &q)
{
    // Multiplying by P on the right (AP = B) acts on columns, on the left (PA = B) on rows, so the
    // first letter of the relation settles the word.
    const QString w = q.LabT2812.startsWith(QLatin1Char('A')) ? QStringLiteral("列") : QStringLiteral("行");
    const QString kind = q.LabT8Jd(9);
    if (kind == QLatin1String("1"))
        return QStringLiteral("第1%1与第2%1交换而得到").arg(w);
    if (kind == QLatin1String("2"))
        return QStringLiteral("第1%1与第3%1交换而得到").arg(w);
    // Both wordings describe the same P, the identity with -1 in row 1, column 3. On the left it
    // subtracts row 3 from row 1; on the right it subtracts column 1 from column 3, so source and
    // target swap along with the word.
    if (kind == QLatin1String("3"))
        return w == QLatin1String("行") ? QStringLiteral("第3行的－1倍加到第1行上去而得到")
                                        : QStringLiteral("第1列的－1倍加到第3列上去而得到");
    return QString();
}

QHash<QString, QString> workedFields(const kinds::ElementaryOperationsQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("phrase"), p.LabT3102);
    f.insert(QStringLiteral("verdict"), verdict(p.LabT1Jd == QLatin1String("1")));
    return f;
}

QHash<QString, QString> workedFields(const kinds::ReducibleFormQuestion &p)
{
    QHash<QString, QString> f;
    const bool right = p.LabT2Jd(3).toInt() == 1;
    f.insert(QStringLiteral("statement"),
             p.LabT3202 + QStringLiteral("可经过") + p.LabT3204 + QStringLiteral("化为") + p.LabT3206);
    f.insert(QStringLiteral("verdict"), verdict(right));
    QString reason;
    // The order of the tests matters. One fixed reason serves a false statement, because it takes
    // an arbitrary matrix, row operations and the standard form together to make one. An
    // invertible subject is tested before the operations, since its reason covers both kinds. The
    // single arg call fills both %1 marks with the same formula.
    if (!right)
        reason =
            QStringLiteral("只用初等行变换不能把任意矩阵都化为标准形矩阵。例如第一行为 0、1，第二行为 0、0 的二阶矩阵，"
                           "它已是行最简形矩阵；初等行变换保持它的第一列全为零，所以化不成左上角为 1 的标准形，"
                           "必须再用初等列变换交换两列。");
    else if (p.LabT2Jd(0) == QLatin1String("2"))
        // E is the document's typeset formula of the identity matrix.
        reason = QStringLiteral("满秩（可逆）方阵只用初等行变换就可化为单位矩阵 %1，而 %1 同时是它的行阶梯形、"
                                "行最简形和标准形矩阵；初等变换包括初等行变换，所以用初等变换当然也能做到。")
                     .arg(QStringLiteral("<img src=\"q02_f1.svg\" style=\"vertical-align: middle\">"));
    else if (p.LabT2Jd(1) == QLatin1String("1"))
        reason = QStringLiteral("对任意矩阵，只用初等行变换就可化为行阶梯形矩阵，再化为行最简形矩阵。");
    else
        reason = QStringLiteral(
            "初等变换包括初等行变换和初等列变换：只用其中的行变换就可把任意矩阵化为行阶梯形和行最简形矩阵，"
            "再用列变换可化为标准形矩阵。");
    f.insert(QStringLiteral("reason"), reason);
    return f;
}

QHash<QString, QString> workedFields(const kinds::ElementaryProductQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("subject"), p.LabT3302);
    f.insert(QStringLiteral("verdict"), verdict(p.LabT3Jd == QLatin1String("1")));
    return f;
}

QHash<QString, QString> workedFields(const kinds::MinorRankQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("size"), p.LabT3402);
    f.insert(QStringLiteral("rank"), p.LabT3405);
    f.insert(QStringLiteral("order"), p.LabT3407);
    f.insert(QStringLiteral("verdict"), verdict(p.LabT4Jd == QLatin1String("1"), true));
    return f;
}

QHash<QString, QString> workedFields(const kinds::NonzeroSolutionQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("size"), p.LabT3502);
    f.insert(QStringLiteral("relation"), QStringLiteral("R(A)") + p.LabT3505);
    f.insert(QStringLiteral("verdict"), verdict(p.LabT5Jd == QLatin1String("1"), true));
    return f;
}

QHash<QString, QString> workedFields(const kinds::EquivalentRankQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("rank"), p.LabT6Jd(0).trimmed());
    return f;
}

QHash<QString, QString> workedFields(const kinds::SolvabilityConditionQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("system"), p.LabT3703);
    // value(0) yields an empty text for an empty list; it is the same form that rightAnswer puts
    // in the box.
    f.insert(QStringLiteral("answer"), p.acceptedForms.value(0));
    f.insert(QStringLiteral("forms"), p.acceptedForms.join(QStringLiteral("，")));
    return f;
}

QHash<QString, QString> workedFields(const kinds::ElementaryMatrixQuestion &p)
{
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("LabT2802"), p.LabT2802);
    addCells(f, QStringLiteral("LabT8Jd"), p.LabT8Jd);
    f.insert(QStringLiteral("relation"), p.LabT2812);
    f.insert(QStringLiteral("step"), elementaryStepText(p));
    return f;
}

QHash<QString, QString> workedFields(const kinds::RankBoundQuestion &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("rankA"), p.LabT3902);
    f.insert(QStringLiteral("rankB"), p.LabT3904);
    f.insert(QStringLiteral("relation"), rankBoundText(p.LabT3906));
    f.insert(QStringLiteral("bound"), p.LabT9Jd(0));
    return f;
}

QHash<QString, QString> workedFields(const kinds::MinorCountQuestion &p)
{
    QHash<QString, QString> f;
    // For "3*4" this gives m = 3 and n = 4; a missing part would read as an empty text and count
    // as 0.
    const QStringList size = p.LabT31002.split(QLatin1Char('*'));
    f.insert(QStringLiteral("size"), p.LabT31002);
    f.insert(QStringLiteral("m"), size.value(0));
    f.insert(QStringLiteral("n"), size.value(1));
    f.insert(QStringLiteral("k"), p.LabT31004);
    // A minor of order k picks k of the m rows and k of the n columns, so the count is the product
    // of these two: 3*4 with k = 2 gives 3 and 6, hence 18. The product itself comes from the key
    // and is not multiplied here.
    f.insert(QStringLiteral("cm"), QString::number(kinds::binomial(size.value(0).toInt(), p.LabT31004.toInt())));
    f.insert(QStringLiteral("cn"), QString::number(kinds::binomial(size.value(1).toInt(), p.LabT31004.toInt())));
    f.insert(QStringLiteral("count"), p.LabT10Jd(0));
    return f;
}

QHash<QString, QString> workedFields(const kinds::ReducedFormQuestion &p)
{
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("LabT21102"), p.LabT21102);
    addCells(f, QStringLiteral("LabT11Jd"), p.LabT11Jd);
    return f;
}

QHash<QString, QString> workedFields(const kinds::EchelonRankQuestion &p)
{
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("LabT21202"), p.LabT21202);
    addCells(f, QStringLiteral("LabTJd"), p.LabTJd);
    f.insert(QStringLiteral("rank"), p.LabTJd(20).trimmed());
    return f;
}

QHash<QString, QString> workedFields(const kinds::RowInverseQuestion &p)
{
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("LabT21205"), p.LabT21205);
    addCells(f, QStringLiteral("before"), p.inverseBefore);
    addCells(f, QStringLiteral("after"), p.inverseAfter);
    addCells(f, QStringLiteral("LabT13Jd"), p.LabT13Jd);
    return f;
}

QHash<QString, QString> workedFields(const kinds::RowMatrixEquationQuestion &p)
{
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("LabT1401"), p.LabT1401);
    addCells(f, QStringLiteral("before"), p.equationBefore);
    addCells(f, QStringLiteral("after"), p.equationAfter);
    addCells(f, QStringLiteral("LabT14Jd"), p.LabT14Jd);
    return f;
}

QHash<QString, QString> workedFields(const kinds::GeneralSolutionQuestion &p)
{
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("LabT21501"), p.LabT21501);
    addCells(f, QStringLiteral("reduced"), p.systemReduced);
    addCells(f, QStringLiteral("LabT15Jd"), p.LabT15Jd);
    // The unknowns stand for themselves, so a document can fetch x, y, z and w by name like the
    // drawn values.
    for (const char *unknown : {"x", "y", "z", "w"})
        f.insert(QString::fromLatin1(unknown), QString::fromLatin1(unknown));
    return f;
}

} // namespace exams::kinds
