#pragma once

class Prompter;
class ModalHost;
class Scheduler;
class ClipboardPort;
class ProgramExit;
class MediaStore;
class MediaVolume;
class ProgramFolders;
class ContextMenuService;
class AudioOutput;
class FileDialogs;
class HelpViewer;
class PrinterPort;

// The seams through which engines and windows reach the world. The program fills it with the real
// implementations at start-up; tests fill it with doubles. Services that later modules add (audio,
// printer, help viewer, file dialogs) join this list.
struct Services {
    Prompter* prompter = nullptr;
    ModalHost* modalHost = nullptr;
    Scheduler* scheduler = nullptr;
    ClipboardPort* clipboard = nullptr;
    ProgramExit* programExit = nullptr;
    MediaStore* media = nullptr;
    MediaVolume* mediaVolume = nullptr;
    ProgramFolders* folders = nullptr;
    ContextMenuService* contextMenu = nullptr;
    AudioOutput* audio = nullptr;
    FileDialogs* fileDialogs = nullptr;
    HelpViewer* help = nullptr;
    PrinterPort* printer = nullptr;
};
