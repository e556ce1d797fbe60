#pragma once

// The arrival-to-paint figure of the parameter tiles: the value labels' paints watched, each
// value's first paint timed from the moment the device sent it (the value is the device's
// clock; TContinuoPty knows where that clock stands on ours).
#include "continuo_pty.h"
#include "ui/params/obj_parametro_base.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <map>
#include <vector>

namespace travenix::bench {

// Watches the value labels' paints: each value painted for the first time gives one sample,
// from its departure from the device to now. Values sent before Abre() are not counted.
class TEspiaPintura : public QObject {
public:
    TEspiaPintura(const TContinuoPty& road, const std::vector<TClassObjParametroBase*>& tiles)
        : FRoad(road) {
        for (TClassObjParametroBase* tile : tiles)
            tile->LblValor()->installEventFilter(this);
    }
    void Abre() {
        FDesde = static_cast<double>(TContinuoPty::Agora());
        FAtrasos.clear();
    }
    // The q-quantile of the samples in ms (0 without samples).
    double Quantil(double q) {
        if (FAtrasos.empty())
            return 0;
        std::sort(FAtrasos.begin(), FAtrasos.end());
        const auto i = static_cast<size_t>(q * static_cast<double>(FAtrasos.size() - 1));
        return FAtrasos[i];
    }
    size_t Amostras() const { return FAtrasos.size(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint)
            return false;
        const double agora = static_cast<double>(TContinuoPty::Agora());
        bool ok = false;
        // The value as shown, in whatever decimal separator the locale writes.
        const double carimbo =
            static_cast<QLabel*>(objeto)->text().replace(u',', u'.').toDouble(&ok);
        double& ultimo = FUltimos[objeto];
        if (!ok || carimbo == ultimo)
            return false;
        ultimo = carimbo;
        const double envio = FRoad.EnvioMs(carimbo);
        if (envio >= FDesde)
            FAtrasos.push_back(agora - envio);
        return false;
    }

private:
    const TContinuoPty& FRoad;
    double FDesde = 0;
    std::vector<double> FAtrasos;
    std::map<QObject*, double> FUltimos;
};

} // namespace travenix::bench
