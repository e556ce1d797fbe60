#pragma once

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace travenix {

// The picture lists every screen draws from.
enum class TListaImagens {
    Fundos,     // backgrounds and logos
    Menu,       // start-list pictures
    Categorias, // category pictures
    Status,     // status and tool-bar pictures
    Norvia,     // the Norvia screen's buttons and search kinds
};

// The picture data module: our SVG artwork, handed out by name and rendered at the size a
// screen asks for (crisp at any scale). Names are unique across the lists.
class TdmImages {
public:
    TdmImages();

    bool Existe(const QString& nome) const;
    // The size the artwork is drawn for (an empty size for an unknown name).
    QSize TamanhoNatural(const QString& nome) const;
    QStringList Nomes(TListaImagens lista) const;

    // The picture stretched to tamanho logical pixels, drawn for devicePixelRatio; a null
    // pixmap for an unknown name or an empty size. Results are cached.
    QPixmap Imagem(const QString& nome, const QSize& tamanho, qreal devicePixelRatio = 1.0);

private:
    struct Entrada {
        QString Arquivo;
        TListaImagens Lista;
        QSize Tamanho;
    };

    QHash<QString, Entrada> FEntradas;
    QCache<QString, QPixmap> FCache;
};

// The program's picture module: created at entry before the screens, freed at exit.
TdmImages* DmImages();
TdmImages& CriaDmImages();
void LiberaDmImages();

} // namespace travenix
