/*
 * Indexes every SVG in the resource folders once, at construction, keeping its path, list and
 * natural size by base name. Pictures are drawn on demand into pixmaps, cached by name, size and
 * pixel ratio. The single instance lives in a function-local unique_ptr: CriaDmImages replaces it,
 * LiberaDmImages frees it, and DmImages returns null before creation or after release.
 */
#include "ui/images/dm_images.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace travenix {

namespace {

// Rendered pictures kept, in kilobytes (a full-HD background is about 8 MB).
constexpr int LimiteCacheKb = 64 * 1024;

struct PastaLista {
    const char* Pasta;
    TListaImagens Lista;
};

// Maps each folder to its list. If one base name is in two folders, the later folder's entry
// replaces the earlier one.
constexpr PastaLista Pastas[] = {{"fundos", TListaImagens::Fundos},
                                 {"menu", TListaImagens::Menu},
                                 {"categorias", TListaImagens::Categorias},
                                 {"status", TListaImagens::Status},
                                 {"norvia", TListaImagens::Norvia}};

std::unique_ptr<TdmImages>& Instancia() {
    static std::unique_ptr<TdmImages> dm;
    return dm;
}

} // namespace

TdmImages::TdmImages() : FCache(LimiteCacheKb) {
    for (const PastaLista& pasta : Pastas) {
        const QDir dir(QStringLiteral(":/imagens/") + QLatin1String(pasta.Pasta));
        for (const QFileInfo& arquivo : dir.entryInfoList({QStringLiteral("*.svg")}, QDir::Files)) {
            // The renderer here is used only to read the artwork's default size.
            const QSvgRenderer svg(arquivo.filePath());
            FEntradas.insert(arquivo.completeBaseName(),
                             {arquivo.filePath(), pasta.Lista, svg.defaultSize()});
        }
    }
}

bool TdmImages::Existe(const QString& nome) const {
    return FEntradas.contains(nome);
}

QSize TdmImages::TamanhoNatural(const QString& nome) const {
    const auto it = FEntradas.constFind(nome);
    return it == FEntradas.cend() ? QSize() : it->Tamanho;
}

QStringList TdmImages::Nomes(TListaImagens lista) const {
    QStringList nomes;
    for (auto it = FEntradas.cbegin(); it != FEntradas.cend(); ++it)
        if (it->Lista == lista)
            nomes.append(it.key());
    nomes.sort();
    return nomes;
}

QPixmap TdmImages::Imagem(const QString& nome, const QSize& tamanho, qreal devicePixelRatio) {
    const auto it = FEntradas.constFind(nome);
    if (it == FEntradas.cend() || tamanho.isEmpty())
        return {};
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The ratio is part of the key, so one picture at 1x and at 2x is cached twice, as
    // "logo|100x40|1" and "logo|100x40|2".
    const QString chave =
        QStringLiteral("%1|%2x%3|%4").arg(nome).arg(tamanho.width()).arg(tamanho.height()).arg(dpr);
    if (const QPixmap* guardada = FCache.object(chave))
        return *guardada;

    // The size in device pixels is the logical size times the ratio: 100x40 at 2 becomes 200x80.
    QPixmap imagem(tamanho * dpr);
    imagem.fill(Qt::transparent);
    {
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer svg(it->Arquivo);
        // The picture is stretched to exactly the requested size; callers such as TImagemLista
        // pass a size that already keeps the aspect.
        svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
        svg.render(&pintor, QRectF(QPointF(0, 0), QSizeF(imagem.size())));
    }
    imagem.setDevicePixelRatio(dpr);
    // The cost is 4 bytes per pixel in kilobytes: 200 × 80 × 4 / 1024 = 62. It is at least 1, so
    // tiny pictures still count. The cache owns the copy and may evict it.
    const int custoKb = qMax(1, static_cast<int>(imagem.width() * imagem.height() * 4 / 1024));
    FCache.insert(chave, new QPixmap(imagem), custoKb);
    return imagem;
}

TdmImages* DmImages() {
    return Instancia().get();
}

TdmImages& CriaDmImages() {
    Instancia() = std::make_unique<TdmImages>();
    return *Instancia();
}

void LiberaDmImages() {
    Instancia().reset();
}

} // namespace travenix
