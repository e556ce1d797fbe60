#include "imagens_demo.h"

#include "common/falha.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace travenix {

namespace {

constexpr int Largura = 320;
constexpr int Altura = 200;
const QColor Fundo(0xF4, 0xF6, 0xF8);
const QColor Traco(0x29, 0x30, 0x38);
const QColor Destaque(0xE0, 0x3C, 0x31);

// Spots under the dashboard and around the cabin, on the car drawn below.
const QPointF Pontos[] = {{118, 70}, {118, 112}, {140, 91}, {78, 91}, {205, 91}, {236, 70}};

QImage Tela() {
    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    imagem.fill(Fundo);
    return imagem;
}

// A fixed family and size: the pictures must not depend on the desktop's default font.
QFont Fonte(int pixels) {
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(pixels);
    fonte.setBold(true);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

void Legenda(QPainter& pintor, const QString& texto) {
    pintor.setPen(Traco);
    pintor.setFont(Fonte(16));
    pintor.drawText(QRectF(0, Altura - 34, Largura, 30), Qt::AlignCenter, texto);
    pintor.setPen(Destaque);
    pintor.setFont(Fonte(12));
    pintor.drawText(QRectF(8, 6, 60, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DEMO"));
}

QByteArray Png(const QImage& imagem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!imagem.save(&buffer, "PNG"))
        throw Falha(QStringLiteral("Falha ao gerar imagem PNG"));
    return bytes;
}

// The car from above, front to the left.
void Carro(QPainter& pintor) {
    pintor.setPen(QPen(Traco, 3));
    pintor.setBrush(Qt::white);
    pintor.drawRoundedRect(QRectF(40, 40, 240, 102), 40, 40);
    pintor.setBrush(QColor(0xC8, 0xD6, 0xE5));
    pintor.drawRoundedRect(QRectF(100, 50, 26, 82), 8, 8); // windscreen
    pintor.drawRoundedRect(QRectF(222, 54, 20, 74), 8, 8); // rear window
    pintor.setBrush(Traco);
    for (const QRectF roda : {QRectF(62, 28, 40, 12), QRectF(62, 142, 40, 12),
                              QRectF(210, 28, 40, 12), QRectF(210, 142, 40, 12)})
        pintor.drawRoundedRect(roda, 4, 4);
}

// The demo's spot for a location value: a plain sum of its characters, stable across runs.
QPointF Ponto(const QString& local) {
    uint soma = 0;
    for (const QChar c : local)
        soma += c.unicode();
    return Pontos[soma % std::size(Pontos)];
}

// The pin count a name announces ("12 PINOS"), 16 for an OBD plug, else 4.
int Pinos(const QString& nome) {
    static const QRegularExpression pinos(QStringLiteral("(\\d+)\\s*PINOS"));
    if (const auto achado = pinos.match(nome); achado.hasMatch())
        return std::clamp(achado.captured(1).toInt(), 1, 16);
    return nome.contains(QStringLiteral("OBD")) ? 16 : 4;
}

} // namespace

QByteArray ImagemLocalizacao(const QString& local) {
    QImage imagem = Tela();
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    Carro(pintor);
    const QPointF ponto = Ponto(local);
    pintor.setPen(QPen(Destaque, 3));
    pintor.setBrush(QColor(0xE0, 0x3C, 0x31, 90));
    pintor.drawEllipse(ponto, 12, 12);
    pintor.setBrush(Destaque);
    pintor.drawEllipse(ponto, 4, 4);
    Legenda(pintor, QStringLiteral("DEMO - LOCAL ") + local);
    pintor.end();
    return Png(imagem);
}

QByteArray ImagemAdaptador(const QString& nome) {
    QImage imagem = Tela();
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The plug's shell, wider at the top like a vehicle socket, and its cable.
    QPainterPath casca;
    casca.moveTo(70, 50);
    casca.lineTo(250, 50);
    casca.lineTo(230, 130);
    casca.lineTo(90, 130);
    casca.closeSubpath();
    pintor.setPen(QPen(Traco, 4));
    pintor.drawLine(QPointF(160, 130), QPointF(160, 150));
    pintor.setBrush(QColor(0x33, 0x45, 0x57));
    pintor.drawPath(casca);
    // Two rows of pins.
    const int pinos = Pinos(nome);
    const int porFileira = (pinos + 1) / 2;
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xF2, 0xC1, 0x4E));
    for (int k = 0; k < pinos; ++k) {
        const int fileira = k / porFileira;
        const int coluna = k % porFileira;
        const double passo = (fileira == 0 ? 150.0 : 120.0) / porFileira;
        const double x = (fileira == 0 ? 85.0 : 100.0) + passo * (coluna + 0.5);
        pintor.drawEllipse(QPointF(x, fileira == 0 ? 75.0 : 105.0), 5, 5);
    }
    Legenda(pintor, nome);
    pintor.end();
    return Png(imagem);
}

} // namespace travenix
