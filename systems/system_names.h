#pragma once

#include "system_catalog.h"

#include <QString>

namespace radar {

// The name tables of the systems, in the interface language (translated in the
// context "SystemNames"). An index outside a table gives an empty text.
QString SystemKindName(int kind);             // 1..3: "ortogonale", "ortogonale rid.", "ridotto"
QString SystemGuaranteeLabel(int guarantee);  // 2..5: "2: ambo" .. "5: cinquina"
QString SystemClassName(int guarantee);       // 2..5: "ambo" .. "cinquina"
QString TicketSizeLabel(int size);            // 2..10: " 2: ambi" .. "10: decine"
QString TicketSizePlural(int size);           // 2..10: "ambi" .. "decine"

// "10 numeri in 30 cinquine garanzia terno".
QString SystemDescription(const SystemRecord& entry);

// The caption above the tickets of an expanded entry: "Sistema ridotto a
// garanzia di " + the entry's own class name + " - ".
QString ExpansionCaption(int guarantee);
// "Sistema integrale a garanzia di ambo": the heading of a computed integral system.
QString IntegralCaption(int guarantee);

}  // namespace radar
