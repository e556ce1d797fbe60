#include "autoupdate/troca_instalacao.h"

#include "common/falha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace travenix {

namespace {

bool Existe(const QString& pasta) {
    return QFileInfo(pasta).isDir();
}

void Apaga(const QString& pasta) {
    if (Existe(pasta) && !QDir(pasta).removeRecursively())
        throw Falha(QStringLiteral("Falha ao apagar ") + pasta);
}

} // namespace

void RenomeiaPasta(const QString& origem, const QString& destino) {
    // rename(2): atomic on one filesystem, and never a copy that could stop halfway.
    if (std::rename(QFile::encodeName(origem).constData(), QFile::encodeName(destino).constData()))
        throw Falha(QStringLiteral("Falha ao mover ") + origem + QStringLiteral(" para ") +
                    destino);
}

TTrocaInstalacao::TTrocaInstalacao(const QString& raiz)
    : FRaiz(QDir::cleanPath(QDir(raiz).absolutePath())) {}

bool TTrocaInstalacao::Recupera() {
    Apaga(Descarte());
    Apaga(Nova());
    if (!Existe(Antiga()))
        return false;
    Desfaz();
    return true;
}

void TTrocaInstalacao::Troca() {
    RenomeiaPasta(FRaiz, Antiga());
    if (FEntreMovimentos)
        FEntreMovimentos();
    try {
        RenomeiaPasta(Nova(), FRaiz);
    } catch (const Falha&) {
        RenomeiaPasta(Antiga(), FRaiz);
        throw;
    }
}

void TTrocaInstalacao::Desfaz() {
    // The unconfirmed new root is moved out of the way first, so the old one returns in one
    // rename even if deleting the new one is cut short.
    Apaga(Descarte());
    if (Existe(FRaiz))
        RenomeiaPasta(FRaiz, Descarte());
    RenomeiaPasta(Antiga(), FRaiz);
    Apaga(Descarte());
}

void TTrocaInstalacao::Confirma() {
    RenomeiaPasta(Antiga(), Descarte());
    Apaga(Descarte());
}

} // namespace travenix
