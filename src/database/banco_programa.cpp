/*
 * Keeps the program's single data module in a function-local owner, opens the catalogue database
 * through it, and checks that the catalogue tables exist.
 */
#include "database/banco_programa.h"

#include "common/falha.h"

#include <QFile>

namespace travenix {

namespace {

std::unique_ptr<TDmTravenix>& Instancia() {
    static std::unique_ptr<TDmTravenix> dm;
    return dm;
}

} // namespace

TDmTravenix* DmTravenix() {
    return Instancia().get();
}

TDmTravenix& CriaDmTravenix() {
    // Any earlier module is destroyed here; pointers obtained before from DmTravenix no longer
    // point to a live module.
    Instancia() = std::make_unique<TDmTravenix>();
    return *Instancia();
}

void LiberaDmTravenix() {
    Instancia().reset();
}

bool AbreBancoDados(const QString& pastaDados, QString& mensagem, TDmTravenix* dm) {
    if (!QFile::exists(pastaDados + ArquivoConfJson)) {
        mensagem = QStringLiteral("Arquivo de configuração não encontrado");
        return false;
    }
    // mensagem is set only when conf.json is missing; the other false results leave it unchanged.
    return dm && dm->IniciaDataModule(pastaDados, ArquivoConfJson);
}

bool CatalogoPresente(TDmTravenix* dm) {
    if (!dm || !dm->Conectado())
        return false;
    try {
        const auto query = dm->Search(QStringLiteral(
            "SELECT NAME FROM SQLITE_MASTER WHERE TYPE='table' AND NAME ='MONTADORAS'"));
        // Only a returned row with a non-null NAME counts as the table existing.
        return !query->IsEmpty() && !query->FieldByName(QStringLiteral("NAME")).IsNull();
    } catch (const Falha&) {
        return false;
    }
}

} // namespace travenix
