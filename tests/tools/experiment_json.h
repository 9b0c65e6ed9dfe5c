#pragma once
// A generated experiment page as one JSON object: its experiment, the run's seed (as
// text), its number in the run, and per task the data the student reads and the keys
// the page scores against, by the page's label names. Experiments 7 and 8 generate
// nothing, so their pages carry no tasks.

#include <QJsonObject>

namespace paperdump {

// Whether experiment n has pages to print (1 to 8).
bool hasExperiment(int experiment);
// Draws the next page of the experiment from the one random generator.
QJsonObject experimentJson(int experiment, int number, quint64 seed);

} // namespace paperdump
