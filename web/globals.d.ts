// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's scripts find on the window: the running program's calls
// (once it runs) and the page's handlers of the program's messages; and the
// function of the program's generated script that starts it.
interface Window {
  rettangoloProgram?: import("./protocol.js").ProgramCalls;
  rettangoloPage: { [name: string]: (json: string) => void };
}
declare function createQtAppInstance(options: object): Promise<import("./protocol.js").ProgramCalls>;
