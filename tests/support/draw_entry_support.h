#pragma once

// The draw entry window with a period window for the same state, as the
// window tests drive them: by clicking their buttons and reading the displays.

#include "core/radar_state.h"
#include "ui/dot_matrix_display.h"
#include "archive/draw_entry_window.h"
#include "ui/period_window.h"

#include <QAbstractButton>
#include <QTest>
#include <initializer_list>

namespace radar::test {

struct DrawEntryWindows {
    explicit DrawEntryWindows(RadarState& state) : period(state), entry(state, &period) {
        period.ShowCurrentPeriod();
        entry.show();
    }
    QAbstractButton* Button(const QString& name) const {
        return entry.findChild<QAbstractButton*>(name);
    }
    void Click(const QString& name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void ClickNumbers(std::initializer_list<int> numbers) const {
        for (int number : numbers) {
            Click(QStringLiteral("NumberButton%1").arg(number));
        }
    }
    DotMatrixDisplay* Display(const QString& name) const {
        return entry.findChild<DotMatrixDisplay*>(name);
    }
    QString Lcd(const QString& name) const { return Display(name)->text(); }

    TFormCalendari period;
    TFormCarica entry;
};

}  // namespace radar::test
