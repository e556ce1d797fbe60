/*
 * Maps TFieldType values to and from their spelled names through one table indexed by the enum
 * value.
 */
#include "database/tipo_campo.h"

#include <array>

namespace travenix {

namespace {

// One name per enum value, in enum order, so index i names value i; the size ftSingle + 1 makes
// the compiler reject a table with more entries than values.
constexpr std::array<const char*, ftSingle + 1> Nomes{
    "ftUnknown",      "ftString",      "ftSmallint", "ftInteger",       "ftWord",
    "ftBoolean",      "ftFloat",       "ftCurrency", "ftBCD",           "ftDate",
    "ftTime",         "ftDateTime",    "ftBytes",    "ftVarBytes",      "ftAutoInc",
    "ftBlob",         "ftMemo",        "ftGraphic",  "ftFmtMemo",       "ftParadoxOle",
    "ftDBaseOle",     "ftTypedBinary", "ftCursor",   "ftFixedChar",     "ftWideString",
    "ftLargeint",     "ftADT",         "ftArray",    "ftReference",     "ftDataSet",
    "ftOraBlob",      "ftOraClob",     "ftVariant",  "ftInterface",     "ftIDispatch",
    "ftGuid",         "ftTimeStamp",   "ftFMTBcd",   "ftFixedWideChar", "ftWideMemo",
    "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint",      "ftByte",
    "ftExtended",     "ftConnection",  "ftParams",   "ftStream",        "ftTimeStampOffset",
    "ftObject",       "ftSingle",
};

} // namespace

QString NomeTipoCampo(TFieldType tipo) {
    // at() throws std::out_of_range for a number outside the table, such as one cast from bad
    // data.
    return QString::fromLatin1(Nomes.at(static_cast<size_t>(tipo)));
}

std::optional<TFieldType> TipoCampoDeNome(const QString& nome) {
    // A linear, case-sensitive scan: "ftInteger" gives value 3, and "ftinteger" gives nothing.
    for (size_t i = 0; i < Nomes.size(); ++i)
        if (nome == QLatin1String(Nomes[i]))
            return static_cast<TFieldType>(i);
    return std::nullopt;
}

} // namespace travenix
