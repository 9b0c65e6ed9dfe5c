#pragma once
// Experiment 10's six missions: their random data, their keys and their checkers, over
// the texts the page shows and the student types. Qt Core only. Every generator draws
// from the one random source that the page seeds once per "生成实验".

#include "experiments/experiment_model.h"

#include <QString>

#include <array>
#include <optional>

namespace experiments::space {

using Matrix9 = std::array<double, 9>; // row by row
using Texts9 = std::array<QString, 9>;

// A random integer from a to b: one draw.
int randomInteger(const RandomSource &rnd, int a, int b);
// A random sign, 1 or −1.
int porm(const RandomSource &rnd);
// The elementary matrices of mission 6.
Matrix9 shensuo(const RandomSource &rnd); // a scaling diag(1..3, 1..3, 2..4)
Matrix9 duichen(const RandomSource &rnd); // a reflection, never the identity
Matrix9 jianqie(const RandomSource &rnd); // a shear of one row
// One of the three kinds (0 reflection, 1 scaling, 2 shear); no reflection once one was
// drawn in this generation.
Matrix9 matrix(const RandomSource &rnd, bool &reflectionUsed, int &kind);
Matrix9 product(const Matrix9 &a, const Matrix9 &b);

struct Mission1 {
    std::array<int, 3> diagonal{}; // D = diag(a, b, c)
    int edge = 0;                  // L
    Texts9 dataTexts() const;      // Label2
};
struct Mission2 {
    int plane = 1;             // 1 "XOY", 2 "XOZ", 3 "YOZ"
    QString planeText() const; // Label4
};
struct Mission3 {
    Matrix9 data{};           // the shear D
    Texts9 dataTexts() const; // Label5
};
struct Mission4 {
    int colour = 1;             // 1 "红", 2 "蓝", 3 "绿"
    int sign = 1;               // the draw of the axis
    QString colourText() const; // Label6
    QString axisText() const;   // Label7
};
struct Mission5 {
    int image = 1;             // 1 "原点", 2 "直线", 3 "平面"
    int coef1 = 1, coef2 = 1;  // k1, k2
    int dependentRow = 1;      // p, 1 to 3
    Matrix9 data{};            // the singular matrix, rank 2
    QString imageText() const; // Label8
    Texts9 dataTexts() const;  // Label9
};
struct Mission6 {
    int count = 2; // the factors drawn, 2 or 3
    Matrix9 factor1{}, factor2{}, factor3{};
    Matrix9 product{};           // A
    Texts9 productTexts() const; // Label10
};

struct Missions {
    Mission1 m1;
    Mission2 m2;
    Mission3 m3;
    Mission4 m4;
    Mission5 m5;
    Mission6 m6;
};

Mission1 mission1_g(const RandomSource &rnd);
Mission2 mission2_g(const RandomSource &rnd);
Mission3 mission3_g(const RandomSource &rnd);
Mission4 mission4_g(const RandomSource &rnd);
Mission5 mission5_g(const RandomSource &rnd);
Mission6 mission6_g(const RandomSource &rnd);
// All six in order from one source.
Missions generateMissions(const RandomSource &rnd);

// The keys as the page prints them in the answers.
Matrix9 mission1Key(const Mission1 &m);
Matrix9 mission2Key(const Mission2 &m);
Matrix9 mission3Key(const Mission3 &m);
// The quarter turn about the coordinate axis perpendicular to both the face's outward
// normal and the shown axis that carries the normal onto the axis's positive direction.
Matrix9 mission4Key(const Mission4 &m);
QString mission5RankKey(const Mission5 &m);
// The normal of the image plane: 1 at p, −k1 and −k2 at the free rows.
std::array<double, 3> mission5PlaneNormal(const Mission5 &m);

// The checkers, over the typed texts.
bool mission1_s(const Mission1 &m, const Texts9 &typed);
bool mission2_s(const Mission2 &m, const Texts9 &typed);
bool mission3_s(const Mission3 &m, const Texts9 &typed);
bool mission4_s(const Mission4 &m, const Texts9 &typed);
bool mission5RankRight(const Mission5 &m, const QString &typed);
bool mission5PlaneRight(const Mission5 &m, const QString &x, const QString &y, const QString &z);
// The factor count as its box shows it: 2, 3 or 4 when the text without the blanks
// around it is exactly that digit ("03", "3.0" and "1" are no count).
std::optional<int> mission6Count(const QString &count);
// The count and the four factor grids A1 to A4; right when A = Ak⋯A2A1.
bool mission6_s(const Mission6 &m, const QString &count, const std::array<Texts9, 4> &factors);
// How many factor grids a count enables (1 to 4), or nothing for any other reading.
std::optional<int> factorGridsEnabled(const QString &count);

// A mission-1 box: a fraction "n/d" or a number; nothing for a zero denominator.
std::optional<double> fractionValue(const QString &text);

struct MissionResults {
    bool m1 = false, m2 = false, m3 = false, m4 = false, m5Rank = false, m5Plane = false, m6 = false;
    int total() const
    {
        return 15 * (int(m1) + int(m2) + int(m3) + int(m4)) + 10 * (int(m5Rank) + int(m5Plane)) + 20 * int(m6);
    }
};

} // namespace experiments::space
