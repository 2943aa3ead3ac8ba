#pragma once

#include <QStringList>
#include <array>

namespace radar {

inline constexpr int MinVerificationHits = 1;
inline constexpr int MaxVerificationHits = 6;

// Checks each ticket line against the six main numbers of one draw and lists
// the tickets with at least `minimum` hits: "Trovato schedina vincente! ( n° L
// - line Realizzato: h)". A value outside 0..42 ("Possibile errore nel valore
// di uno dei numeri ( n° L - line)"), two equal values above 0 ("Numeri
// duplicati! ( n° L - line)") or a field that is not a whole number stop the
// check at that line; the lines written before stay. The line is quoted exactly
// as it stands, trailing blanks included.
struct SystemVerification {
    QStringList lines;
    bool stopped = false;  // a line stopped the check
};
SystemVerification VerifySystem(const QStringList& ticketLines,
                                const std::array<int, 6>& drawNumbers, int minimum);

}  // namespace radar
