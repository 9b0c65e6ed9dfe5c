/*
 * Builds the JSON of one experiment page, with every task split into the data the page shows and
 * the keys that answer it. A builder draws its tasks through the experiment's model, reads or
 * derives the keys from the same draw and wraps both with task(). The draws share one random
 * stream, so their order decides which numbers a seed produces. experimentJson() picks the builder
 * and records the seed without applying it, which leaves seeding to the caller before the call.
 */
#include "experiment_json.h"

#include "experiments/dynamical_systems/dynamics_model.h"
#include "experiments/hill_cipher/hill_cipher_model.h"
#include "experiments/linear_systems/experiment3_model.h"
#include "experiments/markov_chains/markov_model.h"
#include "experiments/numbers_model.h"
#include "experiments/plane_areas/experiment1_model.h"
#include "experiments/solid_volumes/volumes_model.h"
#include "experiments/space_transformations/missions_model.h"
#include "experiments/transformations/experiment4_model.h"
#include "platform/random.h"

#include <QJsonArray>

namespace paperdump {

namespace {

using namespace experiments;

// The source handed to the models that take one; each call of it advances the platform::Rnd()
// stream. It is static, so the reference stays valid after the builder returns.
const RandomSource &rnd()
{
    static const RandomSource source = [] { return platform::Rnd(); };
    return source;
}

// Fifteen significant digits are what a double carries reliably. The last bits of a computed key
// drop out: 0.1 + 0.2 is 0.3 at this precision.
QString text(double value) { return significantText(value, 15); }

QJsonArray texts(const QStringList &list) { return QJsonArray::fromStringList(list); }

// Unlike text(), this keeps the values as JSON numbers.
template <class T, std::size_t N> QJsonArray numbers(const std::array<T, N> &values)
{
    QJsonArray out;
    for (const T &v : values)
        out.append(v);
    return out;
}

QJsonArray point(const QPointF &p) { return QJsonArray{text(p.x()), text(p.y())}; }

// Smaller bounds take the upper left block, which is how the 2 × 2 matrices kept in a Matrix3 are
// written.
QJsonArray matrixRows(const Matrix3 &m, int rows = 3, int cols = 3)
{
    QJsonArray out;
    for (int i = 0; i < rows; ++i) {
        QJsonArray row;
        for (int j = 0; j < cols; ++j)
            row.append(text(m[i][j]));
        out.append(row);
    }
    return out;
}

QJsonArray vector3(const Vector3 &v, int count = 3)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(text(v[i]));
    return out;
}

// Both objects are written even when empty, so a task without drawn data still has a "data" field.
QJsonObject task(int number, const QJsonObject &data, const QJsonObject &keys)
{
    return QJsonObject{{"number", number}, {"data", data}, {"keys", keys}};
}

// Experiment 1: the triangle and hexagon on the circle of radius 20, and the curve
// whose area the student approximates through n + 2 of its points (n = 1 to 8 typed).
QJsonArray planeAreas()
{
    // The draws run triangle, hexagon, curve kind. Swapping them would change the figures a seed
    // gives. The make functions fill in the vertices and label texts that are read from f below.
    Experiment1Figures f;
    makeTriangle(f, drawTriangleAngles(rnd()));
    makeHexagon(f, drawHexagonAngles(rnd()));
    const int kind = drawCurveKind(rnd());
    QJsonArray triangle, hexagon;
    for (const QPointF &p : f.TriangleVertices)
        triangle.append(point(p));
    for (const QPointF &p : f.HexagonVertices)
        hexagon.append(point(p));
    QJsonArray tasks;
    tasks.append(task(
        1,
        {{"triangleAngles", numbers(f.triangleAngles)}, {"TriangleVertices", triangle}, {"Label4_24", f.triangleList}},
        {{"LabT21", f.LabT21}}));
    tasks.append(task(2,
                      {{"hexagonAngles", numbers(f.hexagonAngles)},
                       {"HexagonVertices", hexagon},
                       {"Label4_28", f.hexagonFirst},
                       {"Label4_26", f.hexagonLast}},
                      {{"LabT22", f.LabT22}}));
    const CurveRow row = curveRow(kind);
    QJsonObject perCount;
    // The count is typed by the student and not drawn, so the table and key of each count are
    // listed under it. The result of pointTable() is dereferenced without a test, so the loop has
    // to stay within counts it accepts.
    for (int n = 1; n <= 8; ++n) {
        const auto table = pointTable(kind, QString::number(n));
        perCount.insert(QString::number(n), QJsonObject{{"Labxy", texts(table->cells)}, {"LabT3", table->LabT3}});
    }
    tasks.append(task(3, {{"CurveKind", kind}, {"a", text(row.a)}, {"b", text(row.b)}, {"Label10", row.interval}},
                      {{"byPointCount", perCount}}));
    return tasks;
}

QJsonArray keyRows(const hill::Key &k, int n)
{
    QJsonArray out;
    for (int i = 0; i < n; ++i) {
        QJsonArray row;
        for (int j = 0; j < n; ++j)
            row.append(k[i][j]);
        out.append(row);
    }
    return out;
}

// Experiment 2: the one-letter example and the four cipher tasks.
QJsonArray hillCipher()
{
    const hill::OneLetter example = hill::drawOneLetter(rnd());
    // Elements of a braced list are evaluated from left to right, so the draw order is fixed:
    // encrypt and decrypt with n = 2, then both with n = 3.
    const hill::Task tasks[4] = {hill::drawEncryptTask(rnd(), 2), hill::drawDecryptTask(rnd(), 2),
                                 hill::drawEncryptTask(rnd(), 3), hill::drawDecryptTask(rnd(), 3)};
    QJsonArray out;
    out.append(task(2, {{"Label4_77", QString(example.plain)}, {"Label4_80", QString(example.cipher)}},
                    {{"LabT2", example.key}}));
    const char *keyNames[4] = {"LabT3", "LabT4", "LabT5", "LabT6"};
    // Even t encrypts and odd t decrypts. For t = 1 that is task 4 with n = 2, its message under
    // "ciphertext" and its answer under "LabT4".
    for (int t = 0; t < 4; ++t) {
        const bool encrypt = t % 2 == 0;
        out.append(task(3 + t,
                        {{"n", tasks[t].n},
                         {"key", keyRows(tasks[t].key, tasks[t].n)},
                         {encrypt ? "plaintext" : "ciphertext", tasks[t].message}},
                        {{keyNames[t], tasks[t].answer}}));
    }
    return out;
}

// Experiment 3: the diet problem (fixed data) and the traffic network's flows.
QJsonArray linearSystems()
{
    const std::array<int, 9> flows = drawFlows(rnd());
    // networkMatrix() and flowsBalance() take the flows as texts, so the drawn integers are
    // converted first.
    std::array<QString, 9> shown;
    for (int i = 0; i < 9; ++i)
        shown[i] = QString::number(flows[i]);
    const NetworkMatrix m = networkMatrix(shown);
    const NetworkMatrix r = reduced(m);
    // The matrix is one flat array of 6 rows with 8 columns, stored row by row: row 2, column 7 is
    // element 8 * 2 + 7 = 23.
    auto rows = [](const NetworkMatrix &a) {
        QJsonArray out;
        for (int i = 0; i < 6; ++i) {
            QJsonArray row;
            for (int j = 0; j < 8; ++j)
                row.append(a[8 * i + j]);
            out.append(row);
        }
        return out;
    };
    QJsonArray basis;
    for (const auto &v : KeyBasis())
        basis.append(numbers(v));
    // The last column of the reduced matrix gives the first six unknowns, and the seventh is set
    // to 0. This is a solution as long as row i, where it is not zero, has its pivot in column i.
    QJsonArray particular;
    for (int i = 0; i < 6; ++i)
        particular.append(r[8 * i + 7]);
    particular.append(QStringLiteral("0"));
    QJsonArray out;
    // Nothing is drawn for this task, so its data is empty and its keys are constants. The first
    // 17 entries of PhraseList() belong to the reasons and the rest to the solution, so a change
    // to that list's order or length has to be matched here.
    out.append(task(1, {},
                    {{"exists1", "1"},
                     {"milk", "0.272"},
                     {"soy", "0.395"},
                     {"whey", "0.235"},
                     {"exists2", "0"},
                     {"reasonPhrases", texts(PhraseList().mid(0, 17))},
                     {"solutionPhrases", texts(PhraseList().mid(17))}}));
    out.append(task(2, {{"Text3", numbers(flows)}},
                    {{"balances", flowsBalance(shown)},
                     {"KeyMatrix", rows(m)},
                     {"reduced", rows(r)},
                     {"KeyBasis", basis},
                     {"particular", particular}}));
    return out;
}

// Experiment 4: the singular matrix of task 7 and the invertible one of task 8.
QJsonArray transformations()
{
    const SingularTask t7 = drawSingularTask(rnd());
    const std::array<int, 4> t8 = drawCompositeTask(rnd());
    QJsonArray out;
    // Both keys come from the drawn k: for k = 3 the slope is 6.
    out.append(
        task(7, {{"Label3", texts(QStringList(t7.labels.begin(), t7.labels.end()))}},
             {{"slope", text(2 * t7.k)}, {"line", QStringLiteral("y=") + text(2 * t7.k) + QStringLiteral("x")}}));
    // The four entries are read row by row, so 2, 1, 3, 4 give the determinant 2 * 4 - 1 * 3 = 5.
    out.append(task(8, {{"Label3", numbers(t8)}}, {{"determinant", t8[0] * t8[3] - t8[1] * t8[2]}}));
    return out;
}

// Experiment 5: seven tasks on stochastic matrices; the keys of tasks 3 to 7 are what
// the page's labels give.
QJsonArray markovChains()
{
    const MarkovTasks t = drawMarkovTasks();
    // Labels 0 to 56 are numbered through all seven tasks. The tasks own 0–8, 9–17, 18–26, 27–38,
    // 39–42, 43–45 and 46–56, and the mid() calls below cut the list at these bounds.
    QStringList labdata;
    for (int k = 0; k <= 56; ++k)
        labdata.append(t.Labdata(k));
    // Turns a percentage label into a fraction: 35 becomes 0.35.
    auto l = [&](int k) { return numberValue(t.Labdata(k)) / 100; };
    const long n = t.Label1_12.toLong(), k = t.Label1_19.toLong();
    const Matrix3 p3 = matrixPower(labelMatrix(t, 18), n);
    // These three labels are used as they stand, without the division by 100 in l().
    const Vector3 x0{numberValue(t.Labdata(36)), numberValue(t.Labdata(37)), numberValue(t.Labdata(38))};
    const Vector3 y4 = multiply(matrixPower(labelMatrix(t, 27), k), x0);
    Matrix3 m5{};
    // The labels fill the matrix by columns: 39 and 40 are the first, 41 and 42 the second. The
    // third row and column stay 0, so powers of the matrix stay within the 2 × 2 block.
    m5[0][0] = l(39), m5[1][0] = l(40), m5[0][1] = l(41), m5[1][1] = l(42);
    Matrix3 m6{};
    // The labels give the diagonal, and the other entries complete each column to 1: with label 43
    // at 90 the first column is 0.9 and 0.1.
    m6[0][0] = l(43), m6[1][1] = l(44), m6[1][0] = 1 - l(43), m6[0][1] = 1 - l(44);
    const Vector3 x6{1 - l(45), l(45), 0};
    Matrix3 m7{};
    // The first column has a label for each entry. The other two have two labels each, and their
    // third entry is what remains to 1.
    m7[0][0] = l(46), m7[1][0] = l(47), m7[2][0] = l(48);
    m7[0][1] = l(49), m7[1][1] = l(50), m7[2][1] = 1 - l(49) - l(50);
    m7[0][2] = l(51), m7[1][2] = l(52), m7[2][2] = 1 - l(51) - l(52);
    QJsonArray out;
    out.append(task(1, {{"Labdata", texts(labdata.mid(0, 9))}}, {{"LabJD_0", t.LabJD(0)}}));
    out.append(task(2, {{"Labdata", texts(labdata.mid(9, 9))}}, {{"LabJD_1", t.LabJD(1)}}));
    // The columns of a growing power of a regular stochastic matrix all approach the steady state,
    // so the first column of the power serves as the key.
    out.append(task(3, {{"Labdata", texts(labdata.mid(18, 9))}, {"Label1_12", t.Label1_12}},
                    {{"steadyState", vector3({p3[0][0], p3[1][0], p3[2][0]})}, {"power", matrixRows(p3)}}));
    out.append(
        task(4, {{"Labdata", texts(labdata.mid(27, 12))}, {"Label1_19", t.Label1_19}}, {{"state", vector3(y4)}}));
    // Starting wholly in the first state, entry [1][0] of the squared matrix is the chance of the
    // second state two steps later. With columns (0.7, 0.3) and (0.4, 0.6) it is 0.3 * 0.7 + 0.6 *
    // 0.3 = 0.39, written as 39 percent.
    out.append(task(5, {{"Labdata", texts(labdata.mid(39, 4))}},
                    {{"P", matrixRows(m5, 2, 2)},
                     {"x0", QJsonArray{"1", "0"}},
                     {"rainPercent", text(100 * matrixPower(m5, 2)[1][0])}}));
    // The month keys are percentages of the second state, while "stays" is a fraction: the share
    // in the first state four steps after starting wholly there.
    out.append(task(6, {{"Labdata", texts(labdata.mid(43, 3))}},
                    {{"P", matrixRows(m6, 2, 2)},
                     {"oneMonthPercent", text(100 * multiply(m6, x6)[1])},
                     {"twoMonthsPercent", text(100 * multiply(matrixPower(m6, 2), x6)[1])},
                     {"stays", text(multiply(matrixPower(m6, 4), {1, 0, 0})[0])}}));
    // The share without a label sits in different places: last in the start vector of "country",
    // which takes one step, and first in that of "city", which takes three.
    out.append(task(7, {{"Labdata", texts(labdata.mid(46, 11))}},
                    {{"P", matrixRows(m7)},
                     {"country", text(multiply(m7, {l(53), l(54), 1 - l(53) - l(54)})[2])},
                     {"city", text(multiply(matrixPower(m7, 3), {1 - l(55) - l(56), l(55), l(56)})[0])}}));
    return out;
}

// Experiment 6: three diagonal systems of given kinds, a general matrix, and the owl–rat
// model.
QJsonArray dynamicalSystems()
{
    const DynamicsTasks t = drawDynamicsTasks();
    QStringList labels;
    for (int k = 0; k <= 23; ++k)
        labels.append(t.Label1(k));
    QJsonArray out;
    for (int n = 1; n <= 3; ++n) {
        // Each task has four labels, a 2 × 2 matrix row by row, and the diagonal is the first and
        // the fourth: labels 4 and 7 for n = 2. In a diagonal matrix these are the eigenvalues.
        const double a = numberValue(t.Label1(4 * (n - 1))), d = numberValue(t.Label1(4 * (n - 1) + 3));
        const int kind = t.kindOfTask(n);
        const LineKeys lines = diagonalLineKeys(kind, a, d);
        out.append(task(n, {{"Label1", texts(labels.mid(4 * (n - 1), 4))}},
                        {{"eigenvalues", QJsonArray{text(a), text(d)}},
                         {"kind", kind},
                         {"attraction", lines.attraction},
                         {"repulsion", lines.repulsion}}));
    }
    const auto e = tezhengzhi(t);
    QJsonObject keys4;
    // Without a result the keys stay an empty object, and task 4 is still written with its data.
    if (e) {
        // A slope that does not exist is written as null, so both slope fields are present
        // whatever the kind.
        const SlopeKeys s = slopeKeys(*e);
        keys4 = {{"eigenvalues", QJsonArray{text(e->lambda1), text(e->lambda2)}},
                 {"eigenvectors",
                  QJsonArray{QJsonArray{text(e->v1[0]), text(e->v1[1])}, QJsonArray{text(e->v2[0]), text(e->v2[1])}}},
                 {"kind", s.kind},
                 {"attractionSlope", s.attraction ? QJsonValue(text(*s.attraction)) : QJsonValue()},
                 {"repulsionSlope", s.repulsion ? QJsonValue(text(*s.repulsion)) : QJsonValue()}};
    }
    out.append(task(4, {{"Label1", texts(labels.mid(12, 4))}}, keys4));
    out.append(task(5, {}, {{"answers", QJsonArray{"=1", ">1", "<1"}}}));
    const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17)), z = numberValue(t.Label1(18)),
                 p = numberValue(t.Label1(23));
    // The eigenvalues are the roots of λ² - (x + z)λ + (xz + py), whose discriminant simplifies to
    // this form. For x = 0.5, y = 0.4, z = 1.1, p = 0.104 the root is 0.44, which gives 1.02 and
    // 0.58. They are real only while (x - z)² is at least 4py.
    const double root = std::sqrt((x - z) * (x - z) - 4 * p * y);
    const double l1 = (x + z + root) / 2, l2 = (x + z - root) / 2;
    // A p equal to CriticalPredation still counts as growing, since only a larger one gives 0.
    out.append(task(6, {{"Label1", texts(labels.mid(16, 8))}},
                    {{"eigenvalues", QJsonArray{text(l1), text(l2)}},
                     {"grows", p > t.CriticalPredation ? 0 : 1},
                     {"CriticalPredation", text(t.CriticalPredation)},
                     {"ratios", QJsonArray{text(stableRatios(t)[0]), text(stableRatios(t)[1])}}}));
    return out;
}

} // namespace

