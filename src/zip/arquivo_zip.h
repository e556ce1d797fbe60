#pragma once

#include <QString>
#include <functional>

struct zip;

namespace travenix {

// A zip archive opened for reading, unpacked entry by entry into a folder. Entry names are
// checked before anything is written: an archive holding an entry that would land outside the
// target folder (absolute path, drive letter, "..") is refused as a whole.
class TArquivoZip {
public:
    // Raises Falha when the file is missing or is not a zip archive.
    explicit TArquivoZip(const QString& arquivo);
    ~TArquivoZip();
    TArquivoZip(const TArquivoZip&) = delete;
    TArquivoZip& operator=(const TArquivoZip&) = delete;

    int Quantidade() const { return FQuantidade; }
    QString NomeEntrada(int indice) const;

    // Raises Falha naming the first entry whose path escapes the folder.
    void ValidaEntradas() const;
    // Writes one entry (a folder entry only creates the folder) under pastaDestino, creating
    // the folders on its path. Raises Falha on an unsafe name or a read/write error.
    void ExtraiEntrada(int indice, const QString& pastaDestino);
    // Validates every entry, then unpacks them in order, reporting (done, total) after each.
    void ExtraiTudo(const QString& pastaDestino,
                    const std::function<void(int atual, int total)>& progresso = {});

private:
    zip* FZip = nullptr;
    int FQuantidade = 0;
};

// The relative path an entry name stands for inside its target folder ("\" counts as "/"),
// or an empty text when the name is empty, absolute, carries a drive letter or climbs out
// with "..". A folder entry keeps its trailing "/".
QString CaminhoSeguroEntrada(const QString& nomeEntrada);

} // namespace travenix
