#pragma once
// A drawn paper as one JSON object: its chapter, the run's seed (as text, since it
// may exceed what JSON numbers hold exactly), its number in the run, and per
// question its visible data and its keys. Field names are the paper's label names;
// arrays keep their own index order; the fields are those the question kinds
// declare. Later chapters add their own writers here (a line each).

#include <QJsonObject>

namespace exams {
struct Chapter1Paper;
struct Chapter2Paper;
struct Chapter3Paper;
struct Chapter4Paper;
struct Chapter5Paper;
struct ComprehensivePaper;
} // namespace exams

namespace paperdump {

QJsonObject chapter1Json(const exams::Chapter1Paper &paper, int number, quint64 seed);
QJsonObject chapter2Json(const exams::Chapter2Paper &paper, int number, quint64 seed);
QJsonObject chapter3Json(const exams::Chapter3Paper &paper, int number, quint64 seed);
QJsonObject chapter4Json(const exams::Chapter4Paper &paper, int number, quint64 seed);
QJsonObject chapter5Json(const exams::Chapter5Paper &paper, int number, quint64 seed);
// A comprehensive paper: its slots (the template each drew), the question number and
// area of every template, the area maxima, and per built template its data and keys
// by the paper's label names (LabzhTk, LabzhTkJd), drawn or not.
QJsonObject comprehensiveJson(const exams::ComprehensivePaper &paper, int number, quint64 seed);

} // namespace paperdump
