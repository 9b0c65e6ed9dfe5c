#pragma once
// The paper token: one submission per drawn paper. The window draws it with the
// paper, the submission checks that both copies still agree and spends it.

namespace exams {

struct PaperToken {
    // The token as drawn, a whole number 0 to 9999; nothing changes it until the next draw.
    float PaperTokenDrawn = 0;
    // The copy the submission compares and spends (a 16-bit integer).
    int PaperTokenCurrent = 0;

    // Draws the token from the random generator as it stands.
    void draw();
    // True while the paper may be submitted.
    bool intact() const;
    // Spends the token by adding a random whole number; the copies then differ.
    void spend();
};

} // namespace exams
