#pragma once
// Qt's own texts (standard buttons, file dialog, edit menus) in Russian, whatever the system's
// language, to match the program's Russian interface.

class QTranslator;

// Loads Qt's Russian catalogue from the translations folder Qt reports and installs it in the
// running application, which owns it. Returns it, or nullptr when the catalogue is missing (the
// standard texts then stay English). Deleting the returned translator uninstalls it.
QTranslator* InstallQtRussianTranslation();
