#include "update/nome_arquivo.h"

namespace travenix {

namespace {

// The dot that starts the extension, or -1 (a dot in a folder name does not count).
qsizetype PontoExtensao(const QString& nome) {
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto > nome.lastIndexOf(u'/') ? ponto : -1;
}

} // namespace

QString SemExtensao(const QString& nome) {
    const qsizetype ponto = PontoExtensao(nome);
    return ponto < 0 ? nome : nome.left(ponto);
}

QString Extensao(const QString& nome) {
    const qsizetype ponto = PontoExtensao(nome);
    return ponto < 0 ? QString() : nome.mid(ponto + 1);
}

} // namespace travenix
