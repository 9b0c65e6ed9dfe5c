#include "exams/chapter2/chapter2_paper.h"

namespace exams {

QString chapter2AreaName(int area)
{
    static const char *const names[] = {"矩阵的基本运算", "矩阵的行列式", "逆矩阵", "线性变换",
                                        "矩阵方程",       "分块矩阵",     "应用"};
    if (area < 1 || area > kChapter2AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

} // namespace exams
