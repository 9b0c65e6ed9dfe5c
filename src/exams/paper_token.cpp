/*
 * Holds a random token in two copies: draw() makes them equal and intact() compares them.
 */
#include "exams/paper_token.h"

#include "platform/random.h"

#include <cmath>

namespace exams {

void PaperToken::draw()
{
    PaperTokenDrawn = static_cast<float>(std::trunc(platform::Rnd() * 10000));
    PaperTokenCurrent = static_cast<int>(PaperTokenDrawn);
}

// Whole numbers this small are exact in a float.
bool PaperToken::intact() const { return static_cast<float>(PaperTokenCurrent) == PaperTokenDrawn; }

void PaperToken::spend() { PaperTokenCurrent += platform::RndInt(10000, 0); }

} // namespace exams
