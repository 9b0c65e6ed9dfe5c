#pragma once
// Control arrays and fixed arrays with the index ranges the window designs use.
//
// ControlArray<QLineEdit> TxtT2{1, 60} holds TxtT2(1) .. TxtT2(60); an index outside
// the range is a programming error and throws std::out_of_range rather than reading
// a neighbour's memory.

#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

[[noreturn]] inline void throwIndex(int index, int lo, int hi)
{
    throw std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(lo) + " to "
                            + std::to_string(hi));
}

template <class T> class ControlArray {
public:
    ControlArray() = default;
    ControlArray(int lo, int hi) : lo_(lo), items_(hi >= lo ? hi - lo + 1 : 0, nullptr) {}

    int lowerBound() const { return lo_; }
    int upperBound() const { return lo_ + static_cast<int>(items_.size()) - 1; }
    bool contains(int index) const { return index >= lo_ && index <= upperBound(); }

    T *operator()(int index) const { return items_[offset(index)]; }
    T *&slot(int index) { return items_[offset(index)]; }
    void set(int index, T *control) { items_[offset(index)] = control; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t offset(int index) const
    {
        if (!contains(index))
            throwIndex(index, lo_, upperBound());
        return static_cast<std::size_t>(index - lo_);
    }
    int lo_ = 0;
    std::vector<T *> items_;
};

// A value array with fixed bounds, e.g. FixedArray<int, 1, 18> QuestionScores.
// Values start zeroed (numbers 0, texts empty).
template <class T, int Lo, int Hi> class FixedArray {
public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    T &operator()(int index) { return items_[offset(index)]; }
    const T &operator()(int index) const { return items_[offset(index)]; }
    void fill(const T &value)
    {
        for (auto &item : items_)
            item = value;
    }
    auto begin() { return std::begin(items_); }
    auto end() { return std::end(items_); }

private:
    static std::size_t offset(int index)
    {
        if (index < Lo || index > Hi)
            throwIndex(index, Lo, Hi);
        return static_cast<std::size_t>(index - Lo);
    }
    T items_[Hi - Lo + 1]{};
};

} // namespace platform
