// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The uninstaller's (and the upgrade's) first step: nothing is removed
// while Rettangolo runs. Windows lets no one write to a running program, so
// opening it to append fails then; the step fails, and with it the
// uninstall, before anything changed. Shown interactively, said in the log
// in any case.
function programIsClosed() {
  var program = Session.Property("INSTALLDIR") + "rettangolo.exe";
  var files = new ActiveXObject("Scripting.FileSystemObject");
  if (!files.FileExists(program))
    return 1;
  try {
    files.OpenTextFile(program, 8).Close();
    return 1;
  } catch (error) {
    var message = Session.Installer.CreateRecord(0);
    message.StringData(0) = Session.Property("ProductName") +
      " è aperto: chiudilo, poi disinstallalo di nuovo.";
    Session.Message(0x01000000, message);
    return 3;
  }
}
