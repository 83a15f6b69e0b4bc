-- library osv
-- AlertLogPkg: a protected tree of alert and log IDs held through access types to records of lines
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.TextUtilPkg.all;

package AlertLogPkg is
  type AlertType is (FAILURE, ERROR, WARNING);
  type AlertIndexType is range AlertType'pos(FAILURE) to AlertType'pos(WARNING);
  type AlertCountType is array (AlertType) of integer;
  type AlertEnableType is array (AlertType) of boolean;
  type LogType is (ALWAYS, DEBUG, FINAL, INFO, PASSED);
  subtype LogIndexType is LogType range DEBUG to PASSED;
  type LogEnableType is array (LogIndexType) of boolean;

  type AlertLogIDType is range integer'low to integer'high;
  type AlertLogIDVectorType is array (integer range <>) of AlertLogIDType;
  constant ALERTLOG_BASE_ID : AlertLogIDType := 0;
  constant ALERT_DEFAULT_ID : AlertLogIDType := ALERTLOG_BASE_ID + 1;
  constant OSVVM_ALERTLOG_ID : AlertLogIDType := ALERTLOG_BASE_ID + 2;

  function "+" (L, R : AlertCountType) return AlertCountType;
  function SumAlertCount (AlertCount : AlertCountType) return integer;

  type AlertLogStructPType is protected
    procedure SetAlertLogName (Name : string);
    impure function GetAlertLogName return string;
    impure function NewID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID;
                           CreateHierarchy : boolean := true) return AlertLogIDType;
    impure function GetAlertLogID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertLogIDType;
    impure function GetName (AlertLogID : AlertLogIDType) return string;
    procedure Alert (AlertLogID : AlertLogIDType; message : string; level : AlertType := ERROR);
    procedure Log (AlertLogID : AlertLogIDType; message : string; level : LogType := ALWAYS; Enable : boolean := false);
    procedure SetAlertEnable (AlertLogID : AlertLogIDType; Level : AlertType; Enable : boolean);
    procedure SetLogEnable (AlertLogID : AlertLogIDType; Level : LogIndexType; Enable : boolean);
    impure function GetAlertCount (AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType;
    impure function GetLogEnable (AlertLogID : AlertLogIDType; Level : LogIndexType) return boolean;
    impure function IsLogEnabled (AlertLogID : AlertLogIDType; Level : LogType) return boolean;
    procedure ReportAlerts (Name : string := ""; ExternalErrors : AlertCountType := (others => 0));
    procedure Deallocate;
  end protected AlertLogStructPType;

  shared variable AlertLogStruct : AlertLogStructPType;

  procedure SetAlertLogName (Name : string);
  impure function GetAlertLogID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertLogIDType;
  procedure Alert (AlertLogID : AlertLogIDType; Message : string; Level : AlertType := ERROR);
  procedure Alert (Message : string; Level : AlertType := ERROR);
  procedure AlertIf (AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR);
  procedure AlertIf (condition : boolean; Message : string; Level : AlertType := ERROR);
  impure function AlertIf (AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR) return boolean;
  procedure AlertIfEqual (AlertLogID : AlertLogIDType; L, R : integer; Message : string; Level : AlertType := ERROR);
  procedure AlertIfEqual (AlertLogID : AlertLogIDType; L, R : std_logic_vector; Message : string; Level : AlertType := ERROR);
  procedure AlertIfEqual (AlertLogID : AlertLogIDType; L, R : string; Message : string; Level : AlertType := ERROR);
  procedure AlertIfNotEqual (AlertLogID : AlertLogIDType; L, R : integer; Message : string; Level : AlertType := ERROR);
  procedure AlertIfNotEqual (AlertLogID : AlertLogIDType; L, R : std_logic_vector; Message : string; Level : AlertType := ERROR);
  procedure AffirmIf (AlertLogID : AlertLogIDType; condition : boolean; ReceivedMessage : string; ExpectedMessage : string := "");
  procedure AffirmIfEqual (AlertLogID : AlertLogIDType; Received, Expected : integer; Message : string := "");
  procedure AffirmIfEqual (AlertLogID : AlertLogIDType; Received, Expected : std_logic_vector; Message : string := "");
  procedure AffirmIfEqual (AlertLogID : AlertLogIDType; Received, Expected : string; Message : string := "");
  procedure Log (AlertLogID : AlertLogIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := false);
  procedure Log (Message : string; Level : LogType := ALWAYS; Enable : boolean := false);
  procedure SetLogEnable (AlertLogID : AlertLogIDType; Level : LogIndexType; Enable : boolean);
  procedure SetLogEnable (Level : LogIndexType; Enable : boolean);
  impure function GetAlertCount (AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType;
  impure function GetAlertCount (AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return integer;
  procedure ReportAlerts (Name : string := ""; ExternalErrors : AlertCountType := (others => 0));
  impure function IsLogEnabled (AlertLogID : AlertLogIDType; Level : LogType) return boolean;
  alias AlertIfNotDiff is AlertIfNotEqual [AlertLogIDType, integer, integer, string, AlertType];
end package AlertLogPkg;

package body AlertLogPkg is
  function "+" (L, R : AlertCountType) return AlertCountType is
    variable Result : AlertCountType;
  begin
    for i in AlertType loop
      Result(i) := L(i) + R(i);
    end loop;
    return Result;
  end function;

  function SumAlertCount (AlertCount : AlertCountType) return integer is
  begin
    return AlertCount(FAILURE) + AlertCount(ERROR) + AlertCount(WARNING);
  end function;

  type AlertLogStructPType is protected body
    type AlertLogRecType is record
      Name : line;
      ParentID : AlertLogIDType;
      AlertCount : AlertCountType;
      AlertEnabled : AlertEnableType;
      LogEnabled : LogEnableType;
    end record AlertLogRecType;
    type AlertLogRecPtrType is access AlertLogRecType;
    type AlertLogArrayType is array (AlertLogIDType range <>) of AlertLogRecPtrType;
    type AlertLogArrayPtrType is access AlertLogArrayType;

    variable AlertLogPtr : AlertLogArrayPtrType;
    variable NumAllocatedAlertLogIDs : AlertLogIDType := 0;
    variable NumAlertLogIDs : AlertLogIDType := 0;
    variable AlertLogNamePtr : line := new string'("AlertLogTop");
    variable GlobalAlertEnabled : boolean := true;

    procedure GrowAlertStructure (NewNumAlertLogIDs : AlertLogIDType) is
      variable oldAlertLogPtr : AlertLogArrayPtrType;
    begin
      if AlertLogPtr = null then
        AlertLogPtr := new AlertLogArrayType(ALERTLOG_BASE_ID to NewNumAlertLogIDs);
      else
        oldAlertLogPtr := AlertLogPtr;
        AlertLogPtr := new AlertLogArrayType(ALERTLOG_BASE_ID to NewNumAlertLogIDs);
        AlertLogPtr(ALERTLOG_BASE_ID to NumAllocatedAlertLogIDs) := oldAlertLogPtr.all;
        deallocate(oldAlertLogPtr);
      end if;
      NumAllocatedAlertLogIDs := NewNumAlertLogIDs;
    end procedure;

    procedure NewAlertLogRec (AlertLogID : AlertLogIDType; Name : string; ParentID : AlertLogIDType) is
    begin
      if AlertLogPtr = null or AlertLogID > NumAllocatedAlertLogIDs then
        GrowAlertStructure(AlertLogID + 8);
      end if;
      AlertLogPtr(AlertLogID) := new AlertLogRecType;
      AlertLogPtr(AlertLogID).Name := new string'(Name);
      AlertLogPtr(AlertLogID).ParentID := ParentID;
      AlertLogPtr(AlertLogID).AlertCount := (others => 0);
      AlertLogPtr(AlertLogID).AlertEnabled := (others => true);
      AlertLogPtr(AlertLogID).LogEnabled := (PASSED => true, others => false);
    end procedure;

    procedure Initialize is
    begin
      if NumAlertLogIDs = 0 then
        NewAlertLogRec(ALERTLOG_BASE_ID, "AlertLogTop", ALERTLOG_BASE_ID);
        NewAlertLogRec(ALERT_DEFAULT_ID, "Default", ALERTLOG_BASE_ID);
        NewAlertLogRec(OSVVM_ALERTLOG_ID, "OSVVM", ALERTLOG_BASE_ID);
        NumAlertLogIDs := OSVVM_ALERTLOG_ID;
      end if;
    end procedure;

    procedure SetAlertLogName (Name : string) is
    begin
      Initialize;
      deallocate(AlertLogNamePtr);
      AlertLogNamePtr := new string'(Name);
      deallocate(AlertLogPtr(ALERTLOG_BASE_ID).Name);
      AlertLogPtr(ALERTLOG_BASE_ID).Name := new string'(Name);
    end procedure;

    impure function GetAlertLogName return string is
    begin
      return AlertLogNamePtr.all;
    end function;

    impure function FindAlertLogID (Name : string; ParentID : AlertLogIDType) return AlertLogIDType is
    begin
      for i in ALERTLOG_BASE_ID to NumAlertLogIDs loop
        if AlertLogPtr(i).Name.all = Name and AlertLogPtr(i).ParentID = ParentID then
          return i;
        end if;
      end loop;
      return -1;
    end function;

    impure function NewID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID;
                           CreateHierarchy : boolean := true) return AlertLogIDType is
      variable Found : AlertLogIDType;
    begin
      Initialize;
      Found := FindAlertLogID(Name, ParentID);
      if Found >= 0 then
        return Found;
      end if;
      NumAlertLogIDs := NumAlertLogIDs + 1;
      NewAlertLogRec(NumAlertLogIDs, Name, ParentID);
      return NumAlertLogIDs;
    end function;

    impure function GetAlertLogID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertLogIDType is
    begin
      return NewID(Name, ParentID);
    end function;

    impure function GetName (AlertLogID : AlertLogIDType) return string is
    begin
      Initialize;
      return AlertLogPtr(AlertLogID).Name.all;
    end function;

    procedure IncAlertCount (AlertLogID : AlertLogIDType; Level : AlertType) is
      variable ID : AlertLogIDType := AlertLogID;
    begin
      loop
        AlertLogPtr(ID).AlertCount(Level) := AlertLogPtr(ID).AlertCount(Level) + 1;
        exit when ID = ALERTLOG_BASE_ID;
        ID := AlertLogPtr(ID).ParentID;
      end loop;
    end procedure;

    procedure Alert (AlertLogID : AlertLogIDType; message : string; level : AlertType := ERROR) is
      variable buf : line;
      constant LevelNames : string(1 to 7) := "FAILURE";
    begin
      Initialize;
      if GlobalAlertEnabled and AlertLogPtr(AlertLogID).AlertEnabled(level) then
        write(buf, "%% Alert " & ResizeString(AlertType'image(level), 7) & " in " &
                   AlertLogPtr(AlertLogID).Name.all & ", " & message);
        writeline(output, buf);
        IncAlertCount(AlertLogID, level);
      end if;
    end procedure;

    procedure Log (AlertLogID : AlertLogIDType; message : string; level : LogType := ALWAYS; Enable : boolean := false) is
      variable buf : line;
    begin
      Initialize;
      if Enable or IsLogEnabled(AlertLogID, level) then
        swrite(buf, "%% Log   " & ToUpper(LogType'image(level)) & " in ");
        write(buf, AlertLogPtr(AlertLogID).Name.all & ", " & message);
        writeline(output, buf);
      end if;
    end procedure;

    procedure SetAlertEnable (AlertLogID : AlertLogIDType; Level : AlertType; Enable : boolean) is
    begin
      Initialize;
      AlertLogPtr(AlertLogID).AlertEnabled(Level) := Enable;
    end procedure;

    procedure SetLogEnable (AlertLogID : AlertLogIDType; Level : LogIndexType; Enable : boolean) is
    begin
      Initialize;
      AlertLogPtr(AlertLogID).LogEnabled(Level) := Enable;
    end procedure;

    impure function GetAlertCount (AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType is
    begin
      Initialize;
      return AlertLogPtr(AlertLogID).AlertCount;
    end function;

    impure function GetLogEnable (AlertLogID : AlertLogIDType; Level : LogIndexType) return boolean is
    begin
      Initialize;
      return AlertLogPtr(AlertLogID).LogEnabled(Level);
    end function;

    impure function IsLogEnabled (AlertLogID : AlertLogIDType; Level : LogType) return boolean is
    begin
      if Level = ALWAYS then
        return true;
      end if;
      return GetLogEnable(AlertLogID, Level);
    end function;

    procedure ReportAlerts (Name : string := ""; ExternalErrors : AlertCountType := (others => 0)) is
      variable buf : line;
      variable Total : AlertCountType;
    begin
      Initialize;
      Total := AlertLogPtr(ALERTLOG_BASE_ID).AlertCount + ExternalErrors;
      if SumAlertCount(Total) = 0 then
        write(buf, "%% DONE  PASSED  " & IfElse(Name'length > 0, Name, AlertLogNamePtr.all));
      else
        write(buf, "%% DONE  FAILED  " & IfElse(Name'length > 0, Name, AlertLogNamePtr.all) &
                   "  Total Error(s) = " & integer'image(SumAlertCount(Total)));
        write(buf, string'("  Failures: ") & to_string(Total(FAILURE)) & "  Errors: " &
                   to_string(Total(ERROR)) & "  Warnings: " & to_string(Total(WARNING)));
      end if;
      writeline(output, buf);
    end procedure;

    procedure Deallocate is
    begin
      if AlertLogPtr /= null then
        for i in ALERTLOG_BASE_ID to NumAlertLogIDs loop
          deallocate(AlertLogPtr(i).Name);
          deallocate(AlertLogPtr(i));
        end loop;
        deallocate(AlertLogPtr);
      end if;
      NumAlertLogIDs := 0;
      NumAllocatedAlertLogIDs := 0;
    end procedure;
  end protected body AlertLogStructPType;

  procedure SetAlertLogName (Name : string) is
  begin
    AlertLogStruct.SetAlertLogName(Name);
  end procedure;

  impure function GetAlertLogID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertLogIDType is
  begin
    return AlertLogStruct.GetAlertLogID(Name, ParentID);
  end function;

  procedure Alert (AlertLogID : AlertLogIDType; Message : string; Level : AlertType := ERROR) is
  begin
    AlertLogStruct.Alert(AlertLogID, Message, Level);
  end procedure;

  procedure Alert (Message : string; Level : AlertType := ERROR) is
  begin
    AlertLogStruct.Alert(ALERT_DEFAULT_ID, Message, Level);
  end procedure;

  procedure AlertIf (AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR) is
  begin
    if condition then
      Alert(AlertLogID, Message, Level);
    end if;
  end procedure;

  procedure AlertIf (condition : boolean; Message : string; Level : AlertType := ERROR) is
  begin
    AlertIf(ALERT_DEFAULT_ID, condition, Message, Level);
  end procedure;

  impure function AlertIf (AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR) return boolean is
  begin
    AlertIf(AlertLogID, condition, Message, Level);
    return condition;
  end function;

  procedure AlertIfEqual (AlertLogID : AlertLogIDType; L, R : integer; Message : string; Level : AlertType := ERROR) is
  begin
    if L = R then
      Alert(AlertLogID, Message & " L = R, L = " & to_string(L) & "  R = " & to_string(R), Level);
    end if;
  end procedure;

  procedure AlertIfEqual (AlertLogID : AlertLogIDType; L, R : std_logic_vector; Message : string; Level : AlertType := ERROR) is
  begin
    if L ?= R then
      Alert(AlertLogID, Message & " L = R, L = " & to_hxstring(L) & "  R = " & to_hxstring(R), Level);
    end if;
  end procedure;

  procedure AlertIfEqual (AlertLogID : AlertLogIDType; L, R : string; Message : string; Level : AlertType := ERROR) is
  begin
    if L = R then
      Alert(AlertLogID, Message & " L = R, L = " & L & "  R = " & R, Level);
    end if;
  end procedure;

  procedure AlertIfNotEqual (AlertLogID : AlertLogIDType; L, R : integer; Message : string; Level : AlertType := ERROR) is
  begin
    if L /= R then
      Alert(AlertLogID, Message & " L /= R, L = " & to_string(L) & "  R = " & to_string(R), Level);
    end if;
  end procedure;

  procedure AlertIfNotEqual (AlertLogID : AlertLogIDType; L, R : std_logic_vector; Message : string; Level : AlertType := ERROR) is
  begin
    if not (L ?= R) then
      Alert(AlertLogID, Message & " L /= R, L = " & to_hxstring(L) & "  R = " & to_hxstring(R), Level);
    end if;
  end procedure;

  procedure AffirmIf (AlertLogID : AlertLogIDType; condition : boolean; ReceivedMessage : string; ExpectedMessage : string := "") is
  begin
    if condition then
      AlertLogStruct.Log(AlertLogID, ReceivedMessage & ExpectedMessage, PASSED);
    else
      AlertLogStruct.Alert(AlertLogID, ReceivedMessage & ExpectedMessage, ERROR);
    end if;
  end procedure;

  procedure AffirmIfEqual (AlertLogID : AlertLogIDType; Received, Expected : integer; Message : string := "") is
  begin
    AffirmIf(AlertLogID, Received = Expected, Message & " Received : " & to_string(Received),
             IfElse(Received = Expected, "", " ?= Expected : " & to_string(Expected)));
  end procedure;

  procedure AffirmIfEqual (AlertLogID : AlertLogIDType; Received, Expected : std_logic_vector; Message : string := "") is
  begin
    AffirmIf(AlertLogID, (Received ?= Expected) = '1', Message & " Received : " & to_hxstring(Received),
             IfElse(??(Received ?= Expected), "", " ?= Expected : " & to_hxstring(Expected)));
  end procedure;

  procedure AffirmIfEqual (AlertLogID : AlertLogIDType; Received, Expected : string; Message : string := "") is
  begin
    AffirmIf(AlertLogID, Received = Expected, Message & " Received : " & Received,
             IfElse(Received = Expected, "", " ?= Expected : " & Expected));
  end procedure;

  procedure Log (AlertLogID : AlertLogIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := false) is
  begin
    AlertLogStruct.Log(AlertLogID, Message, Level, Enable);
  end procedure;

  procedure Log (Message : string; Level : LogType := ALWAYS; Enable : boolean := false) is
  begin
    AlertLogStruct.Log(ALERT_DEFAULT_ID, Message, Level, Enable);
  end procedure;

  procedure SetLogEnable (AlertLogID : AlertLogIDType; Level : LogIndexType; Enable : boolean) is
  begin
    AlertLogStruct.SetLogEnable(AlertLogID, Level, Enable);
  end procedure;

  procedure SetLogEnable (Level : LogIndexType; Enable : boolean) is
  begin
    AlertLogStruct.SetLogEnable(ALERT_DEFAULT_ID, Level, Enable);
  end procedure;

  impure function GetAlertCount (AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType is
  begin
    return AlertLogStruct.GetAlertCount(AlertLogID);
  end function;

  impure function GetAlertCount (AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return integer is
  begin
    return SumAlertCount(AlertLogStruct.GetAlertCount(AlertLogID));
  end function;

  procedure ReportAlerts (Name : string := ""; ExternalErrors : AlertCountType := (others => 0)) is
  begin
    AlertLogStruct.ReportAlerts(Name, ExternalErrors);
  end procedure;

  impure function IsLogEnabled (AlertLogID : AlertLogIDType; Level : LogType) return boolean is
  begin
    return AlertLogStruct.IsLogEnabled(AlertLogID, Level);
  end function;
end package body AlertLogPkg;
