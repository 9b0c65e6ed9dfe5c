#pragma once
// Part of a label array as a field of its own: a question whose label array holds
// two things (the equations as shown and the augmented matrix, or the drawn number of
// proof statements out of the largest) declares each part under its own name.

#include "platform/control_array.h"

namespace exams::kinds {

// Items First..Last of `values`, indexed as they are there.
template <int First, int Last, class T, int Lo, int Hi>
platform::FixedArray<T, First, Last> slice(const platform::FixedArray<T, Lo, Hi> &values)
{
    static_assert(Lo <= First && First <= Last && Last <= Hi);
    platform::FixedArray<T, First, Last> part;
    for (int i = First; i <= Last; ++i)
        part(i) = values(i);
    return part;
}

} // namespace exams::kinds
