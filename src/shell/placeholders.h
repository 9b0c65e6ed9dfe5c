#pragma once
// The windows that the test and experiment menus open and that are not built yet.
// Each carries its real name and caption, so every menu button works; a window that
// gets built moves out of this list into its own files.

#include "shell/placeholder.h"

namespace exams {

KESTRUM_PLACEHOLDER(Form0, QStringLiteral("线性代数第一章测试题"))
KESTRUM_PLACEHOLDER(Form30, QStringLiteral("线性代数第三章测试题"))
KESTRUM_PLACEHOLDER(Form40, QStringLiteral("线性代数第四章测试题"))
KESTRUM_PLACEHOLDER(Form50, QStringLiteral("线性代数第五章测试题"))
KESTRUM_PLACEHOLDER(Frmzonghe, QStringLiteral("线性代数综合测试题"))

} // namespace exams

namespace experiments {

KESTRUM_PLACEHOLDER(Frmmj, QStringLiteral("平面图形面积的研究"))
KESTRUM_PLACEHOLDER(Frmxier, QStringLiteral("希尔密码"))
KESTRUM_PLACEHOLDER(Frmfangchengzu, QStringLiteral("线性方程组的应用"))
KESTRUM_PLACEHOLDER(Frmbianhuan, QStringLiteral("平面图形变换"))
KESTRUM_PLACEHOLDER(Frmmaerkefu, QStringLiteral("马尔可夫链"))
KESTRUM_PLACEHOLDER(Frmtezhenzhi, QStringLiteral("离散动力系统"))
KESTRUM_PLACEHOLDER(Frmshiyan77, QStringLiteral("矩阵在计算机图形学中的应用"))
KESTRUM_PLACEHOLDER(frmqxxz, QStringLiteral("二次曲线几何性质的研究"))
KESTRUM_PLACEHOLDER(Frmtj, QStringLiteral("空间立体体积的研究"))
KESTRUM_PLACEHOLDER(timu10, QStringLiteral("实验十 三维图形变换"))

} // namespace experiments
