#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace travenix {

// The device's file storage: names are case-insensitive as on its FAT card. With a folder the
// files also live on disk, so a restarted simulator still holds what was uploaded.
class TArmazenamentoSim {
public:
    explicit TArmazenamentoSim(const QString& pasta = {});

    void Grava(const QString& nome, const QByteArray& conteudo);
    bool Existe(const QString& nome) const;
    QByteArray Le(const QString& nome) const;
    // CRC-64/WE of the stored file; 0 when there is none.
    quint64 Crc(const QString& nome) const;
    QStringList Nomes() const;

private:
    static QString Chave(const QString& nome) { return nome.toUpper(); }

    QString FPasta;
    QMap<QString, QByteArray> FArquivos;
};

} // namespace travenix
