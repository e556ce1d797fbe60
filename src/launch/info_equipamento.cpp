/*
 * Reads the device's identity and state one value at a time and sets its clock. Each read goes
 * through Pergunta, which throws a Falha naming the value when the device is not connected or did
 * not answer. Le fills every field of the device data in a fixed order. AcertaRelogio writes the
 * time, reads it back and checks it. DataHoraEquipamento turns the device's date text into a
 * QDateTime.
 */
#include "launch/info_equipamento.h"

#include "common/falha.h"
#include "device/protocol/tarvik.h"

#include <QRegularExpression>
#include <cstdlib>

namespace travenix {

namespace {

// The device keeps two year digits and counts them from 2000.
constexpr int SeculoRelogio = 2000;
// Between the write and the read back the device's clock runs on; more than this is not the
// time that was written.
constexpr qint64 ToleranciaRelogioS = 10;

} // namespace

template <typename TLeitura>
auto TInfoEquipamento::Pergunta(const QString& AValor, TLeitura ALeitura) {
    // A closed link fails before any read is tried.
    if (!FTarvik.Conectado())
        throw Falha(QStringLiteral("Tarvik não conectado."));
    // The read value is kept back until the device is known to have answered; on a failure it is
    // discarded.
    auto valor = ALeitura();
    // An answered wait clears what it waited for; a lost link leaves it set.
    if (!FTarvik.ComandoAguardado().isEmpty() || !FTarvik.Conectado())
        throw Falha(QStringLiteral("O Tarvik não respondeu à leitura de ") + AValor +
                    QStringLiteral("."));
    return valor;
}

TDadosEquipamento TInfoEquipamento::Le() {
    TDadosEquipamento d;
    // The reads run in this order and the first failure ends Le, so a partly filled result is
    // never returned.
    d.NrSerie = QString::number(
        Pergunta(QStringLiteral("número de série"), [this] { return FTarvik.NrSerie(); }));
    d.TipoEquipamento = NomeEquipamento(Pergunta(QStringLiteral("tipo de equipamento"),
                                                 [this] { return FTarvik.TipoEquipamento(); }));
    d.VersaoFirmware =
        Pergunta(QStringLiteral("firmware"), [this] { return FTarvik.VersaoFirmware(); });
    d.VersaoServicePack = QString::number(
        Pergunta(QStringLiteral("service pack"), [this] { return FTarvik.VersaoServicePack(); }));
    d.VersaoScript =
        Pergunta(QStringLiteral("versão do script"), [this] { return FTarvik.GetVersaoFLX(); });
    d.Idioma = Pergunta(QStringLiteral("idioma"), [this] { return FTarvik.Idioma(); });
    d.DataHora = Pergunta(QStringLiteral("data/hora"), [this] { return FTarvik.DataHoraV4(); });
    d.DataUltAtualizacao = Pergunta(QStringLiteral("data da última atualização"),
                                    [this] { return FTarvik.DataUltAtualizacao(); });
    d.QtdDiagnosticos = QString::number(Pergunta(QStringLiteral("quantidade de diagnósticos"),
                                                 [this] { return FTarvik.QtdDiagnosticos(); }));
    return d;
}

QString TInfoEquipamento::AcertaRelogio(const QDateTime& ADataHora) {
    const int ano = ADataHora.date().year();
    // Example: 2024 is written as 24, while 1999 or 2100 would not fit the two year digits and are
    // refused before anything is written.
    if (!ADataHora.isValid() || ano < SeculoRelogio || ano >= SeculoRelogio + 100)
        throw Falha(QStringLiteral("Data/hora fora do alcance do relógio do Tarvik: ") +
                    ADataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // Decimal digits two at a time travel as BCD bytes.
    FTarvik.GravaDataHora(ADataHora.toString(QStringLiteral("yyMMddHHmmss")));
    // The read-back proves that the write took, and it is the read-back text that is returned.
    const QString lido =
        Pergunta(QStringLiteral("data/hora"), [this] { return FTarvik.DataHoraV4(); });
    const QDateTime relogio = DataHoraEquipamento(lido);
    // Example: writing 10:00:00 and reading back 10:00:08 passes, 10:00:11 fails, and an
    // unreadable text fails as well.
    if (!relogio.isValid() || std::abs(ADataHora.secsTo(relogio)) > ToleranciaRelogioS)
        throw Falha(QStringLiteral("O Tarvik não guardou a data/hora: marca ") + lido);
    return lido;
}

bool TInfoEquipamento::LinkAtivo() {
    // Both must hold: connected, and an active link.
    return FTarvik.Conectado() && FTarvik.ConexaoAtiva();
}

QDateTime DataHoraEquipamento(const QString& ATexto) {
    static const QRegularExpression Formato(
        QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = Formato.match(ATexto);
    // Text not in dd/MM/yy HH:mm:ss form gives a default, invalid QDateTime.
    if (!m.hasMatch())
        return {};
    auto campo = [&m](int i) {
        return m.captured(i).toInt();
    };
    // Example: "05/03/24 14:30:00" gives 5 March 2024, 14:30:00; impossible fields such as month
    // 13 give an invalid result.
    return QDateTime(QDate(SeculoRelogio + campo(3), campo(2), campo(1)),
                     QTime(campo(4), campo(5), campo(6)));
}

} // namespace travenix
