/*
 * Holds the one program-wide settings store and forwards reads and writes to it; until
 * DefineConfLocais or CarregaConfLocais installs a store, writes are dropped and reads give their
 * defaults.
 */
#include "settings/conf_locais.h"

#include "common/falha.h"
#include "trace/debug.h"

#include <QFile>

namespace travenix {

namespace {

// Empty until a store is set; setting a new one destroys the previous store.
std::unique_ptr<TClass_JsonIni>& Store() {
    static std::unique_ptr<TClass_JsonIni> store;
    return store;
}

} // namespace

TClass_JsonIni* ConfLocais() {
    return Store().get();
}

void DefineConfLocais(std::unique_ptr<TClass_JsonIni> store) {
    Store() = std::move(store);
}

void CarregaConfLocais(const QString& pastaBase) {
    const QString arquivo = pastaBase + ArquivoConfLocais;
    std::unique_ptr<TClass_JsonIni> store;
    try {
        if (QFile::exists(arquivo)) {
            store = TClass_JsonIni::Carrega(arquivo);
            // A load that yields no store deletes the file, so the next start begins from an empty
            // store instead of the same file.
            if (!store)
                QFile::remove(arquivo);
        }
    } catch (const Falha& erro) {
        QFile::remove(arquivo);
        DebugText(erro.Texto());
        DebugSave(QStringLiteral("ConfLocaisErro"));
    }
    // A store is installed on every path: the loaded one, or an empty one after a missing,
    // unloadable or failing file.
    DefineConfLocais(store ? std::move(store) : std::make_unique<TClass_JsonIni>());
}

void SalvaConfLocais(const QString& pastaBase) {
    if (ConfLocais())
        ConfLocais()->Salva(pastaBase + ArquivoConfLocais);
}

void AddString(const QString& categoria, const QString& chave, const QString& valor) {
    if (ConfLocais())
        ConfLocais()->AddString(categoria, chave, valor);
}

void AddInteger(const QString& categoria, const QString& chave, int valor) {
    if (ConfLocais())
        ConfLocais()->AddInteger(categoria, chave, valor);
}

void AddBoolean(const QString& categoria, const QString& chave, bool valor) {
    if (ConfLocais())
        ConfLocais()->AddBoolean(categoria, chave, valor);
}

// Without a store padrao comes back as given; with one, the store's own rules for missing keys
// apply.
QString ReadString(const QString& categoria, const QString& chave, const QString& padrao) {
    return ConfLocais() ? ConfLocais()->ReadString(categoria, chave, padrao) : padrao;
}

int ReadInteger(const QString& categoria, const QString& chave, int padrao) {
    return ConfLocais() ? ConfLocais()->ReadInteger(categoria, chave, padrao) : padrao;
}

bool ReadBoolean(const QString& categoria, const QString& chave, bool padrao) {
    return ConfLocais() ? ConfLocais()->ReadBoolean(categoria, chave, padrao) : padrao;
}

} // namespace travenix
