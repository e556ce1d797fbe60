#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>
#include <zip.h>

namespace travenix::teste {

// Writes a zip archive with the given entries (name, content) exactly as named, unsafe
// names included; a name ending in "/" becomes a folder entry.
inline void CriaZip(const QString& caminho, const QList<QPair<QString, QByteArray>>& entradas) {
    int erro = 0;
    zip_t* arquivo =
        zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!arquivo)
        throw std::runtime_error("zip_open");
    for (const auto& [nome, conteudo] : entradas) {
        const QByteArray nomeUtf8 = nome.toUtf8();
        if (nome.endsWith(u'/')) {
            zip_dir_add(arquivo, nomeUtf8.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip keeps the buffer until zip_close: hand it a copy it frees itself (an empty
        // entry needs no buffer).
        zip_source_t* fonte = nullptr;
        if (conteudo.isEmpty()) {
            fonte = zip_source_buffer(arquivo, nullptr, 0, 0);
        } else {
            void* copia = malloc(static_cast<size_t>(conteudo.size()));
            memcpy(copia, conteudo.constData(), static_cast<size_t>(conteudo.size()));
            fonte = zip_source_buffer(arquivo, copia, conteudo.size(), 1);
        }
        zip_file_add(arquivo, nomeUtf8.constData(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    if (zip_close(arquivo) != 0)
        throw std::runtime_error("zip_close");
}

} // namespace travenix::teste
