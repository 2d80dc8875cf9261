// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

class QApplication;

// What the program tells the toolkit before the window opens: its name and
// title, its icon, its language (Italian, with English as the fallback) and
// the toolkit's own texts in Italian.
class ProjectRecord
{
public:
    explicit ProjectRecord(QApplication &application);

private:
    QTranslator m_toolkitTexts;
};
