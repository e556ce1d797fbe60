#pragma once

#include "support/qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace travenix::teste {

// Reads a whole file as UTF-8 text ("" when missing).
inline QString LeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

inline QByteArray LeBytes(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline void GravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(conteudo);
}

// File names of a folder matching a pattern, sorted.
inline QStringList ArquivosDe(const QString& pasta, const QString& padrao) {
    return QDir(pasta).entryList({padrao}, QDir::Files, QDir::Name);
}

} // namespace travenix::teste
