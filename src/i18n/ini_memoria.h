#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace travenix {

// An INI file read into memory, by the rules of Windows profile files: "[section]" lines,
// "name=value" lines, ";" comments, names of sections and keys compared without case, the
// first of repeated names winning, blanks around names and around the value dropped and the
// value otherwise kept as written (quotes included). Never written back.
// Hand-written: Qt's own INI support escapes and unquotes values, which these files do not.
class TIniMemoria {
public:
    TIniMemoria() = default;

    // Reads a file as UTF-8 (with or without BOM), or as Latin-1 when it is not valid UTF-8.
    // Throws Falha when the file cannot be read.
    static TIniMemoria DoArquivo(const QString& caminho);
    static TIniMemoria DoTexto(const QString& texto);

    // Section names in the file's order, each once.
    QStringList Secoes() const;
    // Key names of a section in the file's order, each once; empty for an unknown section.
    QStringList Chaves(const QString& secao) const;
    bool ExisteSecao(const QString& secao) const;
    QString Valor(const QString& secao, const QString& chave,
                  const QString& padrao = QString()) const;

private:
    struct Secao {
        QString Nome;
        QList<QPair<QString, QString>> Linhas;
    };

    Secao& SecaoParaEscrita(const QString& nome);
    const Secao* SecaoExistente(const QString& nome) const;

    QList<Secao> FSecoes;
    QHash<QString, qsizetype> FIndice; // section name in lower case -> position in FSecoes
};

} // namespace travenix
