/*
 * Opens and finds windows by a text key. Two tables stand behind a key: the registered launchers,
 * filled at run time, and one placeholder window type per row of known. launch and launched both
 * ask the registered table first and fall back to the placeholder, so registering a window
 * replaces its placeholder with no change to the menus. Registration has to come before the first
 * launch of a key, since launched no longer finds a placeholder once its key is registered.
 */
#include "shell/launchers.h"

#include "shell/placeholder.h"

#include <QHash>

#include <array>
#include <utility>

namespace shell {

namespace {

struct Known {
    const char *key;
    const char *caption;
};

// Every window a shell window opens by key, with the caption it carries until it is
// built: the test menu, the experiment menu, then the administrator home's reports.
constexpr std::array<Known, 21> known{{
    {"Form0", "线性代数第一章测试题"},
    {"Form20", "线性代数第二章测试题"},
    {"Form30", "线性代数第三章测试题"},
    {"Form40", "线性代数第四章测试题"},
    {"Form50", "线性代数第五章测试题"},
    {"Frmzonghe", "线性代数综合测试题"},
    {"Frmmj", "平面图形面积的研究"},
    {"Frmxier", "希尔密码"},
    {"Frmfangchengzu", "线性方程组的应用"},
    {"Frmbianhuan", "平面图形变换"},
    {"Frmmaerkefu", "马尔可夫链"},
    {"Frmtezhenzhi", "离散动力系统"},
    {"Frmshiyan77", "矩阵在计算机图形学中的应用"},
    {"frmqxxz", "二次曲线几何性质的研究"},
    {"Frmtj", "空间立体体积的研究"},
    {"timu10", "实验十 三维图形变换"},
    {"FrmScoreList", "学生成绩报表"},
    {"FrmPSCJ", "无卷面无实验"},
    {"FrmZPCJ", "有卷面无实验"},
    {"FrmPSCJ1", "无卷面有实验"},
    {"FrmZPCJ1", "有卷面有实验"},
}};

// One window type per key, so each unfinished window is a single-instance window
// of its own, as the finished one will be.
template <std::size_t N> class Unfinished : public PlaceholderForm {
public:
    Unfinished() : PlaceholderForm(QString::fromUtf8(known[N].caption)) {}
};

// Expands to one pair per index: entry 0 holds show and peek for Unfinished<0>, and so on. The
// lambdas capture nothing, so they convert to plain function pointers. Entry i belongs to
// known[i], which lets indexOf serve both arrays.
template <std::size_t... N> constexpr auto unfinishedLaunchers(std::index_sequence<N...>)
{
    return std::array<std::pair<platform::Form *(*)(), platform::Form *(*)()>, sizeof...(N)>{
        {{[]() -> platform::Form * { return platform::show<Unfinished<N>>(); },
          []() -> platform::Form * { return platform::peek<Unfinished<N>>(); }}...}};
}
const auto unfinished = unfinishedLaunchers(std::make_index_sequence<known.size()>());

// The comparison is case-sensitive: "frmqxxz" gives 13, "Frmqxxz" gives -1.
int indexOf(const QString &key)
{
    for (std::size_t i = 0; i < known.size(); ++i)
        if (key == QLatin1String(known[i].key))
            return static_cast<int>(i);
    return -1;
}

// A static inside the function is built on the first call, so the table is ready even for a
// registration made during static initialization.
QHash<QString, Launcher> &registered()
{
    static QHash<QString, Launcher> table;
    return table;
}

} // namespace

void registerLauncher(const QString &key, Launcher launcher)
{
    if (indexOf(key) < 0)
        qFatal("No window opens the launcher key \"%s\"", qPrintable(key));
    // A second registration of the same key replaces the first.
    registered().insert(key, std::move(launcher));
}

platform::Form *launch(const QString &key)
{
    const auto it = registered().constFind(key);
    if (it != registered().constEnd())
        return it->open();
    const int index = indexOf(key);
    // An unknown key is a warning here, while registerLauncher ends the program for it.
    if (index < 0) {
        qWarning("No window opens the launcher key \"%s\"", qPrintable(key));
        return nullptr;
    }
    return unfinished[index].first();
}

platform::Form *launched(const QString &key)
{
    const auto it = registered().constFind(key);
    if (it != registered().constEnd())
        return it->peek();
    const int index = indexOf(key);
    return index < 0 ? nullptr : unfinished[index].second();
}

QStringList launcherKeys()
{
    QStringList keys;
    for (const Known &k : known)
        keys << QString::fromLatin1(k.key);
    return keys;
}

// Gives the placeholder's caption even when the key is registered, and an empty string for an
// unknown key.
QString launcherCaption(const QString &key)
{
    const int index = indexOf(key);
    return index < 0 ? QString() : QString::fromUtf8(known[index].caption);
}

bool isRegistered(const QString &key) { return registered().contains(key); }

} // namespace shell