// Experiment 9: the solids of tasks 2 to 5 as the views show them (vertices by index,
// x y z), the volumes' keys and the apex of task 4's pyramid, which the page hides.
QJsonArray vertices(const volumes::VertexSet &v)
{
    // The set keeps coordinates in rows and vertices in columns; the output turns this round into
    // one x, y, z triple per vertex.
    QJsonArray out;
    for (int j = 0; j < v.count(); ++j)
        out.append(QJsonArray{text(v(0, j)), text(v(1, j)), text(v(2, j))});
    return out;
}

QJsonArray solidVolumes()
{
    volumes::VolumesTasks t;
    volumes::generateVolumes(t, rnd());
    // Read from T4Vtx and not from T4VtxShown, the set that goes out as data.
    const volumes::Point3 &apex = t.T4Vtx.vertex(6);
    QJsonArray out;
    // TaskAnswer is indexed by task number, so the entries used are 2 to 5.
    out.append(task(2, {{"T2VtxShown", vertices(t.T2VtxShown)}}, {{"TaskAnswer", text(t.TaskAnswer[2])}}));
    out.append(task(3, {{"T3VtxShown", vertices(t.T3VtxShown)}}, {{"TaskAnswer", text(t.TaskAnswer[3])}}));
    out.append(task(
        4, {{"T4VtxShown", vertices(t.T4VtxShown)}},
        {{"TaskAnswer", text(t.TaskAnswer[4])}, {"apex", QJsonArray{text(apex[0]), text(apex[1]), text(apex[2])}}}));
    out.append(task(5, {{"T5VtxShown", vertices(t.T5VtxShown)}}, {{"TaskAnswer", text(t.TaskAnswer[5])}}));
    return out;
}

