-- OSVVM-, VUnit- and UVVM-style verification packages in one library: alert and log trees, a sparse memory
-- and scoreboards from generic packages, randomization overloads, string operations, integer vector
-- pointers, loggers and checkers, a dictionary, and a bus functional model driving a register file.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package TextUtilPkg is
  constant LF_CHAR : character := LF;
  function IsUpper (constant C : character) return boolean;
  function ToUpper (constant C : character) return character;
  function ToUpper (constant S : string) return string;
  function ToLower (constant S : string) return string;
  function ResizeString (S : string; Size : natural; FillChar : character := ' ') return string;
  function IfElse (Expr : boolean; A, B : string) return string;
  function IfElse (Expr : boolean; A, B : integer) return integer;
  function IfElse (Expr : boolean; A, B : std_logic_vector) return std_logic_vector;
  function to_hxstring (A : std_ulogic_vector) return string;
  function to_hxstring (A : unsigned) return string;
  function to_hxstring (A : signed) return string;
  procedure SkipWhiteSpace (variable L : inout line; variable Empty : out boolean);
  procedure ReadUntilDelimiter (variable L : inout line; variable Name : inout line;
                                Delimiter : character := ',');
  function CountChar (S : string; C : character) return natural;
end package TextUtilPkg;

package body TextUtilPkg is
  function IsUpper (constant C : character) return boolean is
  begin
    return C >= 'A' and C <= 'Z';
  end function;

  function ToUpper (constant C : character) return character is
  begin
    if C >= 'a' and C <= 'z' then
      return character'val(character'pos(C) - 32);
    end if;
    return C;
  end function;

  function ToUpper (constant S : string) return string is
    variable R : string(1 to S'length) := S;
  begin
    for i in R'range loop
      R(i) := ToUpper(R(i));
    end loop;
    return R;
  end function;

  function ToLower (constant S : string) return string is
    variable R : string(S'range);
  begin
    for i in S'range loop
      if IsUpper(S(i)) then
        R(i) := character'val(character'pos(S(i)) + 32);
      else
        R(i) := S(i);
      end if;
    end loop;
    return R;
  end function;

  function ResizeString (S : string; Size : natural; FillChar : character := ' ') return string is
    alias aS : string(1 to S'length) is S;
    variable R : string(1 to Size) := (others => FillChar);
  begin
    if S'length >= Size then
      return aS(1 to Size);
    end if;
    R(1 to S'length) := aS;
    return R;
  end function;

  function IfElse (Expr : boolean; A, B : string) return string is
  begin
    if Expr then return A; else return B; end if;
  end function;

  function IfElse (Expr : boolean; A, B : integer) return integer is
  begin
    if Expr then return A; else return B; end if;
  end function;

  function IfElse (Expr : boolean; A, B : std_logic_vector) return std_logic_vector is
  begin
    if Expr then return A; else return B; end if;
  end function;

  function to_hxstring (A : std_ulogic_vector) return string is
    constant Padded : std_ulogic_vector(((A'length + 3) / 4) * 4 - 1 downto 0) :=
      std_ulogic_vector(resize(unsigned(A), ((A'length + 3) / 4) * 4));
  begin
    if is_x(A) then
      return (1 to (A'length + 3) / 4 => 'X');
    end if;
    return to_hstring(Padded);
  end function;

  function to_hxstring (A : unsigned) return string is
  begin
    return to_hxstring(std_ulogic_vector(A));
  end function;

  function to_hxstring (A : signed) return string is
  begin
    return to_hxstring(std_ulogic_vector(A));
  end function;

  procedure SkipWhiteSpace (variable L : inout line; variable Empty : out boolean) is
    variable Valid : boolean;
    variable Char : character;
  begin
    Empty := true;
    while L /= null and L.all'length > 0 loop
      Char := L.all(L'left);
      if Char = ' ' or Char = HT then
        read(L, Char, Valid);
        exit when not Valid;
      else
        Empty := false;
        return;
      end if;
    end loop;
  end procedure;

  procedure ReadUntilDelimiter (variable L : inout line; variable Name : inout line;
                                Delimiter : character := ',') is
    variable Char : character;
    variable Valid : boolean;
    variable Buf : string(1 to 256);
    variable N : natural := 0;
  begin
    deallocate(Name);
    while L /= null and L'length > 0 loop
      read(L, Char, Valid);
      exit when not Valid or Char = Delimiter;
      N := N + 1;
      Buf(N) := Char;
    end loop;
    Name := new string'(Buf(1 to N));
  end procedure;

  function CountChar (S : string; C : character) return natural is
    variable Count : natural := 0;
  begin
    for i in S'range loop
      if S(i) = C then Count := Count + 1; end if;
    end loop;
    return Count;
  end function;
end package body TextUtilPkg;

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

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;
use work.TextUtilPkg.all;
use std.textio.all;

package MemoryGenericPkg is
  generic (
    type MemoryBaseType;
    function SizeMemoryBaseType (Size : integer) return integer;
    function ToMemoryBaseType (A : std_logic_vector; Size : integer) return MemoryBaseType;
    function FromMemoryBaseType (A : MemoryBaseType; Size : integer) return std_logic_vector;
    function InitMemoryBaseType (Size : integer) return MemoryBaseType
  );
  type MemoryIdType is record
    ID : integer;
  end record MemoryIdType;
  type MemoryIdArrayType is array (integer range <>) of MemoryIdType;

  type MemoryPType is protected
    impure function NewID (Name : string; AddrWidth, DataWidth : integer;
                           ParentID : AlertLogIDType := OSVVM_ALERTLOG_ID) return MemoryIdType;
    procedure MemWrite (ID : MemoryIdType; Addr, Data : std_logic_vector);
    procedure MemBWrite (ID : MemoryIdType; Addr : std_logic_vector; VectorOfWords : std_logic_vector);
    impure function MemRead (ID : MemoryIdType; Addr : std_logic_vector) return std_logic_vector;
    procedure MemRead (ID : MemoryIdType; Addr : std_logic_vector; variable Data : out std_logic_vector);
    procedure MemErase (ID : MemoryIdType);
    impure function GetAddrWidth (ID : MemoryIdType) return integer;
    impure function GetDataWidth (ID : MemoryIdType) return integer;
    procedure Deallocate (ID : MemoryIdType);
  end protected MemoryPType;
end package MemoryGenericPkg;

package body MemoryGenericPkg is
  constant BLOCK_WIDTH : integer := 2;

  type MemoryPType is protected body
    type MemBlockType is array (integer range <>) of MemoryBaseType;
    type MemBlockPtrType is access MemBlockType;
    type MemArrayType is array (integer range <>) of MemBlockPtrType;
    type MemArrayPtrType is access MemArrayType;

    type MemStructType is record
      MemArrayPtr : MemArrayPtrType;
      AddrWidth : integer;
      DataWidth : natural;
      BlockWidth : natural;
      MemoryBaseTypeWidth : natural;
      AlertLogID : AlertLogIDType;
      Name : line;
    end record MemStructType;
    type ItemArrayType is array (integer range <>) of MemStructType;
    type ItemArrayPtrType is access ItemArrayType;

    variable Template : ItemArrayType(1 to 1) := (1 => (null, -1, 1, 0, 0, OSVVM_ALERTLOG_ID, null));
    variable MemStructPtr : ItemArrayPtrType := new ItemArrayType'(Template);
    variable NumItems : integer := 0;

    procedure GrowNumberItems (NewNumItems : integer) is
      variable oldMemStructPtr : ItemArrayPtrType;
    begin
      if NewNumItems > MemStructPtr'length then
        oldMemStructPtr := MemStructPtr;
        MemStructPtr := new ItemArrayType(1 to NewNumItems * 2);
        MemStructPtr(1 to NumItems) := oldMemStructPtr(1 to NumItems);
        deallocate(oldMemStructPtr);
      end if;
    end procedure;

    impure function NewID (Name : string; AddrWidth, DataWidth : integer;
                           ParentID : AlertLogIDType := OSVVM_ALERTLOG_ID) return MemoryIdType is
      constant BlockWidth : integer := minimum(BLOCK_WIDTH, AddrWidth);
    begin
      NumItems := NumItems + 1;
      GrowNumberItems(NumItems);
      MemStructPtr(NumItems).AddrWidth := AddrWidth;
      MemStructPtr(NumItems).DataWidth := DataWidth;
      MemStructPtr(NumItems).BlockWidth := BlockWidth;
      MemStructPtr(NumItems).MemoryBaseTypeWidth := SizeMemoryBaseType(DataWidth);
      MemStructPtr(NumItems).MemArrayPtr := new MemArrayType(0 to 2 ** (AddrWidth - BlockWidth) - 1);
      MemStructPtr(NumItems).AlertLogID := GetAlertLogID(Name, ParentID);
      MemStructPtr(NumItems).Name := new string'(Name);
      return (ID => NumItems);
    end function;

    procedure MemWrite (ID : MemoryIdType; Addr, Data : std_logic_vector) is
      variable BlockAddr, WordAddr : integer;
      alias aAddr : std_logic_vector(Addr'length - 1 downto 0) is Addr;
    begin
      if Addr'length /= MemStructPtr(ID.ID).AddrWidth then
        Alert(MemStructPtr(ID.ID).AlertLogID, "MemWrite: address width " & to_string(Addr'length) & " /= " & to_string(MemStructPtr(ID.ID).AddrWidth));
        return;
      end if;
      if is_x(Addr) then
        Alert(MemStructPtr(ID.ID).AlertLogID, "MemWrite: address has X");
        return;
      end if;
      BlockAddr := to_integer(unsigned(aAddr(aAddr'left downto MemStructPtr(ID.ID).BlockWidth)));
      WordAddr := to_integer(unsigned(aAddr(MemStructPtr(ID.ID).BlockWidth - 1 downto 0)));
      if MemStructPtr(ID.ID).MemArrayPtr(BlockAddr) = null then
        MemStructPtr(ID.ID).MemArrayPtr(BlockAddr) := new MemBlockType(0 to 2 ** MemStructPtr(ID.ID).BlockWidth - 1);
        for i in MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)'range loop
          MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)(i) := InitMemoryBaseType(MemStructPtr(ID.ID).DataWidth);
        end loop;
      end if;
      MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)(WordAddr) := ToMemoryBaseType(Data, MemStructPtr(ID.ID).DataWidth);
    end procedure;

    procedure MemBWrite (ID : MemoryIdType; Addr : std_logic_vector; VectorOfWords : std_logic_vector) is
      constant DataWidth : integer := MemStructPtr(ID.ID).DataWidth;
      constant NumWords : integer := VectorOfWords'length / DataWidth;
      alias aVector : std_logic_vector(VectorOfWords'length - 1 downto 0) is VectorOfWords;
      variable A : unsigned(Addr'range) := unsigned(Addr);
    begin
      for i in 0 to NumWords - 1 loop
        MemWrite(ID, std_logic_vector(A), aVector((i + 1) * DataWidth - 1 downto i * DataWidth));
        A := A + 1;
      end loop;
    end procedure;

    impure function MemRead (ID : MemoryIdType; Addr : std_logic_vector) return std_logic_vector is
      alias aAddr : std_logic_vector(Addr'length - 1 downto 0) is Addr;
      variable BlockAddr, WordAddr : integer;
      constant Undefined : std_logic_vector(MemStructPtr(ID.ID).DataWidth - 1 downto 0) := (others => 'U');
    begin
      if is_x(Addr) then
        return (MemStructPtr(ID.ID).DataWidth - 1 downto 0 => 'X');
      end if;
      BlockAddr := to_integer(unsigned(aAddr(aAddr'left downto MemStructPtr(ID.ID).BlockWidth)));
      WordAddr := to_integer(unsigned(aAddr(MemStructPtr(ID.ID).BlockWidth - 1 downto 0)));
      if MemStructPtr(ID.ID).MemArrayPtr(BlockAddr) = null then
        return Undefined;
      end if;
      return FromMemoryBaseType(MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)(WordAddr), MemStructPtr(ID.ID).DataWidth);
    end function;

    procedure MemRead (ID : MemoryIdType; Addr : std_logic_vector; variable Data : out std_logic_vector) is
    begin
      Data := MemRead(ID, Addr);
    end procedure;

    procedure MemErase (ID : MemoryIdType) is
    begin
      for i in MemStructPtr(ID.ID).MemArrayPtr'range loop
        deallocate(MemStructPtr(ID.ID).MemArrayPtr(i));
      end loop;
    end procedure;

    impure function GetAddrWidth (ID : MemoryIdType) return integer is
    begin
      return MemStructPtr(ID.ID).AddrWidth;
    end function;

    impure function GetDataWidth (ID : MemoryIdType) return integer is
    begin
      return MemStructPtr(ID.ID).DataWidth;
    end function;

    procedure Deallocate (ID : MemoryIdType) is
    begin
      MemErase(ID);
      deallocate(MemStructPtr(ID.ID).MemArrayPtr);
      deallocate(MemStructPtr(ID.ID).Name);
    end procedure;
  end protected body MemoryPType;
end package body MemoryGenericPkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package MemorySupportPkg is
  subtype MemoryBaseType is integer_vector(1 downto 0);
  function SizeMemoryBaseType (Size : integer) return integer;
  function ToMemoryBaseType (A : std_logic_vector; Size : integer) return integer_vector;
  function FromMemoryBaseType (A : integer_vector; Size : integer) return std_logic_vector;
  function InitMemoryBaseType (Size : integer) return integer_vector;
end package MemorySupportPkg;

package body MemorySupportPkg is
  function SizeMemoryBaseType (Size : integer) return integer is
  begin
    return MemoryBaseType'length;
  end function;

  function ToMemoryBaseType (A : std_logic_vector; Size : integer) return integer_vector is
    constant Words : integer := SizeMemoryBaseType(Size);
    variable Padded : std_logic_vector(Words * 30 - 1 downto 0) := (others => '0');
    variable Result : integer_vector(Words - 1 downto 0);
  begin
    if is_x(A) then
      return (Words - 1 downto 0 => -1);
    end if;
    Padded(A'length - 1 downto 0) := A;
    for i in Result'range loop
      Result(i) := to_integer(unsigned(Padded(i * 30 + 29 downto i * 30)));
    end loop;
    return Result;
  end function;

  function FromMemoryBaseType (A : integer_vector; Size : integer) return std_logic_vector is
    alias aA : integer_vector(A'length - 1 downto 0) is A;
    variable Padded : std_logic_vector(A'length * 30 - 1 downto 0);
  begin
    for i in aA'range loop
      if aA(i) < 0 then
        Padded(i * 30 + 29 downto i * 30) := (others => 'X');
      else
        Padded(i * 30 + 29 downto i * 30) := std_logic_vector(to_unsigned(aA(i), 30));
      end if;
    end loop;
    return Padded(Size - 1 downto 0);
  end function;

  function InitMemoryBaseType (Size : integer) return integer_vector is
  begin
    return (SizeMemoryBaseType(Size) - 1 downto 0 => -1);
  end function;
end package body MemorySupportPkg;

use work.MemorySupportPkg.all;
package MemoryPkg is new work.MemoryGenericPkg
  generic map (
    MemoryBaseType => MemoryBaseType,
    SizeMemoryBaseType => SizeMemoryBaseType,
    ToMemoryBaseType => ToMemoryBaseType,
    FromMemoryBaseType => FromMemoryBaseType,
    InitMemoryBaseType => InitMemoryBaseType
  );

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.AlertLogPkg.all;
use work.TextUtilPkg.all;

package ScoreboardGenericPkg is
  generic (
    type ExpectedType;
    type ActualType;
    function Match (Actual : ActualType; Expected : ExpectedType) return boolean;
    function expected_to_string (A : ExpectedType) return string;
    function actual_to_string (A : ActualType) return string
  );

  type ScoreboardIdType is record
    Id : integer;
  end record ScoreboardIdType;
  type ScoreboardIdArrayType is array (integer range <>) of ScoreboardIdType;
  type ScoreboardIdMatrixType is array (integer range <>, integer range <>) of ScoreboardIdType;

  type ScoreboardPType is protected
    impure function NewID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdType;
    impure function NewID (Name : string; X : integer_vector; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdArrayType;
    procedure Push (ID : ScoreboardIdType; Item : ExpectedType);
    procedure Push (ID : ScoreboardIdType; Tag : string; Item : ExpectedType);
    procedure Check (ID : ScoreboardIdType; ActualData : ActualType);
    procedure Check (ID : ScoreboardIdType; Tag : string; ActualData : ActualType);
    impure function Check (ID : ScoreboardIdType; ActualData : ActualType) return boolean;
    impure function Pop (ID : ScoreboardIdType) return ExpectedType;
    impure function Peek (ID : ScoreboardIdType) return ExpectedType;
    impure function Empty (ID : ScoreboardIdType) return boolean;
    impure function GetFifoCount (ID : ScoreboardIdType) return integer;
    impure function GetErrorCount (ID : ScoreboardIdType) return integer;
    impure function GetCheckCount (ID : ScoreboardIdType) return integer;
    impure function GetName (ID : ScoreboardIdType) return string;
  end protected ScoreboardPType;
end package ScoreboardGenericPkg;

package body ScoreboardGenericPkg is
  type ScoreboardPType is protected body
    type ExpectedPointerType is access ExpectedType;
    type ListType;
    type ListPointerType is access ListType;
    type ListType is record
      ItemNumber : integer;
      TagPtr : line;
      ExpectedPtr : ExpectedPointerType;
      NextPtr : ListPointerType;
    end record ListType;

    type ListArrayType is array (integer range <>) of ListPointerType;
    type ListArrayPointerType is access ListArrayType;
    type IntegerArrayPointerType is access integer_vector;
    type AlertLogIdArrayPointerType is access AlertLogIDVectorType;
    type LineArrayType is array (integer range <>) of line;
    type LineArrayPointerType is access LineArrayType;

    variable HeadPointer : ListArrayPointerType := new ListArrayType(1 to 1);
    variable TailPointer : ListArrayPointerType := new ListArrayType(1 to 1);
    variable ErrCntVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable CheckCountVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable ItemNumberVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable PopCountVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable AlertLogIDVar : AlertLogIdArrayPointerType := new AlertLogIDVectorType'(1 => OSVVM_ALERTLOG_ID);
    variable NameVar : LineArrayPointerType := new LineArrayType(1 to 1);
    variable NumItems : integer := 0;

    procedure GrowIntegerVector (variable Ptr : inout IntegerArrayPointerType; NewSize : integer) is
      variable Old : IntegerArrayPointerType := Ptr;
    begin
      Ptr := new integer_vector(1 to NewSize);
      Ptr.all := (Ptr'range => 0);
      Ptr(Old'range) := Old.all;
      deallocate(Old);
    end procedure;

    procedure GrowNumberItems (NewNumItems : integer) is
      variable OldHead, OldTail : ListArrayPointerType;
      variable OldIds : AlertLogIdArrayPointerType;
      variable OldNames : LineArrayPointerType;
    begin
      if NewNumItems <= HeadPointer'length then
        return;
      end if;
      OldHead := HeadPointer;
      OldTail := TailPointer;
      HeadPointer := new ListArrayType(1 to NewNumItems);
      TailPointer := new ListArrayType(1 to NewNumItems);
      HeadPointer(OldHead'range) := OldHead.all;
      TailPointer(OldTail'range) := OldTail.all;
      deallocate(OldHead);
      deallocate(OldTail);
      GrowIntegerVector(ErrCntVar, NewNumItems);
      GrowIntegerVector(CheckCountVar, NewNumItems);
      GrowIntegerVector(ItemNumberVar, NewNumItems);
      GrowIntegerVector(PopCountVar, NewNumItems);
      OldIds := AlertLogIDVar;
      AlertLogIDVar := new AlertLogIDVectorType(1 to NewNumItems);
      AlertLogIDVar(OldIds'range) := OldIds.all;
      deallocate(OldIds);
      OldNames := NameVar;
      NameVar := new LineArrayType(1 to NewNumItems);
      NameVar(OldNames'range) := OldNames.all;
      deallocate(OldNames);
    end procedure;

    impure function NewID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdType is
    begin
      NumItems := NumItems + 1;
      GrowNumberItems(NumItems);
      AlertLogIDVar(NumItems) := GetAlertLogID(Name, ParentID);
      NameVar(NumItems) := new string'(Name);
      return (Id => NumItems);
    end function;

    impure function NewID (Name : string; X : integer_vector; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdArrayType is
      variable Result : ScoreboardIdArrayType(X(X'left) to X(X'right));
    begin
      for i in Result'range loop
        Result(i) := NewID(Name & "(" & to_string(i) & ")", ParentID);
      end loop;
      return Result;
    end function;

    procedure Push (ID : ScoreboardIdType; Tag : string; Item : ExpectedType) is
      variable Node : ListPointerType;
    begin
      ItemNumberVar(ID.Id) := ItemNumberVar(ID.Id) + 1;
      Node := new ListType'(ItemNumberVar(ID.Id), new string'(Tag), new ExpectedType'(Item), null);
      if HeadPointer(ID.Id) = null then
        HeadPointer(ID.Id) := Node;
      else
        TailPointer(ID.Id).NextPtr := Node;
      end if;
      TailPointer(ID.Id) := Node;
    end procedure;

    procedure Push (ID : ScoreboardIdType; Item : ExpectedType) is
    begin
      Push(ID, "", Item);
    end procedure;

    procedure Check (ID : ScoreboardIdType; Tag : string; ActualData : ActualType) is
      variable Node : ListPointerType;
      variable Prev : ListPointerType;
      variable IsMatch : boolean;
    begin
      CheckCountVar(ID.Id) := CheckCountVar(ID.Id) + 1;
      Node := HeadPointer(ID.Id);
      while Node /= null loop
        exit when Node.TagPtr.all = Tag;
        Prev := Node;
        Node := Node.NextPtr;
      end loop;
      if Node = null then
        ErrCntVar(ID.Id) := ErrCntVar(ID.Id) + 1;
        Alert(AlertLogIDVar(ID.Id), "Scoreboard empty. Actual: " & actual_to_string(ActualData));
        return;
      end if;
      IsMatch := Match(ActualData, Node.ExpectedPtr.all);
      if IsMatch then
        Log(AlertLogIDVar(ID.Id), "Received: " & actual_to_string(ActualData) &
            "  Item Number: " & to_string(Node.ItemNumber), PASSED);
      else
        ErrCntVar(ID.Id) := ErrCntVar(ID.Id) + 1;
        Alert(AlertLogIDVar(ID.Id), "Received: " & actual_to_string(ActualData) &
              "  Expected: " & expected_to_string(Node.ExpectedPtr.all) &
              "  Item Number: " & to_string(Node.ItemNumber));
      end if;
      if Prev = null then
        HeadPointer(ID.Id) := Node.NextPtr;
      else
        Prev.NextPtr := Node.NextPtr;
      end if;
      if TailPointer(ID.Id) = Node then
        TailPointer(ID.Id) := Prev;
      end if;
      PopCountVar(ID.Id) := PopCountVar(ID.Id) + 1;
      deallocate(Node.TagPtr);
      deallocate(Node.ExpectedPtr);
      deallocate(Node);
    end procedure;

    procedure Check (ID : ScoreboardIdType; ActualData : ActualType) is
    begin
      Check(ID, "", ActualData);
    end procedure;

    impure function Check (ID : ScoreboardIdType; ActualData : ActualType) return boolean is
      constant Before : integer := ErrCntVar(ID.Id);
    begin
      Check(ID, ActualData);
      return ErrCntVar(ID.Id) = Before;
    end function;

    impure function Pop (ID : ScoreboardIdType) return ExpectedType is
      variable Node : ListPointerType := HeadPointer(ID.Id);
      variable Item : ExpectedPointerType;
    begin
      if Node = null then
        Alert(AlertLogIDVar(ID.Id), "Pop: scoreboard empty", FAILURE);
      end if;
      Item := Node.ExpectedPtr;
      HeadPointer(ID.Id) := Node.NextPtr;
      PopCountVar(ID.Id) := PopCountVar(ID.Id) + 1;
      deallocate(Node.TagPtr);
      deallocate(Node);
      return Item.all;
    end function;

    impure function Peek (ID : ScoreboardIdType) return ExpectedType is
    begin
      return HeadPointer(ID.Id).ExpectedPtr.all;
    end function;

    impure function Empty (ID : ScoreboardIdType) return boolean is
    begin
      return HeadPointer(ID.Id) = null;
    end function;

    impure function GetFifoCount (ID : ScoreboardIdType) return integer is
    begin
      return ItemNumberVar(ID.Id) - PopCountVar(ID.Id);
    end function;

    impure function GetErrorCount (ID : ScoreboardIdType) return integer is
    begin
      return ErrCntVar(ID.Id);
    end function;

    impure function GetCheckCount (ID : ScoreboardIdType) return integer is
    begin
      return CheckCountVar(ID.Id);
    end function;

    impure function GetName (ID : ScoreboardIdType) return string is
    begin
      return NameVar(ID.Id).all;
    end function;
  end protected body ScoreboardPType;
end package body ScoreboardGenericPkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.TextUtilPkg.all;

package ScoreboardPkg_slv is new work.ScoreboardGenericPkg
  generic map (
    ExpectedType => std_logic_vector,
    ActualType => std_logic_vector,
    Match => std_match,
    expected_to_string => to_hxstring,
    actual_to_string => to_hxstring
  );

package ScoreboardPkg_int is new work.ScoreboardGenericPkg
  generic map (
    ExpectedType => integer,
    ActualType => integer,
    Match => "=",
    expected_to_string => to_string,
    actual_to_string => to_string
  );

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;

package RandomBasePkg is
  type RandomSeedType is array (1 to 2) of integer;
  function GenRandSeed (IV : integer_vector) return RandomSeedType;
  function GenRandSeed (I : integer) return RandomSeedType;
  function GenRandSeed (S : string) return RandomSeedType;
  procedure Uniform (Result : out real; Seed : inout RandomSeedType);
  function to_string (A : RandomSeedType) return string;
end package RandomBasePkg;

package body RandomBasePkg is
  function GenRandSeed (IV : integer_vector) return RandomSeedType is
    alias aIV : integer_vector(1 to IV'length) is IV;
    variable Seed1, Seed2 : integer := 1;
  begin
    for i in aIV'range loop
      if i mod 2 = 1 then
        Seed1 := (Seed1 + aIV(i)) mod 2147483562;
      else
        Seed2 := (Seed2 + aIV(i)) mod 2147483398;
      end if;
    end loop;
    return (1 => abs Seed1 + 1, 2 => abs Seed2 + 1);
  end function;

  function GenRandSeed (I : integer) return RandomSeedType is
  begin
    return GenRandSeed(integer_vector'(I, I / 3 + 7));
  end function;

  function GenRandSeed (S : string) return RandomSeedType is
    variable IV : integer_vector(1 to 2) := (0, 0);
  begin
    for i in S'range loop
      IV((i mod 2) + 1) := (IV((i mod 2) + 1) * 31 + character'pos(S(i))) mod 65536;
    end loop;
    return GenRandSeed(IV);
  end function;

  procedure Uniform (Result : out real; Seed : inout RandomSeedType) is
  begin
    ieee.math_real.uniform(Seed(1), Seed(2), Result);
  end procedure;

  function to_string (A : RandomSeedType) return string is
  begin
    return to_string(A(1)) & " " & to_string(A(2));
  end function;
end package body RandomBasePkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;
use work.RandomBasePkg.all;

package RandomPkg is
  type RandomDistType is (NONE, UNIFORM, FAVOR_SMALL, FAVOR_BIG);
  type RandomParmType is record
    Distribution : RandomDistType;
    Mean : real;
    StdDeviation : real;
  end record RandomParmType;

  type RandomPType is protected
    procedure InitSeed (S : string);
    procedure InitSeed (I : integer);
    procedure InitSeed (IV : integer_vector);
    procedure SetSeed (RandomSeedIn : RandomSeedType);
    impure function GetSeed return RandomSeedType;
    procedure SetRandomParm (RandomParmIn : RandomParmType);
    procedure SetRandomParm (Distribution : RandomDistType; Mean : real := 0.0; Deviation : real := 0.0);
    impure function GetRandomParm return RandomParmType;
    impure function Uniform (Min, Max : in real) return real;
    impure function Uniform (Min, Max : integer) return integer;
    impure function Uniform (Min, Max : integer; Exclude : integer_vector) return integer;
    impure function RandInt (Min, Max : integer) return integer;
    impure function RandInt (Min, Max : integer; Exclude : integer_vector) return integer;
    impure function RandInt (A : integer_vector) return integer;
    impure function RandInt (A : integer_vector; Exclude : integer_vector) return integer;
    impure function RandInt (Max : integer) return integer;
    impure function RandReal (Min, Max : real) return real;
    impure function RandReal return real;
    impure function RandSlv (Min, Max, Size : natural) return std_logic_vector;
    impure function RandSlv (Size : natural) return std_logic_vector;
    impure function RandUnsigned (Min, Max, Size : natural) return unsigned;
    impure function RandSigned (Min, Max : integer; Size : natural) return signed;
    impure function RandBool return boolean;
    impure function RandSl return std_logic;
    impure function RandTime (Min, Max : time; Unit : time := ns) return time;
    impure function RandIntV (Min, Max : integer; Size : natural) return integer_vector;
    impure function DistInt (Weight : integer_vector) return integer;
    impure function DistSlv (Weight : integer_vector; Size : natural) return std_logic_vector;
  end protected RandomPType;
end package RandomPkg;

package body RandomPkg is
  function inside (A : integer; Exclude : integer_vector) return boolean is
  begin
    for i in Exclude'range loop
      if A = Exclude(i) then
        return true;
      end if;
    end loop;
    return false;
  end function;

  type RandomPType is protected body
    variable RandomSeed : RandomSeedType := GenRandSeed(integer_vector'(1, 7));
    variable RandomParm : RandomParmType := (UNIFORM, 0.0, 0.0);

    procedure InitSeed (S : string) is
    begin
      RandomSeed := GenRandSeed(S);
    end procedure;

    procedure InitSeed (I : integer) is
    begin
      RandomSeed := GenRandSeed(I);
    end procedure;

    procedure InitSeed (IV : integer_vector) is
    begin
      RandomSeed := GenRandSeed(IV);
    end procedure;

    procedure SetSeed (RandomSeedIn : RandomSeedType) is
    begin
      RandomSeed := RandomSeedIn;
    end procedure;

    impure function GetSeed return RandomSeedType is
    begin
      return RandomSeed;
    end function;

    procedure SetRandomParm (RandomParmIn : RandomParmType) is
    begin
      RandomParm := RandomParmIn;
    end procedure;

    procedure SetRandomParm (Distribution : RandomDistType; Mean : real := 0.0; Deviation : real := 0.0) is
    begin
      RandomParm := RandomParmType'(Distribution, Mean, Deviation);
    end procedure;

    impure function GetRandomParm return RandomParmType is
    begin
      return RandomParm;
    end function;

    impure function Uniform (Min, Max : in real) return real is
      variable rRandomVal : real;
    begin
      AlertIf(OSVVM_ALERTLOG_ID, Max < Min, "RandomPkg.Uniform: Max < Min", FAILURE);
      work.RandomBasePkg.Uniform(rRandomVal, RandomSeed);
      return rRandomVal * (Max - Min) + Min;
    end function;

    impure function Uniform (Min, Max : integer) return integer is
      variable rRandomVal : real;
    begin
      work.RandomBasePkg.Uniform(rRandomVal, RandomSeed);
      return integer(floor(rRandomVal * real(Max - Min + 1))) + Min;
    end function;

    impure function Uniform (Min, Max : integer; Exclude : integer_vector) return integer is
      variable Result : integer;
    begin
      for tries in 1 to 100 loop
        Result := Uniform(Min, Max);
        exit when not inside(Result, Exclude);
      end loop;
      return Result;
    end function;

    impure function RandInt (Min, Max : integer) return integer is
    begin
      case RandomParm.Distribution is
        when UNIFORM | NONE => return Uniform(Min, Max);
        when FAVOR_SMALL => return minimum(Uniform(Min, Max), Uniform(Min, Max));
        when FAVOR_BIG => return maximum(Uniform(Min, Max), Uniform(Min, Max));
      end case;
    end function;

    impure function RandInt (Min, Max : integer; Exclude : integer_vector) return integer is
    begin
      return Uniform(Min, Max, Exclude);
    end function;

    impure function RandInt (A : integer_vector) return integer is
      alias aA : integer_vector(1 to A'length) is A;
    begin
      return aA(RandInt(1, A'length));
    end function;

    impure function RandInt (A : integer_vector; Exclude : integer_vector) return integer is
      variable Result : integer;
    begin
      loop
        Result := RandInt(A);
        exit when not inside(Result, Exclude);
      end loop;
      return Result;
    end function;

    impure function RandInt (Max : integer) return integer is
    begin
      return RandInt(0, Max);
    end function;

    impure function RandReal (Min, Max : real) return real is
    begin
      return Uniform(Min, Max);
    end function;

    impure function RandReal return real is
    begin
      return RandReal(0.0, 1.0);
    end function;

    impure function RandSlv (Min, Max, Size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(RandInt(Min, Max), Size));
    end function;

    impure function RandSlv (Size : natural) return std_logic_vector is
    begin
      return RandSlv(0, 2 ** minimum(Size, 30) - 1, Size);
    end function;

    impure function RandUnsigned (Min, Max, Size : natural) return unsigned is
    begin
      return to_unsigned(RandInt(Min, Max), Size);
    end function;

    impure function RandSigned (Min, Max : integer; Size : natural) return signed is
    begin
      return to_signed(RandInt(Min, Max), Size);
    end function;

    impure function RandBool return boolean is
    begin
      return RandInt(0, 1) = 1;
    end function;

    impure function RandSl return std_logic is
    begin
      return std_logic'val(std_logic'pos('0') + RandInt(0, 1));
    end function;

    impure function RandTime (Min, Max : time; Unit : time := ns) return time is
    begin
      return RandInt(Min / Unit, Max / Unit) * Unit;
    end function;

    impure function RandIntV (Min, Max : integer; Size : natural) return integer_vector is
      variable Result : integer_vector(1 to Size);
    begin
      for i in Result'range loop
        Result(i) := RandInt(Min, Max);
      end loop;
      return Result;
    end function;

    impure function DistInt (Weight : integer_vector) return integer is
      variable Sum, Pick : integer := 0;
      alias aWeight : integer_vector(0 to Weight'length - 1) is Weight;
    begin
      for i in aWeight'range loop
        Sum := Sum + aWeight(i);
      end loop;
      Pick := Uniform(1, Sum);
      for i in aWeight'range loop
        Pick := Pick - aWeight(i);
        if Pick <= 0 then
          return i;
        end if;
      end loop;
      return aWeight'right;
    end function;

    impure function DistSlv (Weight : integer_vector; Size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(DistInt(Weight), Size));
    end function;
  end protected body RandomPType;
end package body RandomPkg;

use std.textio.all;

package string_ops is
  constant WHITESPACE : string := " " & HT & LF & CR;
  type line_vector is array (natural range <>) of line;
  type lines_t is access line_vector;
  function strip (s : string; chars : string := WHITESPACE) return string;
  function rstrip (s : string; chars : string := WHITESPACE) return string;
  function lstrip (s : string; chars : string := WHITESPACE) return string;
  function count (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural;
  function count (s : string; char : character; start : natural := 0; stop : natural := 0) return natural;
  function find (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural;
  function find (s : string; char : character; start : natural := 0; stop : natural := 0) return natural;
  function replace (s : string; old_segment : string; new_segment : string; max_count : natural := natural'high) return string;
  function replace (s : string; old_char : character; new_char : character; max_count : natural := natural'high) return string;
  function upper (s : string) return string;
  function lower (s : string) return string;
  function title (s : string) return string;
  function starts_with (s : string; prefix : string) return boolean;
  function ends_with (s : string; suffix : string) return boolean;
  impure function split (s : string; sep : string; max_split : integer := -1) return lines_t;
  function to_integer_string (value : integer) return string;
  function to_nibble_string (value : bit_vector) return string;
  function image (value : integer) return string;
  function image (value : boolean) return string;
  function image (value : real) return string;
  function image (value : time) return string;
  function image (value : character) return string;
  function image (value : string) return string;
  function image (value : bit_vector) return string;
  function "*" (s : string; n : natural) return string;
  function "*" (c : character; n : natural) return string;
  alias repeat is "*" [string, natural return string];
end package string_ops;

package body string_ops is
  function in_set (c : character; chars : string) return boolean is
  begin
    for i in chars'range loop
      if chars(i) = c then return true; end if;
    end loop;
    return false;
  end function;

  function rstrip (s : string; chars : string := WHITESPACE) return string is
  begin
    for i in s'reverse_range loop
      if not in_set(s(i), chars) then
        return s(s'left to i);
      end if;
    end loop;
    return "";
  end function;

  function lstrip (s : string; chars : string := WHITESPACE) return string is
  begin
    for i in s'range loop
      if not in_set(s(i), chars) then
        return s(i to s'right);
      end if;
    end loop;
    return "";
  end function;

  function strip (s : string; chars : string := WHITESPACE) return string is
  begin
    return lstrip(rstrip(s, chars), chars);
  end function;

  impure function offset_stop (s : string; stop : natural) return natural is
  begin
    if stop = 0 then return s'right; end if;
    return stop;
  end function;

  function count (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural is
    alias as_s : string(1 to s'length) is s;
    variable first : natural := start;
    variable last : natural := stop;
    variable n : natural := 0;
    variable i : natural;
  begin
    if first = 0 then first := 1; end if;
    if last = 0 then last := s'length; end if;
    if substring'length = 0 then
      return last - first + 2;
    end if;
    i := first;
    while i + substring'length - 1 <= last loop
      if as_s(i to i + substring'length - 1) = substring then
        n := n + 1;
        i := i + substring'length;
      else
        i := i + 1;
      end if;
    end loop;
    return n;
  end function;

  function count (s : string; char : character; start : natural := 0; stop : natural := 0) return natural is
  begin
    return count(s, (1 => char), start, stop);
  end function;

  function find (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural is
    alias as_s : string(1 to s'length) is s;
    variable first : natural := start;
    variable last : natural := stop;
  begin
    if first = 0 then first := 1; end if;
    if last = 0 then last := s'length; end if;
    for i in first to last - substring'length + 1 loop
      if as_s(i to i + substring'length - 1) = substring then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function find (s : string; char : character; start : natural := 0; stop : natural := 0) return natural is
  begin
    return find(s, string'(1 => char), start, stop);
  end function;

  function replace (s : string; old_segment : string; new_segment : string; max_count : natural := natural'high) return string is
    alias as_s : string(1 to s'length) is s;
    variable at : natural;
  begin
    if max_count = 0 or old_segment'length = 0 then
      return s;
    end if;
    at := find(as_s, old_segment);
    if at = 0 then
      return s;
    end if;
    return as_s(1 to at - 1) & new_segment &
           replace(as_s(at + old_segment'length to as_s'right), old_segment, new_segment, max_count - 1);
  end function;

  function replace (s : string; old_char : character; new_char : character; max_count : natural := natural'high) return string is
  begin
    return replace(s, (1 => old_char), (1 => new_char), max_count);
  end function;

  function upper (s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'a' and s(i) <= 'z' then
        r(i) := character'val(character'pos(s(i)) - 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end function;

  function lower (s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      case s(i) is
        when 'A' to 'Z' => r(i) := character'val(character'pos(s(i)) + 32);
        when others => r(i) := s(i);
      end case;
    end loop;
    return r;
  end function;

  function title (s : string) return string is
    variable r : string(s'range) := lower(s);
  begin
    if r'length > 0 then
      r(r'left to r'left) := upper(r(r'left to r'left));
    end if;
    return r;
  end function;

  function starts_with (s : string; prefix : string) return boolean is
  begin
    return s'length >= prefix'length and s(s'left to s'left + prefix'length - 1) = prefix;
  end function;

  function ends_with (s : string; suffix : string) return boolean is
  begin
    return s'length >= suffix'length and s(s'right - suffix'length + 1 to s'right) = suffix;
  end function;

  impure function split (s : string; sep : string; max_split : integer := -1) return lines_t is
    alias as_s : string(1 to s'length) is s;
    constant num_parts : natural := count(s, sep) + 1;
    variable result : lines_t := new line_vector(0 to num_parts - 1);
    variable previous, at, n : natural := 0;
  begin
    previous := 1;
    n := 0;
    loop
      at := find(as_s, sep, previous);
      exit when at = 0 or (max_split >= 0 and n = max_split);
      result(n) := new string'(as_s(previous to at - 1));
      n := n + 1;
      previous := at + sep'length;
    end loop;
    result(n) := new string'(as_s(previous to as_s'right));
    return result;
  end function;

  function to_integer_string (value : integer) return string is
  begin
    return integer'image(value);
  end function;

  function to_nibble_string (value : bit_vector) return string is
  begin
    return to_hstring(value);
  end function;

  function image (value : integer) return string is begin return integer'image(value); end function;
  function image (value : boolean) return string is begin return boolean'image(value); end function;
  function image (value : real) return string is begin return real'image(value); end function;
  function image (value : time) return string is begin return to_string(value, ns); end function;
  function image (value : character) return string is begin return (1 => value); end function;
  function image (value : string) return string is begin return '"' & value & '"'; end function;
  function image (value : bit_vector) return string is begin return '"' & to_string(value) & '"'; end function;

  function "*" (s : string; n : natural) return string is
  begin
    if n = 0 then return ""; end if;
    return s & (s * (n - 1));
  end function;

  function "*" (c : character; n : natural) return string is
  begin
    return (1 to n => c);
  end function;
end package body string_ops;

package integer_vector_ptr_pkg is
  subtype index_t is integer range -1 to integer'high;
  type integer_vector_ptr_t is record
    ref : index_t;
  end record;
  constant null_ptr : integer_vector_ptr_t := (ref => -1);
  type integer_vector_access_t is access integer_vector;
  type integer_vector_access_vector_t is array (natural range <>) of integer_vector_access_t;
  type integer_vector_access_vector_access_t is access integer_vector_access_vector_t;

  type prot_storage_t is protected
    impure function new_vector (length : natural := 0; value : integer := 0) return natural;
    procedure deallocate (ref : natural);
    impure function length (ref : natural) return integer;
    procedure set (ref : natural; index : natural; value : integer);
    impure function get (ref : natural; index : natural) return integer;
    procedure reallocate (ref : natural; length : natural; value : integer := 0);
    procedure resize (ref : natural; length : natural; drop : natural := 0; value : integer := 0);
  end protected;

  impure function new_integer_vector_ptr (length : natural := 0; value : integer := 0) return integer_vector_ptr_t;
  impure function new_integer_vector_ptr (value : integer_vector) return integer_vector_ptr_t;
  procedure deallocate (ptr : integer_vector_ptr_t);
  impure function length (ptr : integer_vector_ptr_t) return integer;
  procedure set (ptr : integer_vector_ptr_t; index : natural; value : integer);
  impure function get (ptr : integer_vector_ptr_t; index : natural) return integer;
  procedure reallocate (ptr : integer_vector_ptr_t; length : natural; value : integer := 0);
  procedure resize (ptr : integer_vector_ptr_t; length : natural; drop : natural := 0; value : integer := 0);
  impure function to_integer_vector (ptr : integer_vector_ptr_t) return integer_vector;
  function to_integer (value : integer_vector_ptr_t) return integer;
  impure function to_integer_vector_ptr (value : integer) return integer_vector_ptr_t;
  function "=" (l, r : integer_vector_ptr_t) return boolean;
  alias ivp_t is integer_vector_ptr_t;
  alias new_ivp is new_integer_vector_ptr [natural, integer return integer_vector_ptr_t];
end package;

package body integer_vector_ptr_pkg is
  type prot_storage_t is protected body
    variable current_index : integer := 0;
    variable ptrs : integer_vector_access_vector_access_t := null;

    impure function new_vector (length : natural := 0; value : integer := 0) return natural is
      variable old_ptrs : integer_vector_access_vector_access_t;
    begin
      if ptrs = null then
        ptrs := new integer_vector_access_vector_t'(0 => null);
      elsif current_index > ptrs'high then
        old_ptrs := ptrs;
        ptrs := new integer_vector_access_vector_t'(0 to ptrs'length * 2 - 1 => null);
        ptrs(old_ptrs'range) := old_ptrs.all;
        deallocate(old_ptrs);
      end if;
      ptrs(current_index) := new integer_vector'(0 to length - 1 => value);
      current_index := current_index + 1;
      return current_index - 1;
    end function;

    procedure deallocate (ref : natural) is
    begin
      deallocate(ptrs(ref));
      ptrs(ref) := null;
    end procedure;

    impure function length (ref : natural) return integer is
    begin
      return ptrs(ref)'length;
    end function;

    procedure set (ref : natural; index : natural; value : integer) is
    begin
      ptrs(ref)(index) := value;
    end procedure;

    impure function get (ref : natural; index : natural) return integer is
    begin
      return ptrs(ref)(index);
    end function;

    procedure reallocate (ref : natural; length : natural; value : integer := 0) is
      variable old_ptr, new_ptr : integer_vector_access_t;
    begin
      deallocate(ptrs(ref));
      ptrs(ref) := new integer_vector'(0 to length - 1 => value);
    end procedure;

    procedure resize (ref : natural; length : natural; drop : natural := 0; value : integer := 0) is
      variable old_ptr, new_ptr : integer_vector_access_t;
      variable min_length : natural := length;
    begin
      new_ptr := new integer_vector'(0 to length - 1 => value);
      old_ptr := ptrs(ref);
      if min_length > old_ptr'length - drop then
        min_length := old_ptr'length - drop;
      end if;
      for i in 0 to min_length - 1 loop
        new_ptr(i) := old_ptr(drop + i);
      end loop;
      ptrs(ref) := new_ptr;
      deallocate(old_ptr);
    end procedure;
  end protected body;

  shared variable storage : prot_storage_t;

  impure function new_integer_vector_ptr (length : natural := 0; value : integer := 0) return integer_vector_ptr_t is
  begin
    return (ref => storage.new_vector(length, value));
  end function;

  impure function new_integer_vector_ptr (value : integer_vector) return integer_vector_ptr_t is
    variable result : integer_vector_ptr_t := new_integer_vector_ptr(value'length);
    alias normalized : integer_vector(0 to value'length - 1) is value;
  begin
    for i in normalized'range loop
      set(result, i, normalized(i));
    end loop;
    return result;
  end function;

  procedure deallocate (ptr : integer_vector_ptr_t) is
  begin
    storage.deallocate(ptr.ref);
  end procedure;

  impure function length (ptr : integer_vector_ptr_t) return integer is
  begin
    return storage.length(ptr.ref);
  end function;

  procedure set (ptr : integer_vector_ptr_t; index : natural; value : integer) is
  begin
    storage.set(ptr.ref, index, value);
  end procedure;

  impure function get (ptr : integer_vector_ptr_t; index : natural) return integer is
  begin
    return storage.get(ptr.ref, index);
  end function;

  procedure reallocate (ptr : integer_vector_ptr_t; length : natural; value : integer := 0) is
  begin
    storage.reallocate(ptr.ref, length, value);
  end procedure;

  procedure resize (ptr : integer_vector_ptr_t; length : natural; drop : natural := 0; value : integer := 0) is
  begin
    storage.resize(ptr.ref, length, drop, value);
  end procedure;

  impure function to_integer_vector (ptr : integer_vector_ptr_t) return integer_vector is
    variable result : integer_vector(0 to length(ptr) - 1);
  begin
    for i in result'range loop
      result(i) := get(ptr, i);
    end loop;
    return result;
  end function;

  function to_integer (value : integer_vector_ptr_t) return integer is
  begin
    return value.ref;
  end function;

  impure function to_integer_vector_ptr (value : integer) return integer_vector_ptr_t is
  begin
    return (ref => value);
  end function;

  function "=" (l, r : integer_vector_ptr_t) return boolean is
  begin
    return l.ref = r.ref;
  end function;
end package body;

use std.textio.all;
use work.string_ops.all;
use work.integer_vector_ptr_pkg.all;

package logger_pkg is
  type log_level_t is (trace, debug, pass, info, warning, error, failure);
  type log_level_vec_t is array (natural range <>) of log_level_t;
  type logger_t is record
    p_data : integer_vector_ptr_t;
  end record;
  constant null_logger : logger_t := (p_data => null_ptr);
  type logger_vec_t is array (natural range <>) of logger_t;

  impure function get_logger (name : string; parent : logger_t := null_logger) return logger_t;
  impure function get_name (logger : logger_t) return string;
  impure function get_log_count (logger : logger_t; log_level : log_level_t) return natural;
  impure function get_log_count (logger : logger_t) return natural;
  procedure log (logger : logger_t; msg : string; log_level : log_level_t := info;
                 path_offset : natural := 0; line_num : natural := 0; file_name : string := "");
  procedure debug (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure info (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure warning (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure error (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure info (msg : string; line_num : natural := 0; file_name : string := "");
  procedure show (logger : logger_t; log_level : log_level_t);
  procedure hide (logger : logger_t; log_level : log_level_t);
  procedure show (logger : logger_t; log_levels : log_level_vec_t);
  impure function is_visible (logger : logger_t; log_level : log_level_t) return boolean;
  impure function default_logger return logger_t;
  alias warn is warning [logger_t, string, natural, string];
end package;

package body logger_pkg is
  constant id_idx : natural := 0;
  constant parent_idx : natural := 1;
  constant name_idx : natural := 2;
  constant visible_idx : natural := 3;
  constant count_idx : natural := 4;
  constant logger_length : natural := count_idx + log_level_t'pos(log_level_t'high) + 1;

  type name_table_t is protected
    impure function add (name : string) return natural;
    impure function get (id : natural) return string;
    procedure set_root (ptr : integer_vector_ptr_t);
    impure function get_root return integer_vector_ptr_t;
  end protected;

  type name_table_t is protected body
    variable names : lines_t := new line_vector(0 to 7);
    variable used : natural := 0;
    variable root : integer_vector_ptr_t := null_ptr;

    procedure set_root (ptr : integer_vector_ptr_t) is
    begin
      root := ptr;
    end procedure;

    impure function get_root return integer_vector_ptr_t is
    begin
      return root;
    end function;

    impure function add (name : string) return natural is
      variable old : lines_t;
    begin
      if used > names'high then
        old := names;
        names := new line_vector(0 to 2 * old'length - 1);
        names(old'range) := old.all;
        deallocate(old);
      end if;
      names(used) := new string'(name);
      used := used + 1;
      return used - 1;
    end function;

    impure function get (id : natural) return string is
    begin
      return names(id).all;
    end function;
  end protected body;

  shared variable name_table : name_table_t;

  impure function new_logger (name : string; parent : logger_t) return logger_t is
    variable data : integer_vector_ptr_t := new_integer_vector_ptr(logger_length, 0);
  begin
    set(data, id_idx, to_integer(data));
    set(data, parent_idx, to_integer(parent.p_data));
    set(data, name_idx, name_table.add(name));
    set(data, visible_idx, 16#7C#);
    return (p_data => data);
  end function;

  impure function get_logger (name : string; parent : logger_t := null_logger) return logger_t is
  begin
    return new_logger(name, parent);
  end function;

  impure function get_name (logger : logger_t) return string is
  begin
    return name_table.get(get(logger.p_data, name_idx));
  end function;

  impure function get_full_name (logger : logger_t) return string is
    constant parent : integer := get(logger.p_data, parent_idx);
  begin
    if parent < 0 then
      return get_name(logger);
    end if;
    return get_full_name((p_data => to_integer_vector_ptr(parent))) & ":" & get_name(logger);
  end function;

  impure function get_log_count (logger : logger_t; log_level : log_level_t) return natural is
  begin
    return get(logger.p_data, count_idx + log_level_t'pos(log_level));
  end function;

  impure function get_log_count (logger : logger_t) return natural is
    variable total : natural := 0;
  begin
    for level in log_level_t loop
      total := total + get_log_count(logger, level);
    end loop;
    return total;
  end function;

  impure function is_visible (logger : logger_t; log_level : log_level_t) return boolean is
    constant mask : integer := get(logger.p_data, visible_idx);
  begin
    return (mask / 2 ** log_level_t'pos(log_level)) mod 2 = 1;
  end function;

  procedure set_bit (logger : logger_t; log_level : log_level_t; value : boolean) is
    constant bit_value : integer := 2 ** log_level_t'pos(log_level);
    variable mask : integer := get(logger.p_data, visible_idx);
  begin
    if is_visible(logger, log_level) /= value then
      if value then mask := mask + bit_value; else mask := mask - bit_value; end if;
      set(logger.p_data, visible_idx, mask);
    end if;
  end procedure;

  procedure show (logger : logger_t; log_level : log_level_t) is
  begin
    set_bit(logger, log_level, true);
  end procedure;

  procedure hide (logger : logger_t; log_level : log_level_t) is
  begin
    set_bit(logger, log_level, false);
  end procedure;

  procedure show (logger : logger_t; log_levels : log_level_vec_t) is
  begin
    for i in log_levels'range loop
      show(logger, log_levels(i));
    end loop;
  end procedure;

  procedure log (logger : logger_t; msg : string; log_level : log_level_t := info;
                 path_offset : natural := 0; line_num : natural := 0; file_name : string := "") is
    variable l : line;
    constant idx : natural := count_idx + log_level_t'pos(log_level);
  begin
    set(logger.p_data, idx, get(logger.p_data, idx) + 1);
    if is_visible(logger, log_level) then
      write(l, upper(log_level_t'image(log_level)) * 1);
      write(l, string'(" - "));
      write(l, get_full_name(logger) & " - " & msg);
      if file_name /= "" then
        write(l, " (" & file_name & ":" & image(line_num) & ")");
      end if;
      writeline(output, l);
    end if;
  end procedure;

  procedure debug (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, debug, 0, line_num, file_name);
  end procedure;

  procedure info (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, info, 0, line_num, file_name);
  end procedure;

  procedure warning (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, warning, 0, line_num, file_name);
  end procedure;

  procedure error (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, error, 0, line_num, file_name);
  end procedure;

  impure function default_logger return logger_t is
  begin
    if name_table.get_root = null_ptr then
      name_table.set_root(new_logger("default", null_logger).p_data);
    end if;
    return (p_data => name_table.get_root);
  end function;

  procedure info (msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    info(default_logger, msg, line_num, file_name);
  end procedure;
end package body;

use work.logger_pkg.all;
use work.string_ops.all;

package checker_pkg is
  type checker_t is record
    logger : logger_t;
    default_level : log_level_t;
  end record;
  impure function new_checker (name : string; default_level : log_level_t := error) return checker_t;
  procedure check (checker : checker_t; expr : boolean; msg : string := "Check failed";
                   level : log_level_t := error; line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : integer; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : string; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : bit_vector; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : boolean; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_true (checker : checker_t; expr : boolean; msg : string := "True check failed");
  procedure check_false (checker : checker_t; expr : boolean; msg : string := "False check failed");
  procedure check_relation (checker : checker_t; expr : boolean; msg : string := "Relation check failed");
  impure function check (checker : checker_t; expr : boolean; msg : string := "Check failed") return boolean;
  impure function failures (checker : checker_t) return natural;
end package;

package body checker_pkg is
  impure function new_checker (name : string; default_level : log_level_t := error) return checker_t is
  begin
    return (logger => get_logger(name), default_level => default_level);
  end function;

  procedure check (checker : checker_t; expr : boolean; msg : string := "Check failed";
                   level : log_level_t := error; line_num : natural := 0; file_name : string := "") is
  begin
    if expr then
      log(checker.logger, msg, pass, 0, line_num, file_name);
    else
      log(checker.logger, msg, level, 0, line_num, file_name);
    end if;
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : integer; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : string; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : bit_vector; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : boolean; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_true (checker : checker_t; expr : boolean; msg : string := "True check failed") is
  begin
    check(checker, expr, msg);
  end procedure;

  procedure check_false (checker : checker_t; expr : boolean; msg : string := "False check failed") is
  begin
    check(checker, not expr, msg);
  end procedure;

  procedure check_relation (checker : checker_t; expr : boolean; msg : string := "Relation check failed") is
  begin
    check(checker, expr, msg);
  end procedure;

  impure function check (checker : checker_t; expr : boolean; msg : string := "Check failed") return boolean is
  begin
    check(checker, expr, msg);
    return expr;
  end function;

  impure function failures (checker : checker_t) return natural is
  begin
    return get_log_count(checker.logger, error) + get_log_count(checker.logger, failure);
  end function;
end package body;

use std.textio.all;
use work.string_ops.all;

package dict_pkg is
  type dict_t is protected
    procedure set (key, value : string);
    impure function get (key : string) return string;
    impure function get (key : string; default_value : string) return string;
    impure function has_key (key : string) return boolean;
    impure function num_keys return natural;
    procedure remove (key : string);
    impure function keys return string;
    procedure clear;
  end protected;
end package;

package body dict_pkg is
  type dict_t is protected body
    type item_t;
    type item_ptr_t is access item_t;
    type item_t is record
      key : line;
      value : line;
      next_item : item_ptr_t;
    end record;
    constant num_buckets : positive := 13;
    type buckets_t is array (0 to num_buckets - 1) of item_ptr_t;
    variable buckets : buckets_t := (others => null);
    variable count : natural := 0;

    function hash (key : string) return natural is
      variable h : natural := 5381;
    begin
      for i in key'range loop
        h := (h * 33 + character'pos(key(i))) mod 1000003;
      end loop;
      return h mod num_buckets;
    end function;

    impure function find (key : string) return item_ptr_t is
      variable item : item_ptr_t := buckets(hash(key));
    begin
      while item /= null loop
        if item.key.all = key then
          return item;
        end if;
        item := item.next_item;
      end loop;
      return null;
    end function;

    procedure set (key, value : string) is
      variable item : item_ptr_t := find(key);
      constant b : natural := hash(key);
    begin
      if item /= null then
        deallocate(item.value);
        item.value := new string'(value);
      else
        buckets(b) := new item_t'(key => new string'(key), value => new string'(value), next_item => buckets(b));
        count := count + 1;
      end if;
    end procedure;

    impure function get (key : string) return string is
      variable item : item_ptr_t := find(key);
    begin
      assert item /= null report "key not found: " & key severity failure;
      return item.value.all;
    end function;

    impure function get (key : string; default_value : string) return string is
      variable item : item_ptr_t := find(key);
    begin
      if item = null then
        return default_value;
      end if;
      return item.value.all;
    end function;

    impure function has_key (key : string) return boolean is
    begin
      return find(key) /= null;
    end function;

    impure function num_keys return natural is
    begin
      return count;
    end function;

    procedure remove (key : string) is
      constant b : natural := hash(key);
      variable item : item_ptr_t := buckets(b);
      variable prev : item_ptr_t := null;
    begin
      while item /= null loop
        if item.key.all = key then
          if prev = null then
            buckets(b) := item.next_item;
          else
            prev.next_item := item.next_item;
          end if;
          deallocate(item.key);
          deallocate(item.value);
          deallocate(item);
          count := count - 1;
          return;
        end if;
        prev := item;
        item := item.next_item;
      end loop;
    end procedure;

    impure function keys return string is
      variable result : line;
      variable item : item_ptr_t;
    begin
      for i in buckets'range loop
        item := buckets(i);
        while item /= null loop
          if result /= null then
            write(result, string'(","));
          end if;
          write(result, item.key.all);
          item := item.next_item;
        end loop;
      end loop;
      if result = null then
        return "";
      end if;
      return result.all;
    end function;

    procedure clear is
      variable item, next_one : item_ptr_t;
    begin
      for i in buckets'range loop
        item := buckets(i);
        while item /= null loop
          next_one := item.next_item;
          deallocate(item.key);
          deallocate(item.value);
          deallocate(item);
          item := next_one;
        end loop;
        buckets(i) := null;
      end loop;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type t_alert_level is (NO_ALERT, NOTE, TB_NOTE, WARNING, TB_WARNING, MANUAL_CHECK, ERROR, TB_ERROR, FAILURE, TB_FAILURE);
  type t_msg_id is (ID_NEVER, ID_UTIL_BURIED, ID_BITVIS_DEBUG, ID_UTIL_SETUP, ID_LOG_MSG_CTRL, ID_ALERT_CTRL,
                    ID_FINISH_OR_STOP, ID_CLOCK_GEN, ID_GEN_PULSE, ID_BLOCKING, ID_POS_ACK, ID_LOG_HDR,
                    ID_SEQUENCER, ID_BFM, ID_BFM_WAIT, ID_CHECK, ID_DATA, ID_ALL_DISABLE);
  type t_msg_id_panel is array (t_msg_id'left to t_msg_id'right) of boolean;
  type t_attention is (REGARD, EXPECT, IGNORE);
  type t_radix is (BIN, HEX, DEC, HEX_BIN_IF_INVALID);
  type t_radix_prefix is (EXCL_RADIX, INCL_RADIX);
  type t_format_zeros is (AS_IS, KEEP_LEADING_0, SKIP_LEADING_0);
  type t_order is (INTERMEDIATE, FINAL);
  type t_alert_counters is array (NOTE to t_alert_level'right) of natural;
  type t_alert_attention is array (NOTE to t_alert_level'right) of t_attention;
  type t_void is (VOID);
  type t_natural_array is array (natural range <>) of natural;
  type t_byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type t_slv_array is array (natural range <>) of std_logic_vector;

  type t_sbi_bfm_config is record
    max_wait_cycles : integer;
    max_wait_cycles_severity : t_alert_level;
    use_fixed_wait_cycles_read : boolean;
    fixed_wait_cycles_read : natural;
    clock_period : time;
    clock_period_margin : time;
    clock_margin_severity : t_alert_level;
    setup_time : time;
    hold_time : time;
    bfm_sync : t_order;
    match_strictness : t_attention;
    id_for_bfm : t_msg_id;
    id_for_bfm_wait : t_msg_id;
    id_for_bfm_poll : t_msg_id;
    use_ready_signal : boolean;
  end record;

  constant C_SBI_BFM_CONFIG_DEFAULT : t_sbi_bfm_config := (
    max_wait_cycles => 10,
    max_wait_cycles_severity => FAILURE,
    use_fixed_wait_cycles_read => false,
    fixed_wait_cycles_read => 0,
    clock_period => 10 ns,
    clock_period_margin => 0 ns,
    clock_margin_severity => TB_ERROR,
    setup_time => 2.5 ns,
    hold_time => 2.5 ns,
    bfm_sync => INTERMEDIATE,
    match_strictness => EXPECT,
    id_for_bfm => ID_BFM,
    id_for_bfm_wait => ID_BFM_WAIT,
    id_for_bfm_poll => ID_BFM_WAIT,
    use_ready_signal => true
  );

  constant C_SBI_ADDR_W : natural := 4;
  constant C_SBI_DATA_W : natural := 16;
  type t_sbi_if is record
    cs : std_logic;
    addr : unsigned(C_SBI_ADDR_W - 1 downto 0);
    rena : std_logic;
    wena : std_logic;
    wdata : std_logic_vector(C_SBI_DATA_W - 1 downto 0);
    ready : std_logic;
    rdata : std_logic_vector(C_SBI_DATA_W - 1 downto 0);
  end record;

  type t_global_ctrl is record
    attention : t_alert_attention;
    stop_limit : t_alert_counters;
  end record;

  constant C_MSG_ID_PANEL_DEFAULT : t_msg_id_panel := (ID_NEVER => false, ID_UTIL_BURIED => false, others => true);
  constant C_LOG_PREFIX : string := "UVVM: ";
  constant C_SCOPE : string := "TB seq.";
  constant C_TB_SCOPE_DEFAULT : string := "TB seq.";
end package types_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.types_pkg.all;

package methods_pkg is
  constant shared_msg_id_panel : t_msg_id_panel := C_MSG_ID_PANEL_DEFAULT;

  type t_counters is protected
    procedure increment (level : t_alert_level; number : natural := 1);
    impure function get (level : t_alert_level) return natural;
    procedure set_stop_limit (level : t_alert_level; limit : natural);
    impure function get_stop_limit (level : t_alert_level) return natural;
    procedure set_attention (level : t_alert_level; attention : t_attention);
    impure function get_attention (level : t_alert_level) return t_attention;
    procedure reset;
  end protected;
  shared variable protected_alert_counters : t_counters;

  procedure log (msg_id : t_msg_id; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                 msg_id_panel : t_msg_id_panel := shared_msg_id_panel; log_destination : natural := 0);
  procedure log (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure alert (alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure tb_error (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure tb_warning (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure tb_note (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure increment_expected_alerts (alert_level : t_alert_level; number : natural := 1;
                                       msg : string := ""; scope : string := C_TB_SCOPE_DEFAULT);
  procedure report_alert_counters (order : t_order);
  procedure report_alert_counters (dummy : t_void);

  impure function check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : std_logic_vector; exp : std_logic_vector; match_strictness : t_attention;
                               alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                               msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                               msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  procedure check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                         msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                         radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                         msg_id : t_msg_id := ID_CHECK; msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : integer; exp : integer; msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure check_value_in_range (value : integer; min_value : integer; max_value : integer;
                                  alert_level : t_alert_level := ERROR; msg : string := "";
                                  scope : string := C_TB_SCOPE_DEFAULT);
  procedure check_stable (signal target : boolean; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure check_stable (signal target : std_logic_vector; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure await_value (signal target : std_logic; exp : std_logic; min_time : time; max_time : time;
                         alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure await_value (signal target : std_logic_vector; exp : std_logic_vector; min_time : time;
                         max_time : time; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT);
  procedure clock_generator (signal clock_signal : inout std_logic; constant clock_period : in time;
                             constant clock_high_percentage : in natural range 1 to 99 := 50);
  procedure clock_generator (signal clock_signal : inout std_logic; signal clock_ena : in boolean;
                             constant clock_period : in time; constant clock_name : in string;
                             constant clock_high_percentage : in natural range 1 to 99 := 50);
  procedure gen_pulse (signal target : inout std_logic; constant pulse_duration : time;
                       constant msg : string; constant scope : string := C_TB_SCOPE_DEFAULT);
  procedure gen_pulse (signal target : inout std_logic; signal clock_signal : std_logic;
                       constant num_periods : natural; constant msg : string;
                       constant scope : string := C_TB_SCOPE_DEFAULT);
  procedure gen_pulse (signal target : inout std_logic_vector; constant pulse_value : std_logic_vector;
                       signal clock_signal : std_logic; constant num_periods : natural; constant msg : string);
  procedure wait_num_rising_edge (signal clk : std_logic; constant num_rising_edge : natural);
  function to_string (value : std_logic_vector; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string;
  function to_string (value : unsigned; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string;
  function to_string (value : t_byte_array; radix : t_radix := HEX) return string;
  function justify (val : string; width : natural; fill : character := ' ') return string;
  function "&" (l : string; r : t_alert_level) return string;
  function "&" (l : t_msg_id; r : string) return string;
  impure function get_alert_counter (alert_level : t_alert_level) return natural;

  alias error is tb_error [string, string];
  alias warning is tb_warning [string, string];
  alias check is check_value [integer, integer, string, string];
  alias join is "&" [string, t_alert_level return string];
  alias await_high is await_value [std_logic, std_logic, time, time, t_alert_level, string, string];
end package methods_pkg;

package body methods_pkg is
  type t_counters is protected body
    variable counters : t_alert_counters := (others => 0);
    variable expected : t_alert_counters := (others => 0);
    variable ctrl : t_global_ctrl := (attention => (others => REGARD),
                                      stop_limit => (ERROR | TB_ERROR | FAILURE | TB_FAILURE => 1, others => 0));

    procedure increment (level : t_alert_level; number : natural := 1) is
    begin
      if level /= NO_ALERT then
        counters(level) := counters(level) + number;
      end if;
    end procedure;

    impure function get (level : t_alert_level) return natural is
    begin
      return counters(level);
    end function;

    procedure set_stop_limit (level : t_alert_level; limit : natural) is
    begin
      ctrl.stop_limit(level) := limit;
    end procedure;

    impure function get_stop_limit (level : t_alert_level) return natural is
    begin
      return ctrl.stop_limit(level);
    end function;

    procedure set_attention (level : t_alert_level; attention : t_attention) is
    begin
      ctrl.attention(level) := attention;
    end procedure;

    impure function get_attention (level : t_alert_level) return t_attention is
    begin
      return ctrl.attention(level);
    end function;

    procedure reset is
    begin
      counters := (others => 0);
    end procedure;
  end protected body;

  function justify (val : string; width : natural; fill : character := ' ') return string is
    variable result : string(1 to width) := (others => fill);
  begin
    if val'length >= width then
      return val;
    end if;
    result(1 to val'length) := val;
    return result;
  end function;

  function "&" (l : string; r : t_alert_level) return string is
  begin
    return l & t_alert_level'image(r);
  end function;

  function "&" (l : t_msg_id; r : string) return string is
  begin
    return t_msg_id'image(l) & r;
  end function;

  procedure log (msg_id : t_msg_id; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                 msg_id_panel : t_msg_id_panel := shared_msg_id_panel; log_destination : natural := 0) is
    variable l : line;
  begin
    if msg_id_panel(msg_id) then
      write(l, C_LOG_PREFIX & justify(t_msg_id'image(msg_id), 18) & justify(scope, 10) & msg);
      writeline(output, l);
    end if;
  end procedure;

  procedure log (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    log(ID_SEQUENCER, msg, scope);
  end procedure;

  procedure alert (alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
    variable l : line;
  begin
    protected_alert_counters.increment(alert_level);
    if protected_alert_counters.get_attention(alert_level) = IGNORE then
      return;
    end if;
    write(l, C_LOG_PREFIX & "=== " & t_alert_level'image(alert_level) & " === " & scope & ": " & msg);
    writeline(output, l);
  end procedure;

  procedure tb_error (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    alert(TB_ERROR, msg, scope);
  end procedure;

  procedure tb_warning (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    alert(TB_WARNING, msg, scope);
  end procedure;

  procedure tb_note (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    alert(TB_NOTE, msg, scope);
  end procedure;

  procedure increment_expected_alerts (alert_level : t_alert_level; number : natural := 1;
                                       msg : string := ""; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    log(ID_UTIL_SETUP, "Expecting " & to_string(number) & " " & t_alert_level'image(alert_level) & msg, scope);
  end procedure;

  procedure report_alert_counters (order : t_order) is
    variable l : line;
    variable total : natural := 0;
  begin
    for level in NOTE to t_alert_level'right loop
      if protected_alert_counters.get(level) > 0 then
        write(l, justify(t_alert_level'image(level), 14) & ": " & to_string(protected_alert_counters.get(level)));
        writeline(output, l);
      end if;
      if level >= ERROR then
        total := total + protected_alert_counters.get(level);
      end if;
    end loop;
    if order = FINAL then
      write(l, C_LOG_PREFIX & "SUMMARY: " & to_string(total) & " serious alerts");
      writeline(output, l);
    end if;
  end procedure;

  procedure report_alert_counters (dummy : t_void) is
  begin
    report_alert_counters(FINAL);
  end procedure;

  impure function get_alert_counter (alert_level : t_alert_level) return natural is
  begin
    return protected_alert_counters.get(alert_level);
  end function;

  function to_string (value : std_logic_vector; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string is
    constant bin_str : string := to_string(value);
  begin
    case radix is
      when BIN =>
        if prefix = INCL_RADIX then return "b""" & bin_str & """"; end if;
        return bin_str;
      when HEX =>
        if prefix = INCL_RADIX then return "x""" & to_hstring(value) & """"; end if;
        return to_hstring(value);
      when DEC =>
        return to_string(to_integer(unsigned(value)));
      when HEX_BIN_IF_INVALID =>
        if is_x(value) then
          return to_string(value, BIN, format, prefix);
        end if;
        return to_string(value, HEX, format, prefix);
    end case;
  end function;

  function to_string (value : unsigned; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string is
  begin
    return to_string(std_logic_vector(value), radix, format, prefix);
  end function;

  function to_string (value : t_byte_array; radix : t_radix := HEX) return string is
    variable l : line;
  begin
    for i in value'range loop
      write(l, to_string(value(i), radix));
      if i /= value'right then
        write(l, string'(", "));
      end if;
    end loop;
    if l = null then
      return "";
    end if;
    return l.all;
  end function;

  impure function check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    if value = exp then
      log(msg_id, "check_value() => OK, for boolean " & to_string(value) & ". " & msg, scope, msg_id_panel);
      return true;
    end if;
    alert(alert_level, "check_value() => Failed. Boolean was " & to_string(value) & ". Expected " & to_string(exp) & ". " & msg, scope);
    return false;
  end function;

  impure function check_value (value : std_logic_vector; exp : std_logic_vector; match_strictness : t_attention;
                               alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
    alias a_value : std_logic_vector(value'length - 1 downto 0) is value;
    alias a_exp : std_logic_vector(exp'length - 1 downto 0) is exp;
    variable is_match : boolean;
  begin
    if match_strictness = IGNORE then
      is_match := std_match(a_value, a_exp);
    else
      is_match := a_value = a_exp;
    end if;
    if is_match then
      log(msg_id, "check_value() => OK, for slv " & to_string(value, radix, AS_IS, INCL_RADIX) & ". " & msg, scope, msg_id_panel);
      return true;
    end if;
    alert(alert_level, "check_value() => Failed. slv Was " & to_string(value, radix, AS_IS, INCL_RADIX) &
          ". Expected " & to_string(exp, radix, AS_IS, INCL_RADIX) & ". " & msg, scope);
    return false;
  end function;

  impure function check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                               msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    return check_value(value, exp, EXPECT, alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end function;

  impure function check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                               msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    return check_value(std_logic_vector(value), std_logic_vector(exp), alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end function;

  impure function check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    if value = exp then
      log(msg_id, "check_value() => OK, for int " & to_string(value) & ". " & msg, scope, msg_id_panel);
      return true;
    end if;
    alert(alert_level, "check_value() => Failed. int Was " & to_string(value) & ". Expected " & to_string(exp) & ". " & msg, scope);
    return false;
  end function;

  procedure check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                         msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                         radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                         msg_id : t_msg_id := ID_CHECK; msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : integer; exp : integer; msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    check_value(value, exp, ERROR, msg, scope);
  end procedure;

  procedure check_value_in_range (value : integer; min_value : integer; max_value : integer;
                                  alert_level : t_alert_level := ERROR; msg : string := "";
                                  scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if value < min_value or value > max_value then
      alert(alert_level, "check_value_in_range() => Failed. " & to_string(value) & " not in [" &
            to_string(min_value) & ", " & to_string(max_value) & "]. " & msg, scope);
    else
      log(ID_CHECK, "check_value_in_range() => OK. " & msg, scope);
    end if;
  end procedure;

  procedure check_stable (signal target : boolean; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if target'last_event < stable_req then
      alert(alert_level, "check_stable() => Failed. Switched " & to_string(target'last_event) & " ago. " & msg, scope);
    else
      log(ID_CHECK, "check_stable() => OK. " & msg, scope);
    end if;
  end procedure;

  procedure check_stable (signal target : std_logic_vector; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if target'last_event < stable_req then
      alert(alert_level, "check_stable() => Failed. " & msg, scope);
    else
      log(ID_CHECK, "check_stable() => OK. " & msg, scope);
    end if;
  end procedure;

  procedure await_value (signal target : std_logic; exp : std_logic; min_time : time; max_time : time;
                         alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
    constant start_time : time := now;
  begin
    if target /= exp then
      wait until target = exp for max_time;
    end if;
    if target /= exp then
      alert(alert_level, "await_value() => Failed. Timed out. " & msg, scope);
    elsif now - start_time < min_time then
      alert(alert_level, "await_value() => Failed. Too early. " & msg, scope);
    else
      log(ID_POS_ACK, "await_value(" & to_string(exp) & ") => OK after " & to_string(now - start_time) & ". " & msg, scope);
    end if;
  end procedure;

  procedure await_value (signal target : std_logic_vector; exp : std_logic_vector; min_time : time;
                         max_time : time; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if target /= exp then
      wait until target = exp for max_time;
    end if;
    if target /= exp then
      alert(alert_level, "await_value() => Failed. Timed out. " & msg, scope);
    else
      log(ID_POS_ACK, "await_value(" & to_string(exp, HEX, AS_IS, INCL_RADIX) & ") => OK. " & msg, scope);
    end if;
  end procedure;

  procedure clock_generator (signal clock_signal : inout std_logic; constant clock_period : in time;
                             constant clock_high_percentage : in natural range 1 to 99 := 50) is
    constant high_time : time := clock_period * clock_high_percentage / 100;
  begin
    loop
      clock_signal <= '1';
      wait for high_time;
      clock_signal <= '0';
      wait for clock_period - high_time;
    end loop;
  end procedure;

  procedure clock_generator (signal clock_signal : inout std_logic; signal clock_ena : in boolean;
                             constant clock_period : in time; constant clock_name : in string;
                             constant clock_high_percentage : in natural range 1 to 99 := 50) is
    constant high_time : time := clock_period * clock_high_percentage / 100;
  begin
    clock_signal <= '0';
    loop
      if not clock_ena then
        wait until clock_ena;
      end if;
      clock_signal <= '1';
      wait for high_time;
      clock_signal <= '0';
      wait for clock_period - high_time;
    end loop;
  end procedure;

  procedure gen_pulse (signal target : inout std_logic; constant pulse_duration : time;
                       constant msg : string; constant scope : string := C_TB_SCOPE_DEFAULT) is
    constant initial : std_logic := target;
  begin
    target <= not initial;
    wait for pulse_duration;
    target <= initial;
    log(ID_GEN_PULSE, "Pulsed for " & to_string(pulse_duration) & ". " & msg, scope);
  end procedure;

  procedure gen_pulse (signal target : inout std_logic; signal clock_signal : std_logic;
                       constant num_periods : natural; constant msg : string;
                       constant scope : string := C_TB_SCOPE_DEFAULT) is
    constant initial : std_logic := target;
  begin
    wait until falling_edge(clock_signal);
    target <= not initial;
    for i in 1 to num_periods loop
      wait until falling_edge(clock_signal);
    end loop;
    target <= initial;
    log(ID_GEN_PULSE, "Pulsed for " & to_string(num_periods) & " clk periods. " & msg, scope);
  end procedure;

  procedure gen_pulse (signal target : inout std_logic_vector; constant pulse_value : std_logic_vector;
                       signal clock_signal : std_logic; constant num_periods : natural; constant msg : string) is
    constant initial : std_logic_vector(target'range) := target;
  begin
    wait until falling_edge(clock_signal);
    target <= pulse_value;
    for i in 1 to num_periods loop
      wait until falling_edge(clock_signal);
    end loop;
    target <= initial;
    log(ID_GEN_PULSE, "Pulsed to " & to_string(pulse_value, HEX, AS_IS, INCL_RADIX) & ". " & msg);
  end procedure;

  procedure wait_num_rising_edge (signal clk : std_logic; constant num_rising_edge : natural) is
  begin
    for i in 1 to num_rising_edge loop
      wait until rising_edge(clk);
    end loop;
  end procedure;
end package body methods_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
use work.methods_pkg.all;

package sbi_bfm_pkg is
  function init_sbi_if_signals (addr_width : natural; data_width : natural) return t_sbi_if;

  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal cs : inout std_logic;
                       signal addr : inout unsigned; signal rena : inout std_logic; signal wena : inout std_logic;
                       signal ready : in std_logic; signal wdata : inout std_logic_vector;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  procedure sbi_read (constant addr_value : in unsigned; variable data_value : out std_logic_vector;
                      constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                      constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                      constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT;
                      constant proc_name : in string := "sbi_read");
  procedure sbi_check (constant addr_value : in unsigned; constant data_exp : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant alert_level : in t_alert_level := ERROR; constant scope : in string := C_SCOPE;
                       constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  alias sbi_w is sbi_write [unsigned, std_logic_vector, string, std_logic, t_sbi_if, string, t_msg_id_panel, t_sbi_bfm_config];
end package sbi_bfm_pkg;

package body sbi_bfm_pkg is
  function init_sbi_if_signals (addr_width : natural; data_width : natural) return t_sbi_if is
    variable result : t_sbi_if;
  begin
    result.cs := '0';
    result.addr := (others => '0');
    result.rena := '0';
    result.wena := '0';
    result.wdata := (others => '0');
    result.ready := 'Z';
    result.rdata := (others => 'Z');
    return result;
  end function;

  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal cs : inout std_logic;
                       signal addr : inout unsigned; signal rena : inout std_logic; signal wena : inout std_logic;
                       signal ready : in std_logic; signal wdata : inout std_logic_vector;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
    constant proc_name : string := "sbi_write";
    constant proc_call : string := proc_name & "(A:" & to_string(addr_value, HEX, AS_IS, INCL_RADIX) &
                                   ", " & to_string(data_value, HEX, AS_IS, INCL_RADIX) & ")";
    variable v_normalised_addr : unsigned(addr'length - 1 downto 0) := resize(addr_value, addr'length);
    variable v_normalised_data : std_logic_vector(wdata'length - 1 downto 0) := std_logic_vector(resize(unsigned(data_value), wdata'length));
    variable timeout : boolean := false;
  begin
    wait until falling_edge(clk);
    cs <= '1';
    wena <= '1';
    rena <= '0';
    addr <= v_normalised_addr;
    wdata <= v_normalised_data;
    wait until rising_edge(clk);
    for cycle in 1 to config.max_wait_cycles loop
      exit when ready = '1' or not config.use_ready_signal;
      wait until rising_edge(clk);
      timeout := cycle = config.max_wait_cycles;
    end loop;
    if timeout then
      alert(config.max_wait_cycles_severity, proc_call & "=> Failed. Timeout waiting for ready", scope);
    end if;
    wait until falling_edge(clk);
    cs <= '0';
    wena <= '0';
    log(config.id_for_bfm, proc_call & " completed. " & msg, scope, msg_id_panel);
  end procedure;

  procedure sbi_write (constant addr_value : in unsigned; constant data_value : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
  begin
    sbi_write(addr_value, data_value, msg, clk, sbi_if.cs, sbi_if.addr, sbi_if.rena, sbi_if.wena,
              sbi_if.ready, sbi_if.wdata, scope, msg_id_panel, config);
  end procedure;

  procedure sbi_read (constant addr_value : in unsigned; variable data_value : out std_logic_vector;
                      constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                      constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                      constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT;
                      constant proc_name : in string := "sbi_read") is
    constant proc_call : string := proc_name & "(A:" & to_string(addr_value, HEX, AS_IS, INCL_RADIX) & ")";
  begin
    wait until falling_edge(clk);
    sbi_if.cs <= '1';
    sbi_if.rena <= '1';
    sbi_if.wena <= '0';
    sbi_if.addr <= resize(addr_value, sbi_if.addr'length);
    wait until rising_edge(clk);
    for cycle in 1 to config.max_wait_cycles loop
      exit when sbi_if.ready = '1' or not config.use_ready_signal;
      wait until rising_edge(clk);
    end loop;
    data_value := sbi_if.rdata(data_value'length - 1 downto 0);
    wait until falling_edge(clk);
    sbi_if.cs <= '0';
    sbi_if.rena <= '0';
    if proc_name = "sbi_read" then
      log(config.id_for_bfm, proc_call & "=> " & to_string(sbi_if.rdata, HEX, AS_IS, INCL_RADIX) & ". " & msg, scope, msg_id_panel);
    end if;
  end procedure;

  procedure sbi_check (constant addr_value : in unsigned; constant data_exp : in std_logic_vector;
                       constant msg : in string; signal clk : in std_logic; signal sbi_if : inout t_sbi_if;
                       constant alert_level : in t_alert_level := ERROR; constant scope : in string := C_SCOPE;
                       constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
    variable v_data_value : std_logic_vector(data_exp'length - 1 downto 0);
    variable v_check_ok : boolean;
  begin
    sbi_read(addr_value, v_data_value, msg, clk, sbi_if, scope, msg_id_panel, config, "sbi_check");
    v_check_ok := check_value(v_data_value, data_exp, config.match_strictness, alert_level,
                              "sbi_check(A:" & to_string(addr_value, HEX, AS_IS, INCL_RADIX) & ") " & msg,
                              scope, HEX_BIN_IF_INVALID, config.id_for_bfm, msg_id_panel);
  end procedure;
end package body sbi_bfm_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sbi_regs is
  generic (ADDR_W : natural := 4; DATA_W : natural := 16);
  port (
    clk : in std_logic;
    cs : in std_logic;
    addr : in unsigned(ADDR_W - 1 downto 0);
    rena : in std_logic;
    wena : in std_logic;
    wdata : in std_logic_vector(DATA_W - 1 downto 0);
    ready : out std_logic;
    rdata : out std_logic_vector(DATA_W - 1 downto 0)
  );
end entity;

architecture rtl of sbi_regs is
  type t_regs is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal regs : t_regs := (others => (others => '0'));
begin
  ready <= '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if cs = '1' and wena = '1' then
        regs(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(addr)) when cs = '1' and rena = '1' else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.TextUtilPkg.all;
use work.AlertLogPkg.all;
use work.RandomBasePkg.all;
use work.RandomPkg.all;
use work.MemoryPkg.all;
use work.ScoreboardPkg_slv.all;
use work.string_ops.all;
use work.integer_vector_ptr_pkg.all;
use work.logger_pkg.all;
use work.checker_pkg.all;
use work.dict_pkg.all;
use work.types_pkg.all;
use work.methods_pkg.all;
use work.sbi_bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant C_ADDR_W : natural := 4;
  constant C_DATA_W : natural := 16;
  signal clk : std_logic := '0';
  signal clk_ena : boolean := true;
  signal sbi_if : t_sbi_if :=
    init_sbi_if_signals(C_ADDR_W, C_DATA_W);
  shared variable sb : work.ScoreboardPkg_slv.ScoreboardPType;
  shared variable sb_int : work.ScoreboardPkg_int.ScoreboardPType;
  shared variable mem : MemoryPType;
  shared variable rnd : RandomPType;
  shared variable dict : dict_t;
  alias report_uv is report_alert_counters [t_order];
  alias vu_info is work.logger_pkg.info [logger_t, string, natural, string];
begin
  clock_generator(clk, clk_ena, 10 ns, "tb clock");

  dut : entity work.sbi_regs
    generic map (ADDR_W => C_ADDR_W, DATA_W => C_DATA_W)
    port map (clk => clk, cs => sbi_if.cs, addr => sbi_if.addr, rena => sbi_if.rena, wena => sbi_if.wena,
              wdata => sbi_if.wdata, ready => sbi_if.ready, rdata => sbi_if.rdata);

  main : process
    variable sb_id : work.ScoreboardPkg_slv.ScoreboardIdType;
    variable sb_ids : work.ScoreboardPkg_int.ScoreboardIdArrayType(1 to 2);
    variable mem_id : MemoryIdType;
    variable tb_id : AlertLogIDType;
    variable data : std_logic_vector(C_DATA_W - 1 downto 0);
    variable addr_v : natural;
    variable words : lines_t;
    variable ptr : integer_vector_ptr_t;
    variable lg : logger_t;
    variable chk : checker_t;
    variable key_list : lines_t;
    variable ok : boolean;
    variable ints : integer_vector(0 to 3);
  begin
    SetAlertLogName("tb_lib");
    tb_id := GetAlertLogID("TB");
    sb_id := sb.NewID("SB_SBI", tb_id);
    sb_ids := sb_int.NewID("SB_INT", (1, 2), tb_id);
    mem_id := mem.NewID("MEM", C_ADDR_W, C_DATA_W, tb_id);
    rnd.InitSeed("tb_lib");
    SetLogEnable(tb_id, PASSED, false);
    lg := get_logger("tb");
    chk := new_checker("chk");

    -- string_ops
    vu_info(lg, "strip: [" & strip("  hello world  ") & "]", 0, "");
    info(lg, "upper: " & upper("abc") & ", title: " & title("hELLO") & ", repeat: " & repeat("ab", 3) & ('-' * 4));
    words := split("a,bb,ccc", ",");
    for i in words'range loop
      info(lg, "word " & image(i) & " = " & image(words(i).all));
    end loop;
    check_equal(chk, count("banana", "an"), 2, "count");
    check_equal(chk, find("banana", 'n'), 3, "find");
    check_equal(chk, replace("a.b.c", '.', '/'), "a/b/c", "replace");
    check_true(chk, starts_with("prefix_rest", "prefix") and ends_with("prefix_rest", "rest"));

    -- integer_vector_ptr
    ptr := new_integer_vector_ptr(integer_vector'(5, 6, 7));
    resize(ptr, 5, value => 9);
    ints := to_integer_vector(ptr)(0 to 3);
    check_equal(chk, length(ptr), 5, "ptr length");
    check_equal(chk, ints(3), 9, "ptr resized");
    deallocate(ptr);

    -- dictionary
    dict.set("mode", "fast");
    dict.set("width", to_string(C_DATA_W));
    dict.set("mode", "slow");
    check_equal(chk, dict.get("mode"), "slow", "dict overwrite");
    check_equal(chk, dict.get("depth", "none"), "none", "dict default");
    key_list := split(dict.keys, ",");
    check_equal(chk, key_list'length, 2, "dict keys");
    dict.remove("mode");
    check_false(chk, dict.has_key("mode"), "dict remove");

    -- register writes through the UVVM BFM, expectations in the OSVVM scoreboard and memory
    wait_num_rising_edge(clk, 2);
    for i in 0 to 5 loop
      addr_v := rnd.RandInt(0, 2 ** C_ADDR_W - 1, (0, 15));
      data := rnd.RandSlv(0, 2 ** 12, C_DATA_W);
      sbi_write(to_unsigned(addr_v, C_ADDR_W), data, "reg " & to_string(addr_v), clk, sbi_if);
      mem.MemWrite(mem_id, std_logic_vector(to_unsigned(addr_v, C_ADDR_W)), data);
    end loop;
    for a in 1 to 14 loop
      data := mem.MemRead(mem_id, std_logic_vector(to_unsigned(a, C_ADDR_W)));
      if not is_x(data) then
        sb.Push(sb_id, data);
        sbi_read(to_unsigned(a, C_ADDR_W), data, "rd", clk, sbi_if, msg_id_panel => C_MSG_ID_PANEL_DEFAULT);
        sb.Check(sb_id, data);
        sbi_check(to_unsigned(a, C_ADDR_W), mem.MemRead(mem_id, std_logic_vector(to_unsigned(a, C_ADDR_W))), "chk", clk, sbi_if);
      end if;
    end loop;
    sb_int.Push(sb_ids(1), "t1", 11);
    sb_int.Push(sb_ids(1), "t2", 22);
    sb_int.Check(sb_ids(1), "t2", 22);
    ok := sb_int.Check(sb_ids(1), 11);
    sb_int.Push(sb_ids(2), 3);
    sb_int.Check(sb_ids(2), 4);
    AffirmIfEqual(tb_id, sb.GetCheckCount(sb_id), sb.GetFifoCount(sb_id) + sb.GetCheckCount(sb_id), "sb checks");
    AlertIfNotDiff(tb_id, sb_int.GetErrorCount(sb_ids(2)), 1, "sb_int errors", WARNING);
    Log(tb_id, "int errors: " & to_string(sb_int.GetErrorCount(sb_ids(2))) & " checks: " &
        to_string(sb_int.GetCheckCount(sb_ids(1))) & " ok: " & to_string(ok));
    check_value(sb.GetErrorCount(sb_id), 0, "scoreboard has no errors");
    check_value_in_range(mem.GetDataWidth(mem_id), 8, 32, msg => "data width");
    await_value(clk, '1', 0 ns, 20 ns, ERROR, "clock high");
    tb_warning("expected warning");
    error("expected tb_error");
    info(lg, "alert sum " & image(get_alert_counter(TB_WARNING) + get_alert_counter(TB_ERROR)) &
         ", failures " & image(failures(chk)) & ", osvvm alerts " & to_string(integer'(GetAlertCount(tb_id))));
    report_uv(FINAL);
    ReportAlerts;
    mem.Deallocate(mem_id);
    clk_ena <= false;
    std.env.finish;
  end process;
end architecture;
