/*
 * Loads one dictionary file into memory. When it is built, it keeps the language list and the
 * translation keys, which are all sections but the language section. Lookups then read the file's
 * contents by section and language code.
 */
#include "i18n/dicionario_base.h"

namespace travenix {

namespace {

const QString SecaoIdiomas = QStringLiteral("_conf_idiomas");

} // namespace

TDicionarioBase::TDicionarioBase(const QString& FileName) : FIni(TIniMemoria::DoArquivo(FileName)) {
    for (const QString& codigo : FIni.Chaves(SecaoIdiomas))
        FIdiomas.append({codigo, FIni.Valor(SecaoIdiomas, codigo)});
    FChavesTrad = FIni.Secoes();
    // The section name is compared case-insensitively, so any capitalisation of "_conf_idiomas" is
    // kept out of the keys.
    FChavesTrad.removeIf(
        [](const QString& secao) { return secao.compare(SecaoIdiomas, Qt::CaseInsensitive) == 0; });
}

QString TDicionarioBase::Traduz(const QString& ChaveTraducao, const QString& ChaveIdioma) const {
    const QString texto = FIni.Valor(ChaveTraducao, ChaveIdioma.toUpper());
    // The language code is upper-cased before the lookup, so the file's language lines must use
    // upper-case codes.
    return texto.isEmpty() ? ChaveTraducao : texto;
}

bool TDicionarioBase::ExisteChave(const QString& ChaveTraducao) const {
    return ChaveTraducao.compare(SecaoIdiomas, Qt::CaseInsensitive) != 0 &&
           FIni.ExisteSecao(ChaveTraducao);
}

} // namespace travenix
