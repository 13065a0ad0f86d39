// The main menu: every item with its caption, shortcut and objectName. The
// command actions attach themselves to these items by objectName.
#include "app/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace kx9 {

namespace {

// One line per item; an item followed by deeper lines is a submenu. A name
// starting with '-' is a separator (named when more follows the dash).
struct MenuLine {
    // Nesting level of the line: 0 is a top-level menu on the menu bar, and each deeper level sits
    // inside the nearest earlier menu line one level up. A line may be at most one level deeper
    // than the menu it follows under, because buildMenus takes its parent from the stack of menus
    // opened so far.
    int depth;
    // objectName given to the created action, and also to the QMenu when the line opens a menu.
    // Every later lookup through findAction goes by this name, so renaming an entry detaches
    // whatever connects to it. A leading '-' marks a separator, and any text after the dash
    // becomes its objectName.
    const char *name;
    // Source text for QCoreApplication::translate in the context "kx9::MainMenu". Plain literals
    // that no translation catalogue lists come back unchanged from translate. Separators carry
    // nullptr here, and that value is never read because the separator branch continues before
    // translation.
    const char *caption;
    // Portable key sequence text such as "Ctrl+W", or nullptr for none. It is read only for leaf
    // items, since a menu line continues before the shortcut is applied.
    const char *shortcut;
};

// Japanese captions are the source texts of the context "kx9::MainMenu",
// translated when the menu is built (the translator is installed by then);
// the English ones are the same in both languages.
const MenuLine kMainMenu[] = {
    {0, "MnFile", QT_TRANSLATE_NOOP("kx9::MainMenu", "ファイル(&F)"), nullptr},
    {1, "MnSaveFile", QT_TRANSLATE_NOOP("kx9::MainMenu", "ファイルへの保存"), nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnExit", QT_TRANSLATE_NOOP("kx9::MainMenu", "終了(&X)"), nullptr},

    {0, "MnCommand", QT_TRANSLATE_NOOP("kx9::MainMenu", "コマンド"), nullptr},
    {1, "MnCmdModeSet", QT_TRANSLATE_NOOP("kx9::MainMenu", "モード設定"), nullptr},
    {2, "MnAutoScan", QT_TRANSLATE_NOOP("kx9::MainMenu", "オートスキャン"), nullptr},
    {2, "MnSetCmdMode", QT_TRANSLATE_NOOP("kx9::MainMenu", "コマンドモード"), nullptr},
    {2, "Test11", "Test1", nullptr},
    {2, "Test21", "Test2", nullptr},
    {2, "Test31", "Test3", nullptr},
    {2, "Test41", "Test4", nullptr},
    {2, "Test51", "Test5", nullptr},
    {1, "MnGetModeMenu", QT_TRANSLATE_NOOP("kx9::MainMenu", "モード受信"), nullptr},
    {2, "MnGetMode", QT_TRANSLATE_NOOP("kx9::MainMenu", "モード"), nullptr},
    {2, "MnGetS6700Mode", QT_TRANSLATE_NOOP("kx9::MainMenu", "S6700のモード"), nullptr},
    {1, "MnReadEEPROM2", QT_TRANSLATE_NOOP("kx9::MainMenu", "EEPROM２のリード..."), nullptr},
    {1, "MnSetEEPROM2", QT_TRANSLATE_NOOP("kx9::MainMenu", "EEPROMの設定2..."), nullptr},
    {1, "MnDataWrite", QT_TRANSLATE_NOOP("kx9::MainMenu", "データ書き込み..."), "Ctrl+W"},
    {1, "MnGetErrRate", QT_TRANSLATE_NOOP("kx9::MainMenu", "エラー率の取得"), nullptr},
    {1, "MnClearErrRate", QT_TRANSLATE_NOOP("kx9::MainMenu", "エラー率のクリア"), nullptr},
    {1, "MnDataClear", QT_TRANSLATE_NOOP("kx9::MainMenu", "データクリア"), nullptr},

    {0, "MnGeneralCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "汎用コマンド"), nullptr},
    {1, "MnRestart", QT_TRANSLATE_NOOP("kx9::MainMenu", "リスタート"), nullptr},
    {1, "MnTxOnOff", QT_TRANSLATE_NOOP("kx9::MainMenu", "送信"), nullptr},
    {2, "MnTxON", "ON", nullptr},
    {2, "MnTXOFF", "OFF", nullptr},
    {2, "MnTXOFFON1", "OFF->ON", nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnBuzzer", QT_TRANSLATE_NOOP("kx9::MainMenu", "ブザー鳴動"), nullptr},
    {2, "MnSetBuz1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ブザー音１"), nullptr},
    {2, "MnSetBuz2", QT_TRANSLATE_NOOP("kx9::MainMenu", "ブザー音２"), nullptr},
    {1, "MnLED1", QT_TRANSLATE_NOOP("kx9::MainMenu", "LED制御"), nullptr},
    {1, "MnGetRomVer", QT_TRANSLATE_NOOP("kx9::MainMenu", "ＲＯＭバージョンの取得"), nullptr},
    {1, "MnReadRAM1", QT_TRANSLATE_NOOP("kx9::MainMenu", "RAMデータの取得..."), nullptr},
    {1, "MnWriteRAM1", QT_TRANSLATE_NOOP("kx9::MainMenu", "RAMデータの書き込み..."), nullptr},
    {1, "MnIOPORT1In", QT_TRANSLATE_NOOP("kx9::MainMenu", "汎用入出ポートからの読み込み"), nullptr},
    {1, "MnIOPORT2In", QT_TRANSLATE_NOOP("kx9::MainMenu", "汎用入出力ポートへの書き込み"), nullptr},
    {1, "MnSelRy", QT_TRANSLATE_NOOP("kx9::MainMenu", "アンテナの選択..."), "Ctrl+Alt+A"},
    {1, "MnGetPWMode", QT_TRANSLATE_NOOP("kx9::MainMenu", "パワー状態の取得"), nullptr},
    {1, "MnPolWrite1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ポーリングライトコマンド"), nullptr},
    {1, "MnSimpleRead", QT_TRANSLATE_NOOP("kx9::MainMenu", "シンプルリードコマンド"), nullptr},
    {1, "MnEEPROM1", QT_TRANSLATE_NOOP("kx9::MainMenu", "EEPROMの初期化"), nullptr},
    {1, "MnLEDBuz1", "LED&&BUZ", nullptr},
    {1, "MnWriteExtPort1", QT_TRANSLATE_NOOP("kx9::MainMenu", "拡張ポートへの書込..."), nullptr},
    {1, "MnGetCurrentUid1", QT_TRANSLATE_NOOP("kx9::MainMenu", "カレントUIDの取得"), nullptr},
    {1, "MnSetCurrentUid1", QT_TRANSLATE_NOOP("kx9::MainMenu", "カレントUIDの設定"), nullptr},
    {1, "MnGetModelName1", QT_TRANSLATE_NOOP("kx9::MainMenu", "機種名の取得"), nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnPowerDown", QT_TRANSLATE_NOOP("kx9::MainMenu", "パワーダウンモード"), nullptr},
    {1, "MnGetErrStatus", QT_TRANSLATE_NOOP("kx9::MainMenu", "エラー状態の取得"), nullptr},
    {1, "ReadBytes1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ReadBytesコマンド..."), nullptr},
    {1, "WriteBytes1", QT_TRANSLATE_NOOP("kx9::MainMenu", "WriteBytesコマンド..."), nullptr},
    {1, "MnLockBytes1", QT_TRANSLATE_NOOP("kx9::MainMenu", "LockBytesコマンド..."), nullptr},
    {1, "MnGetUIDNum", QT_TRANSLATE_NOOP("kx9::MainMenu", "UIDの数の取得"), nullptr},
    {1, "GetUIDData", QT_TRANSLATE_NOOP("kx9::MainMenu", "UIDデータの取得..."), nullptr},
    {1, "MnQUIT_Cmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "キャンセルコマンド"), nullptr},
    {2, "MnQUIT_Cmd1", QT_TRANSLATE_NOOP("kx9::MainMenu", "レスポンスなし"), nullptr},
    {2, "MnQUIT_Cmd2", QT_TRANSLATE_NOOP("kx9::MainMenu", "常にACKを返す"), nullptr},
    {2, "MnQUIT_Cmd3", QT_TRANSLATE_NOOP("kx9::MainMenu", "ACK/NACKを返す"), nullptr},
    {1, "MnCommCommand", "CommCommand", nullptr},
    {2, "MnCommRead1", "Read", nullptr},
    {2, "MnCommWrite1", "Write", nullptr},
    {2, "MnTransmit1", "Transmit", nullptr},
    {1, "-", nullptr, nullptr},
    {1, "Inventory16Slots1", QT_TRANSLATE_NOOP("kx9::MainMenu", "Inventory16Slotsコマンド..."), nullptr},
    {1, "ReadLoop1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ReadLoopコマンド..."), nullptr},
    {1, "ReadLoopPolling1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ReadLoop Pollingコマンド"), nullptr},
    {2, "MnRDLoopPolCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "スタート"), nullptr},
    {2, "MnRDLoopPolGet", QT_TRANSLATE_NOOP("kx9::MainMenu", "データ受信"), nullptr},
    {1, "MnCmdOutp", QT_TRANSLATE_NOOP("kx9::MainMenu", "コマンド発行..."), nullptr},
    {1, "-MnCmdOutpSepa", nullptr, nullptr},
    {1, "MnTagData1", "Tag Data...", nullptr},

    {0, "MnISO15693", QT_TRANSLATE_NOOP("kx9::MainMenu", "ISO15693コマンド"), nullptr},
    {1, "MnInventory", "Inventory", nullptr},
    {2, "MnInventory1Slot1", "1 Slot", "Ctrl+F1"},
    {2, "MnInventory16Slots1", "16 Slots", nullptr},
    {1, "Inventory21", "Inventory2", "Ctrl+F2"},
    {1, "MnStayQuit", "StayQuiet", "Ctrl+F3"},
    {1, "MnReadSingleBlock", "ReadSingleBlock", "Ctrl+F4"},
    {1, "MnWriteSingleBlock", "WriteSingleBlock", "Ctrl+F5"},
    {1, "MnLockBlock", "LockBlock", nullptr},
    {1, "MnReadMultiBlock", "ReadMultiBlock", "Ctrl+F6"},
    {1, "MnWriteMultiBlock", "WriteMultiBlock", nullptr},
    {1, "MnSelectTag", "SelectTag", nullptr},
    {1, "MnResetToReady", "ResetToReady", "Ctrl+F7"},
    {1, "MnWriteAFI", "WriteAFI", "Ctrl+F8"},
    {1, "MnLockAFI", "LockAFI", nullptr},
    {1, "MnWrietDSFID", "WrietDSFID", "Ctrl+F9"},
    {1, "MNLockDSFID", "LockDSFID", nullptr},
    {1, "MnGetSystemInfo", "GetSystemInfo", "Ctrl+F10"},
    {1, "MnGetMBlockSecSt", "GetMBlockSecSt", "Ctrl+F11"},
    {1, "MnWrite2Blocks", "Write2Blocks", nullptr},
    {1, "MnLock2Blocks", "Lock2Blocks", nullptr},
    {1, "-", nullptr, nullptr},
    {1, "Read1BlockSelect1", "Read1Block(Select)", nullptr},
    {1, "Write1BlockSelect1", "Write1Block(Select)", nullptr},
    {1, "-", nullptr, nullptr},
    {1, "N14", QT_TRANSLATE_NOOP("kx9::MainMenu", "コマンドダイアログの実行..."), nullptr},

    {0, "MnMyd", QT_TRANSLATE_NOOP("kx9::MainMenu", "my-dコマンド"), nullptr},
    {1, "MnMydRead1", "Read", nullptr},
    {1, "MnMydWrite1", "Write", nullptr},
    {1, "MnMydWriteByte1", "WriteByte", nullptr},
    {1, "MnMydWriteReread1", "WriteReread", nullptr},

    {0, "MnCustomCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "カスタムコマンド"), nullptr},
    {1, "MnTI", "TI", nullptr},
    {2, "MnTIInventoryRead", "Inventory Read", nullptr},
    {3, "MnTIInventoryRead11", "1", nullptr},
    {3, "MnTIInventoryRead161", "16", nullptr},
    {2, "MnTIInventoryMultiRead", "Inventory Multi Read", nullptr},
    {3, "MnTIInventoryMultiRead11", "1", nullptr},
    {3, "MnTIInventoryMultiRead161", "16", nullptr},
    {2, "MnTIInventoryGetSystemInfo", "Inventory GetSystemInfo", nullptr},
    {3, "MnTIInventoryGetSystemInfo11", "1", nullptr},
    {3, "MnTIInventoryGetSystemInfo161", "16", nullptr},
    {2, "MnTIInventoryGetSecInfo", "Inventory GetSecInfo", nullptr},
    {3, "MnTIInventoryGetSecInfo11", "1", nullptr},
    {3, "MnTIInventoryGetSecInfo161", "16", nullptr},
    {1, "MnTILight", "TI Light", nullptr},
    {2, "MnWrLightPass", QT_TRANSLATE_NOOP("kx9::MainMenu", "パスワードの書き込み..."), nullptr},
    {2, "MnSetRP", QT_TRANSLATE_NOOP("kx9::MainMenu", "RPのセット（PWD有効）"), nullptr},
    {2, "MnLightAFI1", QT_TRANSLATE_NOOP("kx9::MainMenu", "AFI値の設定..."), nullptr},
    {2, "WriteSingleBlockPwd1", "WriteSingleBlockPwd", nullptr},
    {2, "MnKill1", "Kill", nullptr},
    {1, "MnPhilips", QT_TRANSLATE_NOOP("kx9::MainMenu", "フィリップス"), nullptr},
    {2, "InventoryRead1", "Inventory Read", nullptr},
    {3, "InventoryRead11", "1", nullptr},
    {3, "InventoryRead161", "16", nullptr},
    {2, "FastInventoryRead1", "Fast Inventory Read", nullptr},
    {3, "FastInventoryRead11", "1", nullptr},
    {3, "FastInventoryRead161", "16", nullptr},
    {2, "MnSetEAS1", "Set EAS", nullptr},
    {2, "MnResetEAS1", "Reset EAS", nullptr},
    {2, "MnLockEAS1", "Lock EAS", nullptr},
    {2, "MnEASAlarm1", "EAS Alarm", nullptr},
    {1, "MnFujitsu", QT_TRANSLATE_NOOP("kx9::MainMenu", "富士通"), nullptr},
    {2, "MnMB89EAS1", "EAS", nullptr},
    {2, "MnFujiWriteEAS", "Write EAS", nullptr},
    {3, "MnFujiEASON", "ON", nullptr},
    {3, "MnFujiEASOFF", "OFF", nullptr},
    {2, "MnMB89Refresh", "Refresh", nullptr},
    {2, "MnMB89ReadMulitiBlocksUnlimited1", "Read Muliti Blocks Unlimited", nullptr},
    {1, "MnSTMicro", QT_TRANSLATE_NOOP("kx9::MainMenu", "STマイクロ"), nullptr},
    {2, "MnACTIVATEEAS1", "ACTIVATE EAS", nullptr},
    {2, "MnDEACTIVATEEAS1", "DEACTIVATE EAS", nullptr},
    {2, "POOLEAS1", "POOL EAS", nullptr},

    {0, "MnTagit", QT_TRANSLATE_NOOP("kx9::MainMenu", "TAG-ITコマンド"), nullptr},
    {1, "MnGetBlock", "GetBlock", nullptr},
    {1, "MnGetVersion", "GetVersion", nullptr},
    {1, "MnPutBlock", "PutBlock", nullptr},
    {1, "MnPutBlockLock", "PutBlockLock", nullptr},
    {1, "MnLockBlock2", "LockBlock", nullptr},
    {1, "MnSID_Poll", "SID_Poll", nullptr},
    {1, "MnQuiet", "Quiet", nullptr},

    {0, "MnGateCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "ゲート用コマンド"), nullptr},
    {1, "MnGateMode", QT_TRANSLATE_NOOP("kx9::MainMenu", "動作モード"), nullptr},
    {1, "MnGeteEEPROM", QT_TRANSLATE_NOOP("kx9::MainMenu", "EEPROMデータ"), nullptr},
    {1, "MnGateDispOutSate", QT_TRANSLATE_NOOP("kx9::MainMenu", "表示＆出力状態"), nullptr},
    {1, "MnSensorState", QT_TRANSLATE_NOOP("kx9::MainMenu", "センサー状態"), nullptr},
    {1, "MnGateEEPROM_READ", "EEPROM_READ", nullptr},
    {1, "MnGateEEPROM_WRITE", "EEPROM_WRITE", nullptr},
    {1, "MnCountEEPROM", QT_TRANSLATE_NOOP("kx9::MainMenu", "人数カウント設定..."), nullptr},
    {1, "MnCountData", QT_TRANSLATE_NOOP("kx9::MainMenu", "人数カウントデータ..."), nullptr},
    {1, "MnContTimgRes", QT_TRANSLATE_NOOP("kx9::MainMenu", "人数カウントのタイミングのリセット"), nullptr},
    {1, "MnMelodyLEDCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "メロディ、ランプ制御コマンド..."), nullptr},
    {1, "MnDispCountDlg", QT_TRANSLATE_NOOP("kx9::MainMenu", "人数カウントダイアログ..."), nullptr},

    {0, "W301", QT_TRANSLATE_NOOP("kx9::MainMenu", "W30用コマンド"), nullptr},
    {1, "MnW30outinfo", QT_TRANSLATE_NOOP("kx9::MainMenu", "表示＆出力状態..."), nullptr},
    {1, "MnW30mcountvalu", QT_TRANSLATE_NOOP("kx9::MainMenu", "カウント値..."), nullptr},
    {1, "MnW30spkvolume", QT_TRANSLATE_NOOP("kx9::MainMenu", "電子ボリューム値..."), nullptr},
    {1, "MnW30ROM1", QT_TRANSLATE_NOOP("kx9::MainMenu", "W30 ROMバージョン"), nullptr},
    {1, "MnW30GetType", QT_TRANSLATE_NOOP("kx9::MainMenu", "W30 機種名取得"), nullptr},
    {1, "MnW30GCount", QT_TRANSLATE_NOOP("kx9::MainMenu", "人数カウントダイアログ..."), nullptr},
    {1, "-MnW30_Sepa", nullptr, nullptr},
    {1, "MnW30ReStart", QT_TRANSLATE_NOOP("kx9::MainMenu", "リスタート"), nullptr},
    {1, "MnW30Bps", QT_TRANSLATE_NOOP("kx9::MainMenu", "通信スピード取得・設定..."), nullptr},
    {1, "MnW30ProgMode", QT_TRANSLATE_NOOP("kx9::MainMenu", "ファーム書き込みモード"), nullptr},
    {1, "IOBEEPROMCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "IOボードEEPROM初期化コマンド"), nullptr},

    {0, "MnSetting", QT_TRANSLATE_NOOP("kx9::MainMenu", "設定"), nullptr},
    {1, "MnSetModeMenu", QT_TRANSLATE_NOOP("kx9::MainMenu", "モード設定"), nullptr},
    {2, "MnSetMode2", QT_TRANSLATE_NOOP("kx9::MainMenu", "モード設定..."), nullptr},
    {2, "MnModeSet3", QT_TRANSLATE_NOOP("kx9::MainMenu", "モード設定（EEPRON）..."), nullptr},
    {1, "MnSetDousa", QT_TRANSLATE_NOOP("kx9::MainMenu", "動作モードの設定..."), nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnSetUserCode", QT_TRANSLATE_NOOP("kx9::MainMenu", "ユーザーコード..."), nullptr},
    {1, "MnSetAFI", QT_TRANSLATE_NOOP("kx9::MainMenu", "AFIの設定..."), nullptr},
    {1, "MnSetMemSW", QT_TRANSLATE_NOOP("kx9::MainMenu", "メモリースイッチ..."), nullptr},
    {1, "MnSetWaitTimer", QT_TRANSLATE_NOOP("kx9::MainMenu", "ウエイトタイマーの設定..."), nullptr},
    {1, "MnSetPara3", QT_TRANSLATE_NOOP("kx9::MainMenu", "R/Wのパラメータ設定..."), "Ctrl+Alt+P"},
    {1, "MnConfig1", QT_TRANSLATE_NOOP("kx9::MainMenu", "環境設定..."), nullptr},
    {1, "MnParamData", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータデータ"), nullptr},
    {2, "MnParamData1", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ1"), nullptr},
    {2, "MnParamData2", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ2"), nullptr},
    {2, "MnParamData3", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ3"), nullptr},
    {2, "MnParamData4", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ4"), nullptr},
    {2, "MnParamData5", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ5"), nullptr},
    {2, "MnParamData6", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ6"), nullptr},
    {2, "MnParamData7", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ7"), nullptr},
    {2, "MnParamData8", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ8"), nullptr},
    {2, "MnParamData9", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ9"), nullptr},
    {2, "MnParamData10", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ10"), nullptr},
    {2, "MnParamData11", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ11"), nullptr},
    {2, "MnParamData12", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ12"), nullptr},
    {2, "MnParamData13", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ13"), nullptr},
    {2, "MnParamData14", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ14"), nullptr},
    {2, "MnParamData15", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ15"), nullptr},
    {2, "MnParamData16", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ16"), nullptr},
    {1, "MnScanMode1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ScanMode値の設定..."), nullptr},
    {1, "MnSetEEPROM", QT_TRANSLATE_NOOP("kx9::MainMenu", "EEPROMの設定..."), nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnSetRetry", QT_TRANSLATE_NOOP("kx9::MainMenu", "リトライ回数の設定"), nullptr},
    {1, "EEPROM21", QT_TRANSLATE_NOOP("kx9::MainMenu", "EEPROM2の設定..."), nullptr},
    {1, "MnSetRWIDNUM", QT_TRANSLATE_NOOP("kx9::MainMenu", "Ｒ／ＷのＩＤの登録"), nullptr},
    {1, "MnSetAnci", QT_TRANSLATE_NOOP("kx9::MainMenu", "アンチコリジョン設定"), nullptr},
    {2, "MnAntiNormal", QT_TRANSLATE_NOOP("kx9::MainMenu", "通常処理"), nullptr},
    {2, "MnAntiFast", QT_TRANSLATE_NOOP("kx9::MainMenu", "高速処理"), nullptr},
    {1, "MnSetBuz", QT_TRANSLATE_NOOP("kx9::MainMenu", "ブザーの選択"), nullptr},
    {2, "MnSetBuz_1", QT_TRANSLATE_NOOP("kx9::MainMenu", "他励式ブザー"), nullptr},
    {2, "MnSetBuz_2", QT_TRANSLATE_NOOP("kx9::MainMenu", "自励式ブザー"), nullptr},
    {1, "MnNoReadCmd", QT_TRANSLATE_NOOP("kx9::MainMenu", "ノーリードコマンド"), nullptr},
    {2, "MnNoReadCmd_OFF", QT_TRANSLATE_NOOP("kx9::MainMenu", "使用しない"), nullptr},
    {2, "MnNoReadCmd_ON", QT_TRANSLATE_NOOP("kx9::MainMenu", "使用する"), nullptr},
    {1, "MnBuzFreq", QT_TRANSLATE_NOOP("kx9::MainMenu", "ブザーの周波数"), nullptr},
    {2, "MnBuzFreq5KHz", "5KHz", nullptr},
    {2, "MnBuzFreq2KHz", QT_TRANSLATE_NOOP("kx9::MainMenu", "2KHｚ（可変）"), nullptr},
    {1, "MnAFI1", QT_TRANSLATE_NOOP("kx9::MainMenu", "AFI値の指定"), nullptr},
    {2, "MnAFIOff", QT_TRANSLATE_NOOP("kx9::MainMenu", "指定しない"), nullptr},
    {2, "MnAFIOn", QT_TRANSLATE_NOOP("kx9::MainMenu", "指定する"), nullptr},
    {1, "MnInventoryAFI1", QT_TRANSLATE_NOOP("kx9::MainMenu", "Inventory時のAFI"), nullptr},
    {2, "MnInventoryAFI_OFF", QT_TRANSLATE_NOOP("kx9::MainMenu", "指定しない"), nullptr},
    {2, "MnInventoryAFI_ON", QT_TRANSLATE_NOOP("kx9::MainMenu", "指定する"), nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnAntSwitch", QT_TRANSLATE_NOOP("kx9::MainMenu", "アンテナ切替の設定"), nullptr},
    {2, "MnKX9P80C1", "KX9-P80C...", nullptr},
    {2, "MnSelAnt2", QT_TRANSLATE_NOOP("kx9::MainMenu", "切替基板使用..."), nullptr},
    {1, "MnSetIO1", QT_TRANSLATE_NOOP("kx9::MainMenu", "I/Oポートの設定..."), nullptr},
    {1, "MnSelAntena", QT_TRANSLATE_NOOP("kx9::MainMenu", "アンテナの選択..."), nullptr},
    {1, "MnEnableEAS1", QT_TRANSLATE_NOOP("kx9::MainMenu", "EASモードの設定..."), nullptr},
    {1, "MnDoubleReadTime", QT_TRANSLATE_NOOP("kx9::MainMenu", "２度読み禁止時間"), nullptr},
    {1, "MnTimingReg", QT_TRANSLATE_NOOP("kx9::MainMenu", "Timing Registerの設定..."), nullptr},
    {1, "MnTxOffTime", QT_TRANSLATE_NOOP("kx9::MainMenu", "TXｏｆｆ時間の設定..."), nullptr},
    {1, "MnBlockSize", QT_TRANSLATE_NOOP("kx9::MainMenu", "ブロックサイズの設定"), nullptr},
    {1, "MnAntennaSet", QT_TRANSLATE_NOOP("kx9::MainMenu", "アンテナ設定..."), nullptr},
    {1, "MnInvTrigger", QT_TRANSLATE_NOOP("kx9::MainMenu", "インベントリ時のトリガ入力"), nullptr},
    {2, "MnInvTriggerOff", QT_TRANSLATE_NOOP("kx9::MainMenu", "無効"), nullptr},
    {2, "MnInvTriggerOn", QT_TRANSLATE_NOOP("kx9::MainMenu", "有効"), nullptr},
    {1, "MnFreqSet", QT_TRANSLATE_NOOP("kx9::MainMenu", "周波数設定..."), nullptr},
    {1, "MnEASSet", QT_TRANSLATE_NOOP("kx9::MainMenu", "EASの設定"), nullptr},
    {2, "MnEASON1", "ON", nullptr},
    {2, "MnEASOFF1", "OFF", nullptr},
    {1, "MnSelTag", QT_TRANSLATE_NOOP("kx9::MainMenu", "タグの選択"), nullptr},
    {2, "MnSelTagTI", QT_TRANSLATE_NOOP("kx9::MainMenu", "TI,my-d,フィリップス"), nullptr},
    {2, "MnSelTagFuji", QT_TRANSLATE_NOOP("kx9::MainMenu", "富士通"), nullptr},
    {1, "MnRDLoop1", QT_TRANSLATE_NOOP("kx9::MainMenu", "RDLoopモードの設定..."), nullptr},
    {1, "MnTagTest1", QT_TRANSLATE_NOOP("kx9::MainMenu", "タグ検査モードの設定"), nullptr},
    {2, "MnTagTest1ON", "ON", nullptr},
    {2, "MnTagTest1OFF", "OFF", nullptr},
    {2, "MnTagTest1Para", QT_TRANSLATE_NOOP("kx9::MainMenu", "パラメータ"), nullptr},
    {1, "-", nullptr, nullptr},
    {1, "MnSetCOMPort", QT_TRANSLATE_NOOP("kx9::MainMenu", "COMポートの設定..."), nullptr},
    {1, "MnComPara", QT_TRANSLATE_NOOP("kx9::MainMenu", "通信パラメータ..."), nullptr},
    {1, "MnSetSpeed", QT_TRANSLATE_NOOP("kx9::MainMenu", "通信スピードの設定"), nullptr},
    {2, "Mn9600bps", "9600bps", nullptr},
    {2, "Mn192kbps", "19.2kbps", nullptr},
    {2, "Mn384kbps", "38.4kbps", nullptr},
    {1, "MnChkPort", QT_TRANSLATE_NOOP("kx9::MainMenu", "ポートチェック"), nullptr},
    {1, "MnSetTCPIP1", QT_TRANSLATE_NOOP("kx9::MainMenu", "LAN接続の設定..."), nullptr},
    {1, "MnPing", QT_TRANSLATE_NOOP("kx9::MainMenu", "PINGの実行..."), nullptr},
    {1, "MnTelnet1", QT_TRANSLATE_NOOP("kx9::MainMenu", "ネットワークボードの設定値..."), nullptr},

    {0, "MnHelp", QT_TRANSLATE_NOOP("kx9::MainMenu", "ヘルプ(&H)"), nullptr},
    {1, "MnAbout", QT_TRANSLATE_NOOP("kx9::MainMenu", "バージョン情報(&A)..."), nullptr},
};

} // namespace

// Walks kMainMenu once from top to bottom and creates every menu, submenu, separator and item,
// naming each one after its table line. It has to run before anything looks items up by
// objectName, such as connectOwnItems, ApplyFeatureSwitches and the Attach*Actions calls in the
// constructor. Running it twice would append a second set of menus.
void TKX9AppForm::buildMenus()
{
    // QMainWindow::menuBar() creates the bar on first use, so the bar exists from here on.
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Open menus by depth; a line with deeper lines after it opens a submenu.
    std::vector<QMenu *> open;
    // Kept as int so the lookahead test i + 1 < n compares signed values of the same type.
    const int n = int(std::size(kMainMenu));
    // An index loop rather than range-for, because deciding whether a line opens a submenu needs
    // to peek at the following line.
    for (int i = 0; i < n; ++i) {
        const MenuLine &line = kMainMenu[i];
        // Trims the stack of open menus to the menus that enclose this line. Example: after
        // "MnTIInventoryRead161" at depth 3, the stack holds MnCustomCmd, MnTI and
        // MnTIInventoryRead. The next line, "MnTIInventoryMultiRead" at depth 2, cuts it to
        // MnCustomCmd and MnTI, so the new submenu lands under MnTI.
        open.resize(line.depth);
        // Only depth-0 lines have no parent, and those always become menu-bar entries, so every
        // path that dereferences parentMenu has a depth of at least 1.
        QMenu *parentMenu = line.depth ? open.back() : nullptr;
        // Names in the table are plain ASCII, so Latin-1 conversion keeps them exactly.
        const QString name = QString::fromLatin1(line.name);
        // A separator line. The table places separators only at depth 1, where parentMenu is a
        // real menu.
        if (name.startsWith(QLatin1Char('-'))) {
            // The separator is a QAction owned by its menu, which is itself a descendant of the
            // window. findAction can therefore reach it by the name set next.
            QAction *sep = parentMenu->addSeparator();
            // "-" alone gives an empty name. "-MnCmdOutpSepa" gives "MnCmdOutpSepa", which
            // applyShownWhileSetRows shows or hides together with MnCmdOutp.
            sep->setObjectName(name.mid(1));
            // Separators are never pushed onto the stack, so the next line attaches to the same
            // menu as the separator did.
            continue;
        }
        // A top-level line is always a menu, even without children. A deeper line opens a submenu
        // only when the very next line is deeper. Example: "MnTxOnOff" at depth 1 is followed by
        // "MnTxON" at depth 2, so it becomes a submenu; "MnRestart" at depth 1 is followed by
        // another depth-1 line, so it becomes an item. The i + 1 < n test makes the last line,
        // "MnAbout", an item without reading past the table.
        const bool isMenu = line.depth == 0 || (i + 1 < n && kMainMenu[i + 1].depth > line.depth);
        // Translated here, at build time, so the translator has to be installed before this runs.
        // An '&' in a caption marks the mnemonic letter, and "&&", as in "LED&&BUZ", shows a
        // single literal ampersand.
        const QString caption = QCoreApplication::translate("kx9::MainMenu", line.caption);
        // Menu lines never take a shortcut, and they never become a triggerable leaf action of
        // their own.
        if (isMenu) {
            // Top-level menus go onto the bar and submenus into the menu that encloses them; the
            // bar or the parent menu shows the new menu.
            QMenu *m = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            // Naming the QMenu itself lets code that searches for a QMenu by objectName find the
            // menu widget.
            m->setObjectName(name);
            // The menuAction carries the same name, so findAction, which searches for QAction
            // children, returns it. setItemVisible and setItemEnabled then hide or disable the
            // whole submenu through that action, and setItemEnabled reaches the QMenu through
            // a->menu().
            m->menuAction()->setObjectName(name);
            // Becomes the parent for the deeper lines that follow, until a shallower line trims it
            // away at the next resize.
            open.push_back(m);
            continue;
        }
        // A leaf always has depth 1 or more, because depth-0 lines are menus, so parentMenu is
        // non-null here.
        QAction *a = parentMenu->addAction(caption);
        // The command actions attach to the item by this name; two leaves with the same name would
        // make findChild return only one of them.
        a->setObjectName(name);
        // Only leaf items get a shortcut. QKeySequence parses the portable text form, so
        // "Ctrl+Alt+A" maps to the platform's modifier keys.
        if (line.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(line.shortcut)));
    }
}

} // namespace kx9
