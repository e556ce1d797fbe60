#pragma once

#include "support/temp_base.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace travenix::teste {

// The bytes of a small program file carrying the version stamp.
inline QByteArray ProgramaCarimbado(const QByteArray& versao) {
    return "#!/bin/sh\nexit 0\nTRAVENIX-VERSAO=" + versao + QByteArray(48, '\0');
}

// Writes a file below pasta, creating its folders.
inline void GravaEm(const QString& pasta, const QString& relativo, const QByteArray& conteudo) {
    const QString caminho = pasta + u'/' + relativo;
    QDir().mkpath(QFileInfo(caminho).path());
    GravaArquivo(caminho, conteudo);
}

} // namespace travenix::teste
