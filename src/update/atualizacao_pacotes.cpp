/*
 * Downloads the marked packages and firmware files from the catalogue's zips folder into the
 * package folder. BaixaPacotes serves both cases, taking the zip name, the title interval and
 * whether to unpack from TModoPacotes.
 */
#include "trace/debug.h"
#include "update/atualizacao.h"
#include "zip/arquivo_zip.h"

#include <QFile>
#include <QFileInfo>

namespace travenix {

bool TClassAtualizacao::BaixarZips() {
    return BaixaPacotes(FLista_Zips.get(), {&TClass_ZipInfo::GetZipName, 10, true});
}

bool TClassAtualizacao::FirmwareBaixado() {
    if (!FLista_Firmware)
        return true;
    for (TClass_ZipInfo& info : FLista_Firmware->FItens) {
        const QFileInfo zip(PastaZips() + info.GetFWZipName());
        // Firmware is checked only for presence and a non-zero size, not for a CRC.
        if (!zip.exists() || zip.size() == 0)
            info.Fbaixar = true;
    }
    return !FLista_Firmware->TemArquivoPraBaixar();
}

bool TClassAtualizacao::BaixarFirmware() {
    return BaixaPacotes(FLista_Firmware.get(), {&TClass_ZipInfo::GetFWZipName, 1, false});
}

bool TClassAtualizacao::BaixaPacotes(TLista_ZipInfo* lista, const TModoPacotes& modo) {
    if (!lista)
        return true;
    const int qtd = lista->Count();
    for (int k = 0; k < qtd; ++k) {
        TClass_ZipInfo& info = lista->FItens[static_cast<size_t>(k)];
        // With an interval of 10, the overall title moves at entries 0, 10, 20 and so on, shown
        // one-based as 1, 11, 21. Firmware moves it at every entry.
        if (k % modo.IntervaloTitulo == 0) {
            FProgresso.TituloAtualizacao(QStringLiteral("BaixandoArquivoFLX"), {k + 1, qtd});
            FProgresso.PorcAtualizacao(k + 1, qtd);
        }
        if (info.Fbaixar) {
            const QString zip = (info.*modo.NomeZip)();
            QFile::remove(PastaZips() + zip);
            BaixarArquivo(QStringLiteral("BaixandoNomeArquivo"),
                          FContexto.EnderecoCatalogo + QStringLiteral("zips/"), zip, PastaZips());
            // Whether the transfer worked is judged only by the file being present afterwards.
            if (!QFile::exists(PastaZips() + zip))
                info.FErro = true;
            else if (modo.Descompacta)
                TArquivoZip(PastaZips() + zip).ExtraiTudo(PastaZips());
        }
        // The first entry with FErro, whether or not it was marked, stops the run with false.
        // Earlier entries have Fbaixar cleared, and later ones keep their marks.
        if (info.FErro)
            return false;
        info.Fbaixar = false;
    }
    return true;
}

} // namespace travenix
