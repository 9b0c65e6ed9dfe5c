#pragma once
// The score report and the final-grade windows that the administrator home opens.
// They stand here under their own names until they are built, so that every
// launcher already opens its window.

#include "shell/placeholder.h"

namespace reports {

// The score report of one student or of one class.
KESTRUM_PLACEHOLDER(FrmScoreList, QStringLiteral("学生成绩报表"))

// The weight dialogs of the four final-grade schemes.
KESTRUM_PLACEHOLDER(FrmZPCJ, QStringLiteral("有卷面无实验"))
KESTRUM_PLACEHOLDER(FrmPSCJ, QStringLiteral("无卷面无实验"))
KESTRUM_PLACEHOLDER(FrmPSCJ1, QStringLiteral("无卷面有实验"))
KESTRUM_PLACEHOLDER(FrmZPCJ1, QStringLiteral("有卷面有实验"))

// The result windows of the four schemes.
KESTRUM_PLACEHOLDER(frmZongPingChengJi, QStringLiteral("总评成绩（有卷面无实验）"))
KESTRUM_PLACEHOLDER(FrmPingShiChengJi, QStringLiteral("总评成绩（无卷面无实验）"))
KESTRUM_PLACEHOLDER(FrmPingShiChengJi1, QStringLiteral("总评成绩（无卷面有实验）"))
KESTRUM_PLACEHOLDER(frmZongPingChengJi1, QStringLiteral("总评成绩（有卷面有实验）"))

} // namespace reports
