// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, read as UTF-8, as a stored value cell: its text parsed, written
// plainly, its relative uncertainty worked out, and the cell drawn cut to a
// narrow column that keeps the power of ten. Nothing may hang, overflow or
// disagree.

#include "drawing/Fonts.h"
#include "drawing/SymbolCellText.h"
#include "tables/CellText.h"
#include "tables/ValueNotation.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QGuiApplication>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

using namespace velmora;

namespace {

bool IsDigits(const QString &text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The layout measures text, which takes a font database and so an
// application; one for the whole run, with no display.
void NeedApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_value_notation";
    static char *argv[] = {name, nullptr};
    // ended with the process, so that fontconfig's caches go with it
    static const std::unique_ptr<QGuiApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        InstallFontSubstitutes();
        return app;
    }();
}

// The text every reader takes: the cell, less a line end only.
QString CheckedText(const QString &cell)
{
    const QString text = CellText(cell);
    FUZZ_CHECK(cell.startsWith(text));
    FUZZ_CHECK(!text.endsWith(u'\n') && !text.endsWith(u'\r'));
    for (QChar c : QStringView(cell).mid(text.size()))
        FUZZ_CHECK(c == u'\n' || c == u'\r');
    return text;
}

void CheckNotation(const QString &text)
{
    const std::optional<ValueNotation> value = ParseValue(text);
    const QString plain = PlainNumber(text, u',');
    const QString relative = RelativeUncertainty(text);
    FUZZ_CHECK(plain.isEmpty() == !value.has_value());
    if (!value) {
        FUZZ_CHECK(relative.isEmpty());
        return;
    }
    FUZZ_CHECK(0 <= value->mantissaBegin && value->mantissaBegin <= value->mantissaEnd);
    FUZZ_CHECK(value->mantissaEnd <= value->uncertaintyEnd);
    FUZZ_CHECK(IsDigits(value->digits) && IsDigits(value->uncertainty));
    FUZZ_CHECK(value->digits.endsWith(value->fraction));
    if (relative.isEmpty())
        return;
    // two significant digits, "d,d" or "d,d·10^n", from a real uncertainty
    FUZZ_CHECK(!value->uncertainty.isEmpty());
    FUZZ_CHECK(value->uncertainty.size() <= 18 && value->digits.size() <= 18);
    FUZZ_CHECK(relative.size() >= 3 && relative[0] >= u'1' && relative[0] <= u'9');
    FUZZ_CHECK(relative[1] == value->decimalMark && relative[2].isDigit());
    FUZZ_CHECK(relative.size() == 3 || relative.mid(3, 4) == QStringLiteral("·10^"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // cells are read at most this long
    if (size > 512)
        return 0;
    const QString cell = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckNotation(CheckedText(cell));

    NeedApplication();
    // drawn as stored, in the value column and two narrower: every cut the
    // mantissa allows
    for (const int width : {8, 40, 97})
        LayOutSymbolText(cell, QRect(0, 0, width, 16), SymbolFit::KeepPowerOfTen);
    return 0;
}
