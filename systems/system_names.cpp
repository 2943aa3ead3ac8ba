/*
 * Holds the display names of systems as untranslated tables marked with QT_TRANSLATE_NOOP, and
 * translates an entry at each lookup through NameAt in the "SystemNames" context. Each table is
 * indexed from its first meaningful value: kinds from 1, guarantees and ticket sizes from 2. The
 * description and caption builders combine these names into whole phrases, so a language change
 * shows on the next call.
 */
#include "system_names.h"

#include <QCoreApplication>
#include <array>

namespace radar {

namespace {

// Must equal the context given to every QT_TRANSLATE_NOOP below, or the translations are not
// found.
constexpr const char* NamesContext = "SystemNames";

// The name at `index` of a table that starts at `first`; empty outside it.
template <std::size_t Size>
QString NameAt(const std::array<const char*, Size>& table, int first, int index) {
    // Example: TicketSizeLabel(10) gives at = 8, " 10: decine"'s slot; size 11 gives at = 9, equal
    // to Size, and guarantee 1 gives -1, both an empty text.
    const int at = index - first;
    if (at < 0 || at >= static_cast<int>(Size)) {
        return {};
    }
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup in the current language
    // happens here.
    return QCoreApplication::translate(NamesContext, table[static_cast<std::size_t>(at)]);
}

constexpr std::array<const char*, 3> KindNames{
    QT_TRANSLATE_NOOP("SystemNames", "ortogonale"),
    QT_TRANSLATE_NOOP("SystemNames", "ortogonale rid."),
    QT_TRANSLATE_NOOP("SystemNames", "ridotto"),
};

constexpr std::array<const char*, 4> GuaranteeLabels{
    QT_TRANSLATE_NOOP("SystemNames", "2: ambo"),
    QT_TRANSLATE_NOOP("SystemNames", "3: terno"),
    QT_TRANSLATE_NOOP("SystemNames", "4: quaterna"),
    QT_TRANSLATE_NOOP("SystemNames", "5: cinquina"),
};

constexpr std::array<const char*, 4> ClassNames{
    QT_TRANSLATE_NOOP("SystemNames", "ambo"),
    QT_TRANSLATE_NOOP("SystemNames", "terno"),
    QT_TRANSLATE_NOOP("SystemNames", "quaterna"),
    QT_TRANSLATE_NOOP("SystemNames", "cinquina"),
};

// Sizes below 10 carry a leading blank so the labels line up with "10: decine" in a column.
constexpr std::array<const char*, 9> SizeLabels{
    QT_TRANSLATE_NOOP("SystemNames", " 2: ambi"),
    QT_TRANSLATE_NOOP("SystemNames", " 3: terzine"),
    QT_TRANSLATE_NOOP("SystemNames", " 4: quartine"),
    QT_TRANSLATE_NOOP("SystemNames", " 5: cinquine"),
    QT_TRANSLATE_NOOP("SystemNames", " 6: sestine"),
    QT_TRANSLATE_NOOP("SystemNames", " 7: settine"),
    QT_TRANSLATE_NOOP("SystemNames", " 8: ottine"),
    QT_TRANSLATE_NOOP("SystemNames", " 9: nonine"),
    QT_TRANSLATE_NOOP("SystemNames", "10: decine"),
};

constexpr std::array<const char*, 9> SizePlurals{
    QT_TRANSLATE_NOOP("SystemNames", "ambi"),     QT_TRANSLATE_NOOP("SystemNames", "terzine"),
    QT_TRANSLATE_NOOP("SystemNames", "quartine"), QT_TRANSLATE_NOOP("SystemNames", "cinquine"),
    QT_TRANSLATE_NOOP("SystemNames", "sestine"),  QT_TRANSLATE_NOOP("SystemNames", "settine"),
    QT_TRANSLATE_NOOP("SystemNames", "ottine"),   QT_TRANSLATE_NOOP("SystemNames", "nonine"),
    QT_TRANSLATE_NOOP("SystemNames", "decine"),
};

}  // namespace

QString SystemKindName(int kind) {
    return NameAt(KindNames, 1, kind);
}
QString SystemGuaranteeLabel(int guarantee) {
    return NameAt(GuaranteeLabels, 2, guarantee);
}
QString SystemClassName(int guarantee) {
    return NameAt(ClassNames, 2, guarantee);
}
QString TicketSizeLabel(int size) {
    return NameAt(SizeLabels, 2, size);
}
QString TicketSizePlural(int size) {
    return NameAt(SizePlurals, 2, size);
}

// Example: 10 numbers, 30 tickets, size 5, guarantee 3 give "10 numeri in 30 cinquine garanzia
// terno"; a value outside a table leaves its name empty.
QString SystemDescription(const SystemRecord& entry) {
    return QCoreApplication::translate("SystemNames", "%1 numeri in %2 %3 garanzia %4")
        .arg(int{entry.numbers})
        .arg(int{entry.tickets})
        .arg(TicketSizePlural(entry.ticketSize), SystemClassName(entry.guarantee));
}

QString ExpansionCaption(int guarantee) {
    // The trailing " - " is part of the text.
    return QCoreApplication::translate("SystemNames", "Sistema ridotto a garanzia di %1 - ")
        .arg(SystemClassName(guarantee));
}

QString IntegralCaption(int guarantee) {
    return QCoreApplication::translate("SystemNames", "Sistema integrale a garanzia di %1")
        .arg(SystemClassName(guarantee));
}

}  // namespace radar
