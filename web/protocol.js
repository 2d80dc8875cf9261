// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// @ts-check
// The messages between the program and the page, declared once. The
// program (app/page_bridge.cpp) calls `window.rettangoloPage.<name>(json)`,
// the JSON an array holding the one argument below; page.js hands each to
// the handler of the same name. The page calls the program through
// `window.rettangoloProgram.<name>(…)`, the functions the page bridge
// registers. This file is read, not loaded: the page does not ship it.

/**
 * A place on the program's screen, in its own pixels from the screen's top
 * left corner.
 * @typedef {{ x: number, y: number, width: number, height: number }} Place
 */

/**
 * A control of the form as a desktop screen reader hears it.
 * @typedef {Place & {
 *   id: string,            // the control's name in the program: "Text1", "Command2", "copy"…
 *   name: string,          // its accessible name
 *   description?: string,  // its accessible description (a tooltip)
 *   role: "textbox" | "button" | "listbox" | "group" | "menuitem" | "img" | "note",
 *   visible: boolean,
 *   value?: string,        // a box's text
 *   numeric?: boolean,     // a box that takes digits only (the base, the height)
 * }} Control
 */

/**
 * The open message box: its place (its client area), its frame with the
 * title bar, its title, its text and its buttons.
 * @typedef {Place & {
 *   frame: Place,
 *   title: string,
 *   text: string,
 *   buttons: Array<Place & { id: string, name: string }>,
 * }} MessageBox
 */

/**
 * From the program to the page (`window.rettangoloPage`):
 * @typedef {{
 *   controls: (message: { form: Place, controls: Control[] }) => void,  // after the first frame, and when the form moves or resizes
 *   focus: (id: string | null) => void,          // the control (or a box's button, "box-button-N") that has the keyboard
 *   value: (message: { id: string, value: string }) => void,  // a box's text changed
 *   announce: (text: string) => void,            // the results of a computation, said politely
 *   messageBox: (box: MessageBox | null) => void,  // a box opened or moved; null once none is open
 *   boxMenu: (nothing: null) => void,            // a box's menu opened: the page reads the clipboard
 * }} PageMessages
 */

/**
 * From the page to the program (`window.rettangoloProgram`):
 * @typedef {{
 *   rettangoloClipboardText: (text: string) => void,  // what the browser's clipboard holds, for the box menu's paste
 *   rettangoloInsertText: (text: string) => void,     // text a device keyboard inserted at once, typed into the focused box
 * }} ProgramCalls
 */

export {};