// Experiment 10: the six missions of one "生成实验"; matrices row by row as nine texts.
QJsonArray nine(const space::Matrix9 &m)
{
    QJsonArray out;
    for (double v : m)
        out.append(text(v));
    return out;
}

QJsonArray nineTexts(const space::Texts9 &t)
{
    QJsonArray out;
    for (const QString &s : t)
        out.append(s);
    return out;
}

QJsonArray spaceTransformations()
{
    // One call draws all six missions, and the random source is passed to nothing after it.
    const space::Missions m = space::generateMissions(rnd());
    QJsonArray out;
    out.append(task(1, {{"Label2", nineTexts(m.m1.dataTexts())}, {"Label3", text(m.m1.edge)}},
                    {{"Text1", nine(space::mission1Key(m.m1))}}));
    out.append(task(2, {{"Label4", m.m2.planeText()}}, {{"Text2", nine(space::mission2Key(m.m2))}}));
    out.append(task(3, {{"Label5", nineTexts(m.m3.dataTexts())}}, {{"Text3", nine(space::mission3Key(m.m3))}}));
    out.append(task(4, {{"Label6", m.m4.colourText()}, {"Label7", m.m4.axisText()}},
                    {{"Text4", nine(space::mission4Key(m.m4))}}));
    const auto normal = space::mission5PlaneNormal(m.m5);
    out.append(task(5, {{"Label8", m.m5.imageText()}, {"Label9", nineTexts(m.m5.dataTexts())}},
                    {{"Text5", space::mission5RankKey(m.m5)},
                     {"plane", QJsonArray{text(normal[0]), text(normal[1]), text(normal[2])}}}));
    QJsonArray factors; // in the order they are applied: A1 first
    // In a product applied to column vectors the rightmost factor acts first, so the list starts
    // with the highest-numbered factor. With a count of 2, factor3 is left out.
    if (m.m6.count == 2)
        factors = {nine(m.m6.factor2), nine(m.m6.factor1)};
    else
        factors = {nine(m.m6.factor3), nine(m.m6.factor2), nine(m.m6.factor1)};
    out.append(task(6, {{"Label10", nineTexts(m.m6.productTexts())}}, {{"Text9", m.m6.count}, {"factors", factors}}));
    return out;
}

// Experiments 7 and 8 are accepted although they generate nothing; their task list is empty.
bool hasExperiment(int experiment) { return experiment >= 1 && experiment <= 10; }

// The page number and the seed are only copied into the result. A number outside the known range
// gives an object of the same shape with no tasks and no error, so the range has to be tested with
// hasExperiment().
QJsonObject experimentJson(int experiment, int number, quint64 seed)
{
    QJsonArray tasks;
    switch (experiment) {
    case 1:
        tasks = planeAreas();
        break;
    case 2:
        tasks = hillCipher();
        break;
    case 3:
        tasks = linearSystems();
        break;
    case 4:
        tasks = transformations();
        break;
    case 5:
        tasks = markovChains();
        break;
    case 6:
        tasks = dynamicalSystems();
        break;
    case 9:
        tasks = solidVolumes();
        break;
    case 10:
        tasks = spaceTransformations();
        break;
    default:
        break; // pages to read: nothing generated
    }
    // The seed is written as text because many JSON readers hold numbers as doubles, which are
    // exact only up to 2^53: 9007199254740993 would come back as 9007199254740992.
    return QJsonObject{{"experiment", experiment}, {"seed", QString::number(seed)}, {"page", number}, {"tasks", tasks}};
}

} // namespace paperdump
