#include "params/gravador_amostras.h"

#include "common/falha.h"
#include "diagnosis/model/formato_parametro.h"
#include "diagnosis/model/valor_parametro.h"
#include "params/campo_csv.h"

#include <QFileInfo>
#include <QSaveFile>

namespace travenix {

namespace {

constexpr qint64 DescargaMs = 1000;
constexpr qint64 BlocoCopia = 1 << 16;

// Numbers with the decimal comma, matching the ";" between the columns.
QLocale LocalCsv() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

QString Valor(const TClassParametro& parametro) {
    if (parametro.ParamNumerico())
        if (const std::optional<double> numero = NumeroDoValor(parametro.Value()))
            return FormataNumero(*numero, parametro.FormatoStr(), LocalCsv());
    return FormataValorParametro(parametro.Value(), parametro.Formato(), parametro.FormatoStr());
}

} // namespace

TGravadorAmostras::TGravadorAmostras(const QString& AArquivo, TRelogioMs ARelogio,
                                     const TFabricaTemporizador& AFabrica)
    : FArquivo(AArquivo), FRelogio(std::move(ARelogio)), FInicio(FRelogio()),
      FUltimaDescarga(FInicio), tmrDescarrega(AFabrica(DescargaMs, [this] { Descarrega(); })) {
    if (!FArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Falha(QStringLiteral("Não foi possível gravar ") + AArquivo + QStringLiteral(": ") +
                    FArquivo.errorString());
    // UTF-8 with its BOM: without it spreadsheets read the accents in the local code page.
    FArquivo.write("\xEF\xBB\xBF");
    FArquivo.write(LinhaCsv({QStringLiteral("Tempo (s)"), QStringLiteral("Parâmetro"),
                             QStringLiteral("Valor"), QStringLiteral("Unidade")})
                       .toUtf8());
    FArquivo.flush();
    tmrDescarrega->Liga();
}

TGravadorAmostras::~TGravadorAmostras() {
    FArquivo.flush();
}

void TGravadorAmostras::Registra(const TClassParametro& AParametro) {
    const qint64 agora = FRelogio();
    FArquivo.write(
        LinhaCsv({FormataNumero((agora - FInicio) / 1000.0, QStringLiteral("0.000"), LocalCsv()),
                  AParametro.Titulo(), Valor(AParametro), AParametro.Unidade().Titulo()})
            .toUtf8());
    FPendente = true;
    // A busy stream may hold the timer back: the values themselves keep the second.
    if (agora - FUltimaDescarga >= DescargaMs)
        Descarrega();
}

void TGravadorAmostras::Descarrega() {
    FUltimaDescarga = FRelogio();
    if (!std::exchange(FPendente, false))
        return;
    FArquivo.flush();
}

void TGravadorAmostras::Exportar(const QString& ADestino) {
    Descarrega();
    // Replacing the recording by its own copy would leave the lines still to come in a file
    // no longer there.
    if (QFileInfo(ADestino).canonicalFilePath() == QFileInfo(FArquivo).canonicalFilePath())
        return;
    QFile origem(FArquivo.fileName());
    QSaveFile destino(ADestino);
    if (!origem.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly))
        throw Falha(QStringLiteral("Não foi possível exportar para ") + ADestino +
                    QStringLiteral(": ") +
                    (origem.isOpen() ? destino.errorString() : origem.errorString()));
    while (!origem.atEnd())
        if (destino.write(origem.read(BlocoCopia)) < 0)
            break;
    if (!destino.commit())
        throw Falha(QStringLiteral("Não foi possível exportar para ") + ADestino +
                    QStringLiteral(": ") + destino.errorString());
}

} // namespace travenix
